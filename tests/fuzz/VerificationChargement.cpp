/*
 * Puts one season-file input through load, save, reload and save, and answers the first broken
 * rule as text, or an empty string when every rule holds. The input is written into the given
 * folder and loaded into a document already filled with sample content. A failed load must show
 * only the read message and leave the document empty. A good load must show no message and not be
 * marked changed; saving it, reloading it and saving again must give identical bytes.
 */
#include "VerificationChargement.h"

#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "support/Saisons.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace {

// True only if the file opens, every byte is written and the flush succeeds; a short write counts
// as failure.
bool Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    // Gives an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Checks every part that the sample season could fill, and also requires Euro set and the document
// not marked changed.
bool EstVide(const TExercice &e)
{
    const TComptabilite &c = e.Comptabilite();
    return e.Intitule().isEmpty() && e.Commentaires().isEmpty() && e.NbSpecialites() == 0 &&
           e.Adherents().NbAdherents() == 0 && c.NbComptesProduits() == 0 && c.NbComptesCharges() == 0 &&
           c.NomBanque().isEmpty() && e.Compets().NbCompets() == 0 && e.Correspondants().NbCorrespondants() == 0 &&
           e.Agenda().NbLignes() == 0 && e.MotDePasse().isEmpty() && e.Euro() && !e.IsModified();
}

} // namespace

std::string VerifierChargement(const QByteArray &octets, const QString &dossier)
{
    const QDir d(dossier);
    const QString entree = d.filePath(QStringLiteral("entree.kvl"));
    const QString premier = d.filePath(QStringLiteral("premier.kvl"));
    const QString second = d.filePath(QStringLiteral("second.kvl"));
    // The fixed names mean each call overwrites the previous call's files in the folder.
    if (!Ecrire(entree, octets))
        return "the input cannot be written";

    std::vector<QString> messages;
    // While `afficheur` lives, every message text is recorded instead of shown, and each is
    // answered with IdOk.
    const TRemplacement<TAfficheurMessages> afficheur(InstallerAfficheurMessages,
                                                      [&](const QString &texte, const QString &, int, const QString &) {
                                                          messages.push_back(texte);
                                                          return Mb::IdOk;
                                                      });
    std::string faute;
    // A document with content of every kind, so that a failed load must really empty it.
    TExercice e;
    RemplirSaisonExemple(e);
    if (!e.Charger(entree)) {
        // A failed load must show exactly one message, the read message, and nothing else.
        if (messages != std::vector<QString>{QStringLiteral("Impossible de lire l'exercice !")})
            faute = "a failed load without the read message";
        else if (!EstVide(e))
            faute = "a failed load leaves something in the document";
    } else if (!messages.empty()) {
        faute = "a good load shows a message";
    } else if (e.IsModified()) {
        faute = "a good load is marked changed";
    } else if (!e.Enregistrer(premier)) {
        faute = "a loaded document cannot be saved";
    } else {
        // A fresh document is used, so nothing from `e` can carry over into the reload.
        TExercice relu;
        if (!relu.Charger(premier))
            faute = "a saved document does not load";
        else if (relu.IsModified())
            faute = "a reloaded document is marked changed";
        else if (!relu.Enregistrer(second))
            faute = "a reloaded document cannot be saved";
        else if (Lire(premier) != Lire(second))
            faute = "save, load and save give other bytes";
    }
    return faute;
}
