/*
 * Sets up an accounting season, the windows that edit it and fake hooks, for the accounting window
 * tests. TProgrammesEnregistres swaps the program-start functions for lambdas that only record
 * their calls into public lists, and keeps that swap in place for as long as it lives. The free
 * helpers find a control by type and object name through Controle and act only when it is found.
 * TBancCompta declares its members in dependency order, since C++ builds them in that order: the
 * clock and the recorders first, then the season, and finally the sheets that take references to
 * earlier members. Its constructor body then adds the accounts and one fee line.
 */
#pragma once
// What the tests of the accounting windows share: a season with charge and product accounts,
// the entry and account sheets with the accounting preview they open, recorded messages, a
// fixed clock, and the programs the account sheet would start, recorded instead.

#include "accounting/Comptabilite.h"
#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compte.h"
#include "forms/accounting/Form_Ecriture.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/printing/Form_PrintProgress.h"
#include "platform/qt/ProgrammesExternes.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <map>

// The starts of programs as the system would get them; the windows and programs that exist
// are the test's to say.
class TProgrammesEnregistres {
public:
    // Window classes and program names that count as open. Bringing one to the front succeeds only
    // for names listed here.
    QStringList FenetresOuvertes;
    // Maps a program name to its path. QMap::value gives an empty string for a name the test did
    // not list.
    QMap<QString, QString> Executables;
    // Every window class asked for is appended, open or not. For a list of programs, only the
    // first one found open is appended.
    QStringList Amenees;
    // Each start is stored as the program followed by its arguments, joined by spaces.
    // Demarrer("calc", {"-a", "b"}) gives "calc -a b"; with no arguments it gives "calc " with a
    // trailing space.
    QStringList Demarres;

private:
    // Every lambda captures this, so the object must not be copied or moved once installed; the
    // recorded lists belong to the object that built the functions.
    TSystemeProgrammes Enregistreur()
    {
        TSystemeProgrammes systeme;
        systeme.AmenerAuPremierPlan = [this](const QString &classe) {
            Amenees.append(classe);
            return FenetresOuvertes.contains(classe);
        };
        // Tries the names in the given order and stops at the first open one, so at most one name
        // is recorded per call.
        systeme.AmenerProgrammeAuPremierPlan = [this](const QStringList &programmes) {
            for (const QString &programme : programmes)
                if (FenetresOuvertes.contains(programme)) {
                    Amenees.append(programme);
                    return true;
                }
            return false;
        };
        systeme.TrouverExecutable = [this](const QString &nom) { return Executables.value(nom); };
        // Always reports success, whatever program is asked for, and starts nothing.
        systeme.Demarrer = [this](const QString &programme, const QStringList &arguments) {
            Demarres.append(programme + QStringLiteral(" ") + arguments.join(QStringLiteral(" ")));
            return true;
        };
        systeme.DossierProgramme = [] { return QStringLiteral("/opt/korvanel/bin"); };
        return systeme;
    }

    // Declared after the four lists, so they are built before Enregistreur() captures them. The
    // replacement stays installed for as long as this object lives.
    TRemplacement<TSystemeProgrammes> FInstallation{InstallerSystemeProgrammes, Enregistreur()};
};

// A button that is not found is skipped without failing. A disabled one fails the expectation but
// is still clicked; QAbstractButton::click does nothing on a disabled button.
inline void Cliquer(const QWidget &fenetre, const QString &bouton)
{
    if (auto *b = Controle<QPushButton>(fenetre, bouton)) {
        EXPECT_TRUE(b->isEnabled()) << bouton.toStdString();
        b->click();
    }
}

// setText does not emit editingFinished, so any handler tied to leaving the field does not run.
// Tests that need it call the sheet's Exit slot themselves (see Nommer).
inline void Saisir(const QWidget &fenetre, const QString &edit, const QString &texte)
{
    if (auto *e = Controle<QLineEdit>(fenetre, edit))
        e->setText(texte);
}

inline QString Texte(const QWidget &fenetre, const QString &edit)
{
    auto *e = Controle<QLineEdit>(fenetre, edit);
    // An empty string both when the field is empty and when it does not exist.
    return e ? e->text() : QString();
}

// The texts of each row of a list, columns joined by "|".
inline QStringList Lignes(const QWidget &fenetre, const QString &liste)
{
    // Only top-level items are read. A missing list gives an empty result.
    QStringList lignes;
    auto *l = Controle<QTreeWidget>(fenetre, liste);
    for (int i = 0; l && i < l->topLevelItemCount(); ++i) {
        QStringList colonnes;
        for (int c = 0; c < l->columnCount(); ++c)
            colonnes.append(l->topLevelItem(i)->text(c));
        lignes.append(colonnes.join(QStringLiteral("|")));
    }
    return lignes;
}

inline void Selectionner(const QWidget &fenetre, const QString &liste, int ligne)
{
    if (auto *l = Controle<QTreeWidget>(fenetre, liste))
        l->setCurrentItem(l->topLevelItem(ligne));
}

struct TBancCompta {
    // The fixed clock is the first member, so it is in force before any other member is built. The
    // body runs after all members exist, and it leaves 606 with no lines and 706 with one fee line
    // of 120.
    TBancCompta() : Horloge(EncoderDateHeure(2026, 9, 15, 10, 30, 0))
    {
        Charge = AjouterCompte(false, QStringLiteral("606"), QStringLiteral("Achats"));
        Produit = AjouterCompte(true, QStringLiteral("706"), QStringLiteral("Cotisations"));
        AjouterLigne(*Produit, QStringLiteral("Cotisation Durand"), 120, EncoderDate(2026, 9, 2));
    }

    TComptabilite &Compta() { return Exercice.Comptabilite(); }

    // Returns the raw pointer taken before ownership moves into the accounting. It stays valid for
    // as long as the accounting keeps the account.
    TCompte *AjouterCompte(bool produit, const QString &numero, const QString &intitule)
    {
        auto compte = std::make_unique<TCompte>(&Compta());
        compte->SetNumero(numero);
        compte->SetIntitule(intitule);
        TCompte *c = compte.get();
        if (produit)
            Compta().AjouterCompteProduit(std::move(compte));
        else
            Compta().AjouterCompteCharge(std::move(compte));
        return c;
    }

    // Static so it can add to an account of any season, not only the bench's own. Passing
    // automatique marks the line as a posting made by the program rather than one typed by hand.
    static TLigneEcriture *AjouterLigne(TCompte &compte, const QString &libelle, double montant, double date,
                                        bool automatique = false)
    {
        auto ligne = std::make_unique<TLigneEcriture>(&compte);
        ligne->SetLibelle(libelle);
        ligne->SetMontant(montant);
        ligne->SetDate(date);
        ligne->MarquerAutomatique(automatique);
        TLigneEcriture *l = ligne.get();
        compte.AjouterEcriture(std::move(ligne));
        return l;
    }

    // The history entries of the season.
    QStringList Historique() const { return ::Historique(Exercice); }

    THorlogeFixe Horloge;
    TEnregistreurMessages Messages;
    TProgrammesEnregistres Programmes;
    TExercice Exercice;
    TCompte *Charge;
    TCompte *Produit;
    // The preview needs the progress window, and the account sheet needs both the entry sheet and
    // the preview. Each is declared after what it references.
    TFichePrintProgress Progression;
    TFicheImpressionCompta Apercu{Progression};
    TFicheEcriture FicheEcriture;
    TFicheCompte FicheCompte{FicheEcriture, Apercu};
};
