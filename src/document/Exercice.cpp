#include "document/Exercice.h"

#include "common/Utilitaires.h"
#include "platform/DemandeMotDePasse.h"
#include "records/Codec1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <optional>

namespace {

constexpr int VersionExercice = 5;
const QString Signature = QStringLiteral("SignatureKorvanel");

// Added to each byte of the password (with its position) in the stored form. Every season
// file is coded with this value, so it can never change.
constexpr int ConstanteCodageMotDePasse = 0x4B;

// The pieces in which a save reaches the file: few system calls, and still little memory.
constexpr int TailleMorceauFichier = 64 * 1024;

// The content's hash that tells whether another program wrote the file: what changes it is no
// adversary, so a 64-bit hash is enough, and one that costs little beside a load or a save.
size_t HachageContenu(const QByteArray &contenu)
{
    return qHash(contenu);
}

// Refuses, from its first bytes, a file that is no season: it must begin with the version
// integer and a signature text that the file can hold. A big file of another kind then fails at
// once, before it is read whole.
void VerifierDebutDeSaison(QFile &fichier)
{
    const QByteArray debut = fichier.peek(16);
    TReader reader(debut);
    reader.ReadInteger();
    const qsizetype longueur = reader.LireLongueurTexte();
    if (reader.Position() + longueur > fichier.size())
        throw EReadError("signature tronquée");
}

} // namespace

TExercice::TExercice() : FAdherents(this), FComptabilite(this), FCompets(this), FCorrespondants(this)
{
    Vider();
}

TExercice::~TExercice() = default;

bool TExercice::IsModified() const
{
    return Modified() || FAdherents.IsModified() || FComptabilite.IsModified() || FCompets.IsModified() ||
           FCorrespondants.IsModified() || FAgenda.IsModified();
}

void TExercice::Vider()
{
    SetModified(false);
    FIntitule.clear();
    FCommentaires.clear();
    FSpecialites.clear();
    FAdherents.Vider();
    FComptabilite.Vider();
    FCompets.Vider();
    FCorrespondants.Vider();
    FMotDePasse.clear();
    FEuro = true;
    FAgenda.Vider();
    FEmpreinte = TEmpreinteFichier();
}

bool TExercice::Charger(const QString &fileName)
{
    Vider();
    if (!QFileInfo::exists(fileName)) {
        AfficherMessage(QStringLiteral("Fichier inexistant !"), QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    try {
        QFile fichier(fileName);
        if (!fichier.open(QIODevice::ReadOnly))
            throw EReadError("ouverture impossible");
        VerifierDebutDeSaison(fichier);
        const QByteArray donnees = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError)
            throw EReadError("lecture impossible");
        TReader reader(donnees);
        Lire(reader);
        FEmpreinte = Empreinte(fichier, donnees);
        return true;
    } catch (const std::exception &) {
        AfficherMessage(QStringLiteral("Impossible de lire l'exercice !"), QStringLiteral("Erreur"), Mb::Erreur);
        Vider();
        return false;
    }
}

TExercice::TEmpreinteFichier TExercice::Empreinte(const QFile &fichier, const QByteArray &contenu)
{
    return {fichier.fileName(), contenu.size(), fichier.fileTime(QFileDevice::FileModificationTime),
            HachageContenu(contenu)};
}

TExercice::TEmpreinteFichier TExercice::Empreinte(const QString &fileName)
{
    // Read whole, as a load reads it.
    QFile fichier(fileName);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return {};
    return Empreinte(fichier, contenu);
}

bool TExercice::FichierChange(const QString &fileName) const
{
    if (FEmpreinte.Nom.isEmpty() || FEmpreinte.Nom != fileName)
        return false;
    const QFileInfo info(fileName);
    // A file gone is replaced by nothing.
    if (!info.exists())
        return false;
    if (info.size() != FEmpreinte.Taille || info.fileTime(QFileDevice::FileModificationTime) != FEmpreinte.Modification)
        return true;
    // The time counts only in milliseconds, and two saves can fall in the same one: the content decides.
    const TEmpreinteFichier surLeDisque = Empreinte(fileName);
    return surLeDisque.Nom.isEmpty() || surLeDisque.Hachage != FEmpreinte.Hachage;
}

bool TExercice::Enregistrer(const QString &fileName)
{
    // Another program (another Korvanel on the same season) wrote the file since this document
    // read or wrote it: replacing it would lose that work without a word.
    if (FichierChange(fileName) &&
        AfficherMessage(Phrases({QStringLiteral("Le fichier \"%1\" a été modifié par un autre programme depuis que "
                                                "Korvanel l'a lu ou enregistré.")
                                     .arg(fileName),
                                 QStringLiteral("Voulez-vous le remplacer par l'exercice en cours ?")}),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return false;
    // The file on disk is replaced only once the whole document is written: a failure leaves
    // it as it was, and every change flag that the writing cleared is set again.
    // The writer's buffer goes straight to the system in large pieces: the file's own buffer
    // would only copy it once more.
    QSaveFile fichier(fileName);
    TWriter writer(fichier, TailleMorceauFichier);
    try {
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw EWriteError("création impossible");
        Ecrire(writer);
        writer.FlushBuffer();
        // Should the file hold a buffer of its own, it is written here, where a full disk is
        // still seen: commit() would write it without reporting the failure, and put the short
        // file in place.
        if (!fichier.flush() || fichier.error() != QFileDevice::NoError)
            throw EWriteError("écriture impossible");
        if (!fichier.commit())
            throw EWriteError("enregistrement impossible");
    } catch (const std::exception &e) {
        writer.Abandonner();
        fichier.cancelWriting();
        const auto *refus = dynamic_cast<const ETexteRefuse *>(&e);
        AfficherMessage(refus ? QStringLiteral("Impossible d'écrire l'exercice : ") + refus->Message() + u'.'
                              : QStringLiteral("Impossible d'écrire l'exercice !"),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    // What this save put on disk, read back: the next save knows whether another program wrote since.
    FEmpreinte = Empreinte(fileName);
    return true;
}

void TExercice::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    reader.ReadString(); // the signature is not checked
    FMotDePasse = reader.ReadStringBytes();
    FIntitule = reader.ReadString();
    FCommentaires = reader.ReadString();
    if (version >= 3) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            FSpecialites.append(reader.ReadString());
        reader.ReadListEnd();
    }
    FAdherents.Lire(reader);
    FComptabilite.Lire(reader);
    FCompets.Lire(reader);
    if (version >= 2)
        FCorrespondants.Lire(reader);
    if (version >= 4)
        FEuro = reader.ReadBoolean();
    if (version >= 5)
        FAgenda.Lire(reader);
}

void TExercice::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer, []() -> QString { return QStringLiteral("l'exercice"); });
    writer.WriteInteger(VersionExercice);
    writer.WriteString(Signature);
    writer.WriteStringBytes(FMotDePasse);
    writer.WriteString(FIntitule, "Exercice");
    writer.WriteString(FCommentaires, "Commentaires");
    writer.WriteListBegin();
    for (const QString &s : std::as_const(FSpecialites))
        writer.WriteString(s, "Spécialités");
    writer.WriteListEnd();
    FAdherents.Ecrire(writer);
    FComptabilite.Ecrire(writer);
    FCompets.Ecrire(writer);
    FCorrespondants.Ecrire(writer);
    writer.WriteBoolean(FEuro);
    FAgenda.Ecrire(writer);
    FinEcriture(writer);
}

QByteArray TExercice::CoderMotDePasse(const QString &clair)
{
    QByteArray octets;
    if (!Codec1252::Encoder(clair, octets)) {
        // The password edits accept only characters of the file's code page.
        octets.clear();
        for (QChar c : clair)
            octets.append(char(Codec1252::PeutEncoder(c) ? Codec1252::Octet(c) : '?'));
    }
    for (qsizetype i = 0; i < octets.size(); ++i)
        octets[i] = char((static_cast<unsigned char>(octets[i]) + ConstanteCodageMotDePasse + int(i) + 1) & 0xFF);
    return octets;
}

QString TExercice::DecoderMotDePasse(const QByteArray &code)
{
    QByteArray octets = code;
    for (qsizetype i = 0; i < octets.size(); ++i)
        octets[i] = char((static_cast<unsigned char>(octets[i]) - ConstanteCodageMotDePasse - int(i) - 1) & 0xFF);
    return Codec1252::Decoder(octets);
}

bool TExercice::VerifierMotDePasse() const
{
    const QString motDePasse = DecoderMotDePasse(FMotDePasse);
    if (motDePasse.isEmpty())
        return true;
    const std::optional<QString> saisi = DemanderMotDePasse();
    return saisi && *saisi == motDePasse;
}

QString TExercice::GetSpecialite(int index) const
{
    return index >= 0 && index < NbSpecialites() ? FSpecialites[index] : QString();
}

bool TExercice::SpecialiteExiste(const QString &nom) const
{
    for (const QString &s : FSpecialites)
        if (TextesEgauxSansCasse(s, nom))
            return true;
    return false;
}

bool TExercice::RenommerSpecialite(int index, const QString &nom)
{
    if (index < 0 || index >= NbSpecialites())
        return false;
    Affecter(FSpecialites[index], nom);
    return true;
}

int TExercice::AjouterSpecialite(const QString &nom)
{
    FSpecialites.append(nom);
    SetModified(true);
    return NbSpecialites() - 1;
}

bool TExercice::SupprimerSpecialite(int index)
{
    if (index < 0 || index >= NbSpecialites())
        return false;
    FSpecialites.removeAt(index);
    SetModified(true);
    return true;
}

bool TExercice::Importer(const TExercice &source, QStringList &messages)
{
    for (int i = 0; i < source.NbSpecialites(); ++i) {
        const QString nom = source.GetSpecialite(i);
        if (SpecialiteExiste(nom))
            messages.append(
                QStringLiteral("Impossible d'importer la spécialité \"%1\" ! Cette spécialité existe déjà.").arg(nom));
        else
            AjouterSpecialite(nom);
    }
    SetEuro(source.Euro());

    TComptabilite &ici = FComptabilite;
    const TComptabilite &autre = source.Comptabilite();
    if (ici.TitulaireCompte().isEmpty())
        ici.SetTitulaireCompte(autre.TitulaireCompte());
    if (ici.NomBanque().isEmpty())
        ici.SetNomBanque(autre.NomBanque());
    if (ici.CodeBanque() == 0)
        ici.SetCodeBanque(autre.CodeBanque());
    if (ici.CodeGuichet() == 0)
        ici.SetCodeGuichet(autre.CodeGuichet());
    if (ici.NumeroCompte() == 0)
        ici.SetNumeroCompte(autre.NumeroCompte());
    if (ici.CleRIB() == 0)
        ici.SetCleRIB(autre.CleRIB());

    if (!ici.CompteLicenceDefini()) {
        ici.SetCompteLicenceDefini(autre.CompteLicenceDefini());
        ici.SetCompteLicence(autre.CompteLicence());
    }
    if (!ici.CompteCautionCombiDefini()) {
        ici.SetCompteCautionCombiDefini(autre.CompteCautionCombiDefini());
        ici.SetCompteCautionCombi(autre.CompteCautionCombi());
    }
    if (!ici.CompteLocationCombiDefini()) {
        ici.SetCompteLocationCombiDefini(autre.CompteLocationCombiDefini());
        ici.SetCompteLocationCombi(autre.CompteLocationCombi());
    }
    if (!ici.CompteForfaitLeconDefini()) {
        ici.SetCompteForfaitLeconDefini(autre.CompteForfaitLeconDefini());
        ici.SetCompteForfaitLecon(autre.CompteForfaitLecon());
    }
    return true;
}
