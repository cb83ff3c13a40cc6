#include "document/Exercice.h"

#include "common/Utilitaires.h"
#include "platform/DemandeMotDePasse.h"
#include "platform/VerrouSaison.h"
#include "records/Codec1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

namespace {

constexpr int VersionExercice = 5;
const QString Signature = QStringLiteral("SignatureKorvanel");

// Added to each byte of the password (with its position) in the stored form. Every season
// file is coded with this value, so it can never change.
constexpr int ConstanteCodageMotDePasse = 0x4B;

// The pieces in which a save reaches the file: few system calls, and still little memory.
constexpr int TailleMorceauFichier = 64 * 1024;

// The hash of the content that tells whether another program wrote the file, taken piece by
// piece from the bytes as a load reads them or a save writes them.
class THachageContenu {
public:
    using TValeur = std::array<quint64, 2>;

    THachageContenu() : FEtat(XXH3_createState())
    {
        if (!FEtat || XXH3_128bits_reset(FEtat.get()) != XXH_OK)
            throw std::bad_alloc();
    }
    void Ajouter(const char *octets, qint64 n) { XXH3_128bits_update(FEtat.get(), octets, std::size_t(n)); }
    TValeur Valeur() const
    {
        const XXH128_hash_t h = XXH3_128bits_digest(FEtat.get());
        return {h.low64, h.high64};
    }

private:
    struct TLiberation {
        void operator()(XXH3_state_t *etat) const { XXH3_freeState(etat); }
    };
    std::unique_ptr<XXH3_state_t, TLiberation> FEtat;
};

// The whole content of `fichier` from where it stands, hashed as it is read.
QByteArray LireHache(QFile &fichier, THachageContenu &hachage)
{
    QByteArray donnees(qsizetype(std::max<qint64>(fichier.size() - fichier.pos(), 0)), Qt::Uninitialized);
    qsizetype lus = 0;
    for (;;) {
        // A file that grew since its size was taken is read to its end all the same.
        if (lus == donnees.size())
            donnees.resize(lus + TailleMorceauFichier);
        const qint64 n =
            fichier.read(donnees.data() + lus, std::min<qsizetype>(donnees.size() - lus, TailleMorceauFichier));
        if (n < 0)
            throw EReadError("lecture impossible");
        if (n == 0)
            break;
        hachage.Ajouter(donnees.constData() + lus, n);
        lus += qsizetype(n);
    }
    donnees.resize(lus);
    return donnees;
}

// The hash of what `fichier` holds, read in pieces; nothing when it cannot be read.
std::optional<THachageContenu::TValeur> HachageDuFichier(QFile &fichier)
{
    THachageContenu hachage;
    std::array<char, TailleMorceauFichier> morceau;
    for (;;) {
        const qint64 n = fichier.read(morceau.data(), qint64(morceau.size()));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return hachage.Valeur();
        hachage.Ajouter(morceau.data(), n);
    }
}

// The file that a save writes, seen through the hash of what goes to it.
class TEcritureHachee : public QIODevice {
public:
    explicit TEcritureHachee(QIODevice &cible) : FCible(cible) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    THachageContenu::TValeur Hachage() const { return FHachage.Valeur(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *octets, qint64 n) override
    {
        const qint64 ecrits = FCible.write(octets, n);
        if (ecrits > 0)
            FHachage.Ajouter(octets, ecrits);
        return ecrits;
    }

private:
    QIODevice &FCible;
    THachageContenu FHachage;
};

// A descriptor of its own on a file, closed with it.
class TDescripteur {
public:
    explicit TDescripteur(int descripteur) : FDescripteur(descripteur) {}
    ~TDescripteur()
    {
        if (FDescripteur >= 0)
            ::close(FDescripteur);
    }
    TDescripteur(const TDescripteur &) = delete;
    TDescripteur &operator=(const TDescripteur &) = delete;
    int Valeur() const { return FDescripteur; }

private:
    int FDescripteur;
};

qint64 EnNs(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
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
        THachageContenu hachage;
        const QByteArray donnees = LireHache(fichier, hachage);
        TReader reader(donnees);
        Lire(reader);
        FEmpreinte = Empreinte(fileName, fichier.handle(), donnees.size(), hachage.Valeur());
        return true;
    } catch (const std::exception &) {
        AfficherMessage(QStringLiteral("Impossible de lire l'exercice !"), QStringLiteral("Erreur"), Mb::Erreur);
        Vider();
        return false;
    }
}

TExercice::TEmpreinteFichier TExercice::Empreinte(const QString &nom, int descripteur, qint64 taille,
                                                  const std::array<quint64, 2> &hachage)
{
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0)
        return {};
    return {nom, taille, quint64(etat.st_dev), quint64(etat.st_ino), EnNs(etat.st_mtim), EnNs(etat.st_ctim), hachage};
}

bool TExercice::FichierChange(const QString &fileName) const
{
    if (FEmpreinte.Nom.isEmpty() || FEmpreinte.Nom != fileName)
        return false;
    struct stat etat {};
    // A file gone is replaced by nothing.
    if (::stat(QFile::encodeName(fileName).constData(), &etat) != 0)
        return false;
    if (etat.st_size != FEmpreinte.Taille)
        return true;
    // The change time is the system's own: every write moves it, and no program can put it back, as one can
    // the modification time.
    if (quint64(etat.st_dev) == FEmpreinte.Peripherique && quint64(etat.st_ino) == FEmpreinte.Noeud &&
        EnNs(etat.st_mtim) == FEmpreinte.ModificationNs && EnNs(etat.st_ctim) == FEmpreinte.ChangementNs)
        return false;
    // Of the same size, but touched, copied over itself, or written again: only then is it read, and
    // its content decides.
    QFile fichier(fileName);
    if (!fichier.open(QIODevice::ReadOnly))
        return true;
    return HachageDuFichier(fichier) != FEmpreinte.Hachage;
}

bool TExercice::Enregistrer(const QString &fileName, TVerrouSaison *verrou)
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
    TEcritureHachee flux(fichier);
    TWriter writer(flux, TailleMorceauFichier);
    TEmpreinteFichier empreinte;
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
        // The file as written, still open once it has the season's name, whose taking changes its times.
        const TDescripteur ecrit(::dup(fichier.handle()));
        const qint64 taille = fichier.size();
        if (verrou)
            verrou->Relayer(ecrit.Valeur());
        const bool remplace = fichier.commit();
        if (verrou)
            verrou->Relaye(remplace);
        if (!remplace)
            throw EWriteError("enregistrement impossible");
        empreinte = Empreinte(fileName, ecrit.Valeur(), taille, flux.Hachage());
    } catch (const std::exception &e) {
        writer.Abandonner();
        fichier.cancelWriting();
        const auto *refus = dynamic_cast<const ETexteRefuse *>(&e);
        AfficherMessage(refus ? QStringLiteral("Impossible d'écrire l'exercice : ") + refus->Message() + u'.'
                              : QStringLiteral("Impossible d'écrire l'exercice !"),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    // The next save knows whether another program wrote since.
    FEmpreinte = empreinte;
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
