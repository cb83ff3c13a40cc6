/*
 * Drives the season document TExercice through saves and loads of real files in a temporary
 * folder: the exact bytes of an empty season, byte-identical round trips, every truncation and
 * every damaged tag of a saved example, older layouts, failed writes, and a file changed by
 * another program before it is replaced. TEnregistreurMessages records each message's text, title
 * and options while it lives, and can supply an answer, so failures are checked through what the
 * user would see. A failed load must leave the document emptied. A failed or declined save must
 * leave the file's bytes and the modified flag as they were. Smaller tests cover password coding
 * and checking, specialties, change tracking across the tree and import from another season.
 */
#include "document/Exercice.h"
#include "common/Utilitaires.h"
#include "records/Codec1252.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"
#include "support/Saisons.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Whole saved bytes of an emptied season, as hex text turned into bytes by Hex; the test below
// expects 76 of them, and the round-trip test expects a full season to open with the same first
// four.
const char *const ExerciceVide = "0205"
                                 "0611"
                                 "5369676e61747572654b6f7276616e656c"
                                 "0600"
                                 "0600"
                                 "0600"
                                 "0100"
                                 "02010100"
                                 "0203"
                                 "0100"
                                 "0100"
                                 "0600"
                                 "0600"
                                 "0200020002000200"
                                 "080600080600080600080600"
                                 "02010100"
                                 "02010100"
                                 "09"
                                 "02010100";

// Gives each test its own temporary folder, removed with the fixture, so the fixed file names
// reused below never meet files from another test.
class ExerciceFichier : public ::testing::Test {
protected:
    QString Chemin(const char *nom) const { return FDossier.filePath(QString::fromLatin1(nom)); }

    // WriteOnly in Qt truncates, so a name reused in a loop holds only the latest bytes; the file
    // closes when f goes out of scope, before the caller loads it.
    QString EcrireFichier(const char *nom, const QByteArray &octets) const
    {
        QFile f(Chemin(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return f.fileName();
    }

    // A file that cannot be opened records a failed expectation and yields empty bytes.
    static QByteArray LireFichier(const QString &chemin)
    {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The bytes of the example season as the program saves it.
    QByteArray FichierExemple() const
    {
        TExercice source;
        RemplirSaisonExemple(source);
        // Saved through a real TExercice, so the truncation and tag tests damage exactly what the
        // program writes rather than a hand-built stream.
        EXPECT_TRUE(source.Enregistrer(Chemin("complet.kvl")));
        return LireFichier(Chemin("complet.kvl"));
    }

    // The state expected after Vider or after any failed load: every list empty, Euro set and the
    // document counted as unmodified, whatever it held before.
    static void AttendreVide(const TExercice &e)
    {
        EXPECT_TRUE(e.Intitule().isEmpty());
        EXPECT_EQ(e.NbSpecialites(), 0);
        EXPECT_EQ(e.Adherents().NbAdherents(), 0);
        EXPECT_EQ(e.Comptabilite().NbComptesProduits(), 0);
        EXPECT_EQ(e.Comptabilite().NomBanque(), QString());
        EXPECT_EQ(e.Correspondants().NbCorrespondants(), 0);
        EXPECT_EQ(e.Agenda().NbLignes(), 0);
        EXPECT_TRUE(e.MotDePasse().isEmpty());
        EXPECT_TRUE(e.Euro());
        EXPECT_FALSE(e.IsModified());
    }

    QTemporaryDir FDossier;
    THorlogeFixe FHorloge{EncoderDateHeure(2026, 12, 16, 10, 0, 0)};
};

// Positions and tags of every value of a stream, lists included.
std::vector<std::pair<qsizetype, quint8>> Tags(const QByteArray &o)
{
    std::vector<std::pair<qsizetype, quint8>> tags;
    qsizetype p = 0;
    // Each step records the tag byte at p, then skips that tag's payload, so the next position is
    // again a tag; values inside lists are reached because list marks carry nothing.
    while (p < o.size()) {
        const auto tag = quint8(o[p]);
        tags.emplace_back(p, tag);
        ++p;
        switch (tag) {
        case Tag::Int8:
            p += 1;
            break;
        case Tag::Int16:
            p += 2;
            break;
        case Tag::Int32:
            p += 4;
            break;
        case Tag::Extended:
            p += 10;
            break;
        case Tag::Chaine:
            // A short text: one length byte, then that many bytes; a length of 0 skips only the
            // length byte.
            p += 1 + quint8(o[p]);
            break;
        case Tag::ChaineLongue:
            // A long text: four length bytes, with the skip computed from the first two of them
            // read low byte first.
            p += 4 + qsizetype(quint8(o[p]) | (quint8(o[p + 1]) << 8));
            break;
        // Any other tag, Booleans and list marks among them, stands alone as one byte.
        default:
            break;
        }
    }
    return tags;
}

// Writes `morceaux` (each at its position) over the file `chemin` in place, as another program
// does that neither truncates nor replaces it; its access and modification times put back as they
// were when `heureRemise`.
void RecrireSurPlace(const QString &chemin, const std::vector<std::pair<qsizetype, QByteArray>> &morceaux,
                     bool heureRemise)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // Times are read before the write so that the ones put back are those from before it.
    struct stat avant {};
    ASSERT_EQ(::stat(nom.constData(), &avant), 0);
    // Opening without O_TRUNC or O_CREAT keeps the same file node and size; each pwrite replaces
    // bytes only at its own position.
    const int descripteur = ::open(nom.constData(), O_WRONLY);
    ASSERT_GE(descripteur, 0);
    for (const auto &[position, octets] : morceaux)
        EXPECT_EQ(::pwrite(descripteur, octets.constData(), size_t(octets.size()), off_t(position)), octets.size());
    ::close(descripteur);
    if (heureRemise) {
        // utimensat takes the access time first and the modification time second, restoring both
        // at nanosecond precision.
        const timespec heures[2] = {avant.st_atim, avant.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, nom.constData(), heures, 0), 0);
    }
}

} // namespace

TEST_F(ExerciceFichier, ExerciceVideEn76Octets)
{
    // The example season is filled in first so that Vider must clear every field it set; any field
    // left behind would show in the byte comparison.
    TExercice e;
    RemplirSaisonExemple(e);
    e.Vider();
    AttendreVide(e);
    ASSERT_TRUE(e.Enregistrer(Chemin("vide.kvl")));
    const QByteArray octets = LireFichier(Chemin("vide.kvl"));
    EXPECT_EQ(octets.size(), 76);
    EXPECT_EQ(EnHex(octets), EnHex(Hex(ExerciceVide)));
}

TEST_F(ExerciceFichier, EnregistrerPuisRelireDonneLesMemesOctets)
{
    TExercice e;
    RemplirSaisonExemple(e);
    // Setting a password marks the document modified, and a successful save clears the flag, as
    // the next checks show.
    e.SetMotDePasse(TExercice::CoderMotDePasse(QStringLiteral("Vague")));
    EXPECT_TRUE(e.IsModified());
    ASSERT_TRUE(e.Enregistrer(Chemin("a.kvl")));
    EXPECT_FALSE(e.IsModified());
    const QByteArray premier = LireFichier(Chemin("a.kvl"));
    EXPECT_EQ(EnHex(premier.left(4)), "02 05 06 11");

    TExercice relu;
    ASSERT_TRUE(relu.Charger(Chemin("a.kvl")));
    EXPECT_FALSE(relu.IsModified());
    EXPECT_EQ(relu.Intitule(), QStringLiteral("Saison 2026"));
    EXPECT_EQ(relu.Commentaires(), QStringLiteral("Première ligne\r\nDeuxième ligne"));
    EXPECT_EQ(relu.GetSpecialite(1), QStringLiteral("Shaper"));
    EXPECT_FALSE(relu.Euro());
    EXPECT_EQ(TExercice::DecoderMotDePasse(relu.MotDePasse()), QStringLiteral("Vague"));
    ASSERT_EQ(relu.Adherents().NbAdherents(), 1);
    EXPECT_EQ(relu.Adherents().GetAdherent(0)->Prenom(), QStringLiteral("Maïa"));
    EXPECT_EQ(relu.Adherents().GetAdherent(0)->Classement(), 40000);
    EXPECT_EQ(relu.Comptabilite().GetCompteProduit(0)->GetEcriture(0)->Date(), EncoderDateHeure(2026, 9, 1, 14, 30, 0));
    // A negative account number survives the round trip.
    EXPECT_EQ(relu.Comptabilite().NumeroCompte(), -5);
    EXPECT_EQ(relu.Correspondants().GetCorrespondant(0)->Specialite(), QStringLiteral("Shaper"));
    EXPECT_EQ(relu.Agenda().GetLigne(0)->Utilisateur(), QStringLiteral("secretaire"));

    ASSERT_TRUE(relu.Enregistrer(Chemin("b.kvl")));
    // Saving what was read gives the same bytes, so every field read is also written back
    // unchanged.
    EXPECT_EQ(LireFichier(Chemin("b.kvl")), premier);
}

TEST_F(ExerciceFichier, FichierInexistant)
{
    TEnregistreurMessages messages;
    TExercice e;
    RemplirSaisonExemple(e);
    // The document held the example season; the failed load still empties it, as AttendreVide
    // checks below.
    EXPECT_FALSE(e.Charger(Chemin("absent.kvl")));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Texte, QStringLiteral("Fichier inexistant !"));
    EXPECT_EQ(messages.Messages()[0].Titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages()[0].Options, 16);
    AttendreVide(e);
}

TEST_F(ExerciceFichier, FichierCoupeAChaqueOctet)
{
    const QByteArray complet = FichierExemple();

    TEnregistreurMessages messages;
    TExercice e;
    // Every prefix is tried, from 0 bytes up to one short of the whole file. The document is
    // refilled each time so each failure's emptying is visible, and the recorder is cleared so
    // each prefix yields exactly one message.
    for (qsizetype n = 0; n < complet.size(); ++n) {
        const QString chemin = EcrireFichier("coupe.kvl", complet.left(n));
        RemplirSaisonExemple(e);
        EXPECT_FALSE(e.Charger(chemin)) << n;
        ASSERT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible de lire l'exercice !")}) << n;
        messages.Effacer();
        AttendreVide(e);
    }
}

TEST_F(ExerciceFichier, MauvaisTagAChaquePosition)
{
    const QByteArray complet = FichierExemple();

    TEnregistreurMessages messages;
    TExercice e;
    for (const auto &[position, tag] : Tags(complet)) {
        // Three wrong bytes are tried at each tag: an unknown one, a list end and a long-text tag.
        // The one equal to the tag already there is skipped, since it changes nothing.
        for (const quint8 mauvais : {quint8(0xFF), quint8(Tag::FinListe), quint8(Tag::ChaineLongue)}) {
            if (mauvais == tag)
                continue;
            QByteArray abime = complet;
            abime[position] = char(mauvais);
            const bool lu = e.Charger(EcrireFichier("abime.kvl", abime));
            // A list end or a long text where it fits may still read as a shorter document;
            // an unknown tag fails anywhere but where a Boolean stands, which reads any tag as False.
            if (lu) {
                // A load that still succeeds reports nothing.
                EXPECT_TRUE(messages.Messages().empty());
            } else {
                ASSERT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible de lire l'exercice !")})
                    << position;
                AttendreVide(e);
            }
            if (mauvais == 0xFF && tag != Tag::Vrai && tag != Tag::Faux) {
                EXPECT_FALSE(lu) << position;
            }
            messages.Effacer();
        }
    }
}

TEST_F(ExerciceFichier, AnciennesVersionsDuDocument)
{
    // Builds a file by hand in the layout of the given version. It holds the version, the
    // signature and three texts with the title second, then specialties from version 3, then
    // members, accounts and competitions. Correspondents follow from version 2, a Boolean from
    // version 4 and history lines from version 5.
    const auto document = [](int version, bool avecSignature) {
        return Ecrit([&](TWriter &w) {
            w.WriteInteger(version);
            w.WriteString(avecSignature ? QStringLiteral("SignatureKorvanel") : QStringLiteral("autre chose"));
            w.WriteString(QString());
            w.WriteString(QStringLiteral("Saison %1").arg(version));
            w.WriteString(QString());
            if (version >= 3) {
                w.WriteListBegin();
                w.WriteString(QStringLiteral("Juge"));
                w.WriteListEnd();
            }
            TAdherents adherents;
            auto a = std::make_unique<TAdherent>(&adherents);
            a->SetNom(QStringLiteral("Durruty"));
            adherents.AjouterAdherent(std::move(a));
            adherents.Ecrire(w);
            TComptabilite().Ecrire(w);
            TCompets().Ecrire(w);
            if (version >= 2) {
                TCorrespondants correspondants(nullptr);
                correspondants.AjouterCorrespondant(std::make_unique<TCorrespondant>(&correspondants));
                correspondants.Ecrire(w);
            }
            if (version >= 4)
                w.WriteBoolean(false);
            if (version >= 5) {
                TAgenda agenda;
                agenda.AjouterLigne(std::make_unique<TLigneAgenda>(&agenda));
                agenda.Ecrire(w);
            }
        });
    };
    // Expected counts per version: a part absent from a version reads as empty, and Euro stays set
    // until version 4 writes the Boolean as false.
    const struct {
        int version;
        int specialites, correspondants, historique;
        bool euro;
    } cas[] = {{1, 0, 0, 0, true},  {2, 0, 1, 0, true},  {3, 1, 1, 0, true},
               {4, 1, 1, 0, false}, {5, 1, 1, 1, false}, {6, 1, 1, 1, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version);
        TExercice e;
        // Version 2 is written with other text where the signature stands, and still loads.
        ASSERT_TRUE(e.Charger(EcrireFichier("ancien.kvl", document(c.version, c.version != 2))));
        EXPECT_EQ(e.Intitule(), QStringLiteral("Saison %1").arg(c.version));
        EXPECT_EQ(e.NbSpecialites(), c.specialites);
        EXPECT_EQ(e.Adherents().NbAdherents(), 1);
        EXPECT_EQ(e.Correspondants().NbCorrespondants(), c.correspondants);
        EXPECT_EQ(e.Agenda().NbLignes(), c.historique);
        EXPECT_EQ(e.Euro(), c.euro);
        EXPECT_FALSE(e.IsModified());
    }
    // A newer version whose layout differs fails as any damaged file.
    TEnregistreurMessages messages;
    QByteArray v6 = document(6, true);
    v6.append(Hex("0200"));
    TExercice e;
    EXPECT_TRUE(e.Charger(EcrireFichier("v6.kvl", v6))); // trailing bytes are never read
    QByteArray v6Autre = document(5, true);
    // The byte after the first tag carries the version, so the version-5 document now claims 6;
    // the two bytes inserted four before the end then break the layout it is read with.
    v6Autre[1] = 6;
    v6Autre.insert(v6Autre.size() - 4, Hex("0600"));
    EXPECT_FALSE(e.Charger(EcrireFichier("v6b.kvl", v6Autre)));
    EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible de lire l'exercice !")});
}

TEST_F(ExerciceFichier, EcritureRateeLaisseLeFichierEtLeDocumentModifie)
{
    TEnregistreurMessages messages;
    TExercice e;
    RemplirSaisonExemple(e);
    ASSERT_TRUE(e.Enregistrer(Chemin("saison.kvl")));
    const QByteArray avant = LireFichier(Chemin("saison.kvl"));

    // A character that the file cannot hold, reached after the members were written.
    e.Adherents().GetAdherent(0)->SetVille(QStringLiteral("Biarritz"));
    // The member changed just before shows below that a failed save clears no flag, not even for a
    // part it had already written.
    e.Correspondants().GetCorrespondant(0)->SetVille(QStringLiteral("Ωmega"));
    EXPECT_FALSE(e.Enregistrer(Chemin("saison.kvl")));
    EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral(
                                     "Impossible d'écrire l'exercice : le correspondant Surf Shop, champ "
                                     "Ville, contient un caractère que le fichier ne peut pas enregistrer.")});
    // The file keeps its earlier bytes, and the accounts, never changed, stay unmodified.
    EXPECT_EQ(LireFichier(Chemin("saison.kvl")), avant);
    EXPECT_TRUE(e.IsModified());
    EXPECT_TRUE(e.Adherents().GetAdherent(0)->IsModified());
    EXPECT_TRUE(e.Adherents().IsModified());
    EXPECT_FALSE(e.Comptabilite().IsModified());

    messages.Effacer();
    e.Correspondants().GetCorrespondant(0)->SetVille(QStringLiteral("Bayonne"));
    // A folder that does not exist gives the bare message, with no record or field named.
    EXPECT_FALSE(e.Enregistrer(Chemin("dossier-absent/saison.kvl")));
    EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible d'écrire l'exercice !")});
    EXPECT_TRUE(e.IsModified());
    // Once the text can be stored, saving to the first path succeeds and clears the flag.
    EXPECT_TRUE(e.Enregistrer(Chemin("saison.kvl")));
    EXPECT_FALSE(e.IsModified());
}

// Should a text that the file cannot hold reach the save, wherever it stands, the message names
// its record and its field, each such character shown as "?"; the file stays as it was.
TEST_F(ExerciceFichier, UnTexteQueLeFichierNePeutTenirEstNommeParLeMessage)
{
    // Adds a competition whose participant, placed in the category returned for index 4, has a
    // club name holding a narrow no-break space.
    const auto participant = [](TExercice &e) {
        auto compet = std::make_unique<TCompet>(&e.Compets());
        compet->SetIntitule(QStringLiteral("Coupe d'automne"));
        TCategorieCompet *open = compet->GetCategorie(4);
        auto p = std::make_unique<TParticipantCompet>(open);
        p->SetNom(QStringLiteral("Ibarra"));
        p->SetPrenom(QStringLiteral("Eneko"));
        p->SetClub(QStringLiteral("Surf\u202FClub"));
        open->AjouterParticipant(std::move(p));
        e.Compets().AjouterCompet(std::move(compet));
    };
    const struct {
        const char *Cas;
        std::function<void(TExercice &)> Mettre;
        const char *Designation;
    } cas[] = {
        {"numéro de compte", [](TExercice &e) { e.Comptabilite().GetCompteProduit(0)->SetNumero(u"60😀6"_s); },
         "le compte 60?6, champ Numéro"},
        {"libellé d'une ligne",
         [](TExercice &e) { e.Comptabilite().GetCompteProduit(0)->GetEcriture(0)->SetLibelle(u"Licence\u202F2026"_s); },
         "la ligne d'écriture \"Licence?2026\" du compte 706, champ Libellé"},
        {"prénom d'un adhérent", [](TExercice &e) { e.Adherents().GetAdherent(0)->SetPrenom(u"Maïa 😀"_s); },
         "l'adhérent Etcheverry Maïa ?, champ Prénom"},
        {"spécialité", [](TExercice &e) { e.RenommerSpecialite(1, u"Shaper Ω"_s); }, "l'exercice, champ Spécialités"},
        {"banque", [](TExercice &e) { e.Comptabilite().SetNomBanque(u"Banque Ω"_s); },
         "la comptabilité, champ Nom banque"},
        {"club d'un participant", participant,
         "le participant Ibarra Eneko de la compétition \"Coupe d'automne\", champ Club"},
        {"utilisateur de l'historique", [](TExercice &e) { e.Agenda().GetLigne(0)->SetUtilisateur(u"李"_s); },
         "la ligne d'historique \"Création\", champ Utilisateur"},
    };
    // Each case starts from a freshly saved example season, so the bytes that must survive the
    // failed save are known.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        TEnregistreurMessages messages;
        TExercice e;
        RemplirSaisonExemple(e);
        ASSERT_TRUE(e.Enregistrer(Chemin("saison.kvl")));
        const QByteArray avant = LireFichier(Chemin("saison.kvl"));
        c.Mettre(e);
        EXPECT_FALSE(e.Enregistrer(Chemin("saison.kvl")));
        // A character outside the file's encoding shows as one "?" even when it takes two UTF-16
        // units, as "60😀6" becomes "60?6".
        EXPECT_EQ(messages.Textes(),
                  std::vector<QString>{u"Impossible d'écrire l'exercice : "_s + QString::fromUtf8(c.Designation) +
                                       u", contient un caractère que le fichier ne peut pas "
                                       u"enregistrer."_s});
        EXPECT_EQ(LireFichier(Chemin("saison.kvl")), avant);
        EXPECT_TRUE(e.IsModified());
    }
}

// A save asks before it replaces a file that another program wrote since this document read or
// wrote it, whether that changed its size, its time or, within the same millisecond and size, only
// its content; a file whose time changed but whose content did not (touched, copied over itself)
// is replaced without a question. No leaves the file and the document as they are; Yes replaces it.
TEST_F(ExerciceFichier, UnFichierChangeDepuisSaLectureNEstPasRemplaceSansDemander)
{
    const QString question = u"Le fichier \"%1\" a été modifié par un autre programme depuis que Korvanel l'a lu ou "
                             u"enregistré.\n\rVoulez-vous le remplacer par l'exercice en cours ?"_s;
    const QString chemin = Chemin("saison.kvl");
    // Another program's save of the same season, its title changed.
    const auto autre = [&](const QString &intitule) {
        // Stands for another program: a separate document loads the file, changes the title and
        // saves, so the file no longer matches what the tested document last read or wrote.
        TExercice e;
        EXPECT_TRUE(e.Charger(chemin));
        e.SetIntitule(intitule);
        EXPECT_TRUE(e.Enregistrer(chemin));
    };
    const struct {
        const char *Cas;
        bool Lu; // the document was read from the file, else written to it
        std::function<void()> Changer;
        bool Question;
    } cas[] = {
        {"nothing changed", false, [] {}, false},
        {"read, nothing changed", true, [] {}, false},
        {"another size", false, [&] { autre(u"Saison 2026 bis"_s); }, true},
        {"read, another size", true, [&] { autre(u"Saison 2026 bis"_s); }, true},
        {"same size, same time, other content", false,
         [&] {
             // The time is read before the other save and set back after it; since "Saison 2027"
             // is as long as the saved "Saison 2026", size and time both match and only the
             // content tells.
             const QDateTime heure = QFileInfo(chemin).fileTime(QFileDevice::FileModificationTime);
             autre(u"Saison 2027"_s);
             QFile f(chemin);
             // setFileTime needs an open file.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(heure, QFileDevice::FileModificationTime));
         },
         true},
        {"removed", false, [&] { QFile::remove(chemin); }, false},
        {"touched", false,
         [&] {
             // The time moves but not a byte does, so no question follows.
             EXPECT_EQ(QProcess::execute(u"touch"_s, {u"-d"_s, u"2030-01-01 12:00"_s, chemin}), 0);
         },
         false},
        {"read, copied over itself", true,
         [&] {
             // Copying out and back rewrites the same node with the same bytes.
             EXPECT_EQ(QProcess::execute(u"cp"_s, {chemin, Chemin("copie.kvl")}), 0);
             EXPECT_EQ(QProcess::execute(u"cp"_s, {Chemin("copie.kvl"), chemin}), 0);
         },
         false},
        {"replaced by a copy of itself", false,
         [&] {
             // mv puts a new node in place holding the same bytes.
             EXPECT_EQ(QProcess::execute(u"cp"_s, {chemin, Chemin("copie.kvl")}), 0);
             EXPECT_EQ(QProcess::execute(u"mv"_s, {Chemin("copie.kvl"), chemin}), 0);
         },
         false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        // Removed first so that every case starts with the tested document writing a new file.
        QFile::remove(chemin);
        TExercice e;
        RemplirSaisonExemple(e);
        ASSERT_TRUE(e.Enregistrer(chemin));
        if (c.Lu) {
            ASSERT_TRUE(e.Charger(chemin));
        }
        c.Changer();
        // Taken after the change: what a No answer must leave in place.
        const QByteArray avant = QFile::exists(chemin) ? LireFichier(chemin) : QByteArray();
        e.SetCommentaires(u"Écrit ici"_s);
        // No is answered first, then Yes; a case that asks nothing stops after one save, which
        // must succeed without a message.
        for (const int reponse : {Mb::IdNo, Mb::IdYes}) {
            TEnregistreurMessages messages;
            messages.Repondre(reponse);
            const bool ecrit = e.Enregistrer(chemin);
            if (!c.Question) {
                EXPECT_TRUE(ecrit);
                EXPECT_TRUE(messages.Messages().empty());
                break;
            }
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].Texte, question.arg(chemin));
            EXPECT_EQ(messages.Messages()[0].Titre, u"Confirmation"_s);
            EXPECT_EQ(messages.Messages()[0].Options, 36);
            EXPECT_EQ(ecrit, reponse == Mb::IdYes);
            // The document stays modified exactly when nothing was written.
            EXPECT_NE(e.IsModified(), ecrit);
            if (!ecrit) {
                EXPECT_EQ(LireFichier(chemin), avant);
                EXPECT_EQ(e.Commentaires(), u"Écrit ici"_s);
            }
        }
        TExercice relu;
        ASSERT_TRUE(relu.Charger(chemin));
        EXPECT_EQ(relu.Commentaires(), u"Écrit ici"_s);
        // Once written, the file is this document's again: the next save asks nothing.
        TEnregistreurMessages messages;
        e.SetIntitule(u"Saison 2028"_s);
        EXPECT_TRUE(e.Enregistrer(chemin));
        EXPECT_TRUE(messages.Messages().empty());
    }
}

// Another program rewrites the season in place: the file keeps its node and its size, and the
// program may put its modification time back as it found it (touch -r, backup tools). At every byte,
// the document having read or written the file, the next save asks, and No leaves the other's bytes.
TEST_F(ExerciceFichier, UneReecritureSurPlaceEstVueAChaqueOctet)
{
    const QString chemin = Chemin("saison.kvl");
    TExercice source;
    source.SetIntitule(u"Club"_s);
    ASSERT_TRUE(source.Enregistrer(chemin));
    const QByteArray original = LireFichier(chemin);
    for (const bool lu : {false, true})
        for (const bool heureRemise : {false, true})
            for (qsizetype i = 0; i < original.size(); ++i) {
                SCOPED_TRACE(testing::Message()
                             << "read " << lu << ", time put back " << heureRemise << ", byte " << i);
                QByteArray autre = original;
                // Flipping one bit of byte i keeps the size, and writing in place keeps the node,
                // so only the content shows the change.
                autre[i] = char(autre[i] ^ 0x20);
                TExercice e;
                e.SetIntitule(u"Club"_s);
                // Each run saves first, so the file is this document's before the other write;
                // with lu set, it is then read back as well.
                ASSERT_TRUE(e.Enregistrer(chemin));
                if (lu) {
                    ASSERT_TRUE(e.Charger(chemin));
                }
                RecrireSurPlace(chemin, {{i, autre.mid(i, 1)}}, heureRemise);
                e.SetCommentaires(u"Écrit ici"_s);
                TEnregistreurMessages messages;
                messages.Repondre(Mb::IdNo);
                EXPECT_FALSE(e.Enregistrer(chemin));
                EXPECT_EQ(messages.Messages().size(), 1u);
                EXPECT_EQ(LireFichier(chemin), autre);
            }
}

// A hash that multiplies the file's words would fold some contents to nothing: eight bytes equal
// to one of its constants cancel everything that their lane held, the eight after them included.
// Rewritten in place, those eight are seen all the same.
TEST_F(ExerciceFichier, DesOctetsRecritsDerriereUneConstanteDeHachageSontVus)
{
    const QString chemin = Chemin("saison.kvl");
    const QByteArray constante = QByteArray::fromHex("87caeb85b179379e");
    // Turned into text through Codec1252 so that the saved title carries the constant's bytes,
    // which the position check below confirms.
    const QString texteConstante = Codec1252::Decoder(constante);
    const auto enregistrer = [&](TExercice &e, int marge) {
        e.SetIntitule(QString(marge, u'x') + texteConstante + u"ABCDEFGH"_s);
        EXPECT_TRUE(e.Enregistrer(chemin));
        // Returns where the constant stands in the saved file.
        return LireFichier(chemin).indexOf(constante);
    };
    TExercice e;
    const qsizetype position = enregistrer(e, 1);
    ASSERT_GE(position, 0);
    // The constant where a 16-byte lane begins.
    ASSERT_EQ(enregistrer(e, int(1 + (16 - position % 16) % 16)) % 16, 0);
    const qsizetype suite = LireFichier(chemin).indexOf("ABCDEFGH");
    // Only the eight bytes after the constant change, reversed; size and node are kept and the
    // time is not put back.
    RecrireSurPlace(chemin, {{suite, "HGFEDCBA"}}, false);
    e.SetCommentaires(u"Écrit ici"_s);
    TEnregistreurMessages messages;
    messages.Repondre(Mb::IdNo);
    EXPECT_FALSE(e.Enregistrer(chemin));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// Saves with the process allowed to write files of at most `limite` bytes, as on a disk that
// fills during the save. Only the save runs under the limit.
static bool EnregistrerSousLimite(TExercice &e, const QString &chemin, rlim_t limite)
{
    rlimit avant{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    // SIGXFSZ would end the process when the limit is passed; while it is ignored, the write fails
    // with an error that the save must report.
    void (*signalAvant)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit reduite = avant;
    reduite.rlim_cur = limite;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &reduite), 0);
    const bool resultat = e.Enregistrer(chemin);
    // Limit and handler are put back even when the save failed, so later steps write freely.
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &avant), 0);
    std::signal(SIGXFSZ, signalAvant);
    return resultat;
}

TEST_F(ExerciceFichier, DisquePleinPendantLEnregistrement)
{
    TExercice e;
    RemplirSaisonExemple(e);
    e.SetCommentaires(QString(2000, u'x'));
    ASSERT_TRUE(e.Enregistrer(Chemin("saison.kvl")));
    const QByteArray avant = LireFichier(Chemin("saison.kvl"));
    ASSERT_GT(avant.size(), 1000);

    // Each limit lies below the file's size, so the save runs out of room with nothing written,
    // early on, or near the end.
    for (const rlim_t limite : {rlim_t(0), rlim_t(50), rlim_t(1000)}) {
        SCOPED_TRACE(limite);
        TEnregistreurMessages messages;
        e.SetIntitule(QStringLiteral("Saison %1").arg(limite));
        EXPECT_FALSE(EnregistrerSousLimite(e, Chemin("saison.kvl"), limite));
        EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible d'écrire l'exercice !")});
        EXPECT_EQ(LireFichier(Chemin("saison.kvl")), avant);
        // Hidden files count too: the save leaves nothing else behind in the folder, only the
        // untouched season.
        EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("saison.kvl")}));
        EXPECT_TRUE(e.IsModified());
    }
    // Without a limit the same changes save and the flag clears.
    EXPECT_TRUE(e.Enregistrer(Chemin("saison.kvl")));
    EXPECT_FALSE(e.IsModified());
}

// The most memory the process has held so far, in KiB.
static long MemoireMaximale()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is a peak, so a difference taken across a call shows only growth beyond any
    // earlier high.
    return usage.ru_maxrss;
}

// A big file of another kind is refused from its first bytes, without being read whole.
TEST_F(ExerciceFichier, UnGrosFichierQuiNEstPasUneSaisonEstRefuseDEmblee)
{
    const QByteArray debuts[] = {
        Hex("504b0304140000000800"), // an archive
        Hex("0205"
            "0cffffff7f"), // a signature longer than the file
    };
    for (const QByteArray &debut : debuts) {
        SCOPED_TRACE(EnHex(debut));
        TEnregistreurMessages messages;
        QFile f(Chemin("gros.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(debut);
        ASSERT_TRUE(f.resize(qint64(1) << 30)); // sparse: takes no room on the disk
        f.close();
        const long avant = MemoireMaximale();
        TExercice e;
        EXPECT_FALSE(e.Charger(f.fileName()));
        // The file is 1 GiB but the peak may grow by under 64 MiB (64 × 1024 KiB), so the load
        // cannot have read it whole.
        EXPECT_LT(MemoireMaximale() - avant, 64 * 1024);
        EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Impossible de lire l'exercice !")});
    }
}

TEST(Exercice, CodageDuMotDePasse)
{
    // From the empty text to 300 characters of U+00FF: one byte per character, and decoding gives
    // the text back.
    for (const QString &clair :
         {QString(), QStringLiteral("a"), QStringLiteral("Vague Géante"), QString(300, QChar(0xFF))}) {
        const QByteArray code = TExercice::CoderMotDePasse(clair);
        EXPECT_EQ(code.size(), clair.size());
        EXPECT_EQ(TExercice::DecoderMotDePasse(code), clair);
    }
    // Each byte moves by the same constant plus its position.
    const QByteArray code = TExercice::CoderMotDePasse(QStringLiteral("aa"));
    EXPECT_EQ(quint8(code[1]) - quint8(code[0]), 1);
}

TEST(Exercice, VerificationDuMotDePasse)
{
    TExercice e;
    {
        // With no password stored, the check passes without asking, so the entered "faux" is never
        // requested.
        TMotDePasseSaisi saisie(QStringLiteral("faux"));
        EXPECT_TRUE(e.VerifierMotDePasse());
        EXPECT_EQ(saisie.NbDemandes(), 0);
    }
    e.SetMotDePasse(TExercice::CoderMotDePasse(QStringLiteral("Houle")));
    // The stored password matches case-sensitively; an empty answer and no answer at all are
    // refused, and each check asks once.
    const struct {
        std::optional<QString> saisi;
        bool accepte;
    } cas[] = {
        {QStringLiteral("Houle"), true}, {QStringLiteral("houle"), false}, {QString(), false}, {std::nullopt, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.saisi ? c.saisi->toStdString() : "no answer");
        TMotDePasseSaisi saisie(c.saisi);
        EXPECT_EQ(e.VerifierMotDePasse(), c.accepte);
        EXPECT_EQ(saisie.NbDemandes(), 1);
    }
}

TEST(Exercice, Specialites)
{
    TExercice e;
    // AjouterSpecialite returns the new index; existence checks ignore case, accented capitals
    // included, and an index outside the list gives empty text.
    EXPECT_EQ(e.AjouterSpecialite(QStringLiteral("Élagueur")), 0);
    EXPECT_EQ(e.AjouterSpecialite(QStringLiteral("Juge")), 1);
    EXPECT_TRUE(e.SpecialiteExiste(QStringLiteral("élagueur")));
    EXPECT_TRUE(e.SpecialiteExiste(QStringLiteral("JUGE")));
    EXPECT_FALSE(e.SpecialiteExiste(QStringLiteral("Jug")));
    EXPECT_EQ(e.GetSpecialite(2), QString());
    EXPECT_EQ(e.GetSpecialite(-1), QString());

    e.SetModified(false);
    // Renaming to the same text changes nothing, while a change of case alone marks the document
    // modified.
    EXPECT_TRUE(e.RenommerSpecialite(1, QStringLiteral("Juge")));
    EXPECT_FALSE(e.IsModified());
    EXPECT_TRUE(e.RenommerSpecialite(1, QStringLiteral("juge")));
    EXPECT_TRUE(e.IsModified());
    EXPECT_FALSE(e.RenommerSpecialite(2, QStringLiteral("x")));

    e.SetModified(false);
    // Indexes outside the list are refused without marking the document modified; removing index 0
    // shifts "juge" to 0.
    EXPECT_FALSE(e.SupprimerSpecialite(-1));
    EXPECT_FALSE(e.SupprimerSpecialite(2));
    EXPECT_FALSE(e.IsModified());
    EXPECT_TRUE(e.SupprimerSpecialite(0));
    EXPECT_TRUE(e.IsModified());
    EXPECT_EQ(e.GetSpecialite(0), QStringLiteral("juge"));
}

TEST(Exercice, ChangementsSuivisDansToutLArbre)
{
    THorlogeFixe horloge(46000);
    TExercice e;
    RemplirSaisonExemple(e);
    QTemporaryDir dossier;
    ASSERT_TRUE(e.Enregistrer(dossier.filePath(QStringLiteral("s.kvl"))));
    ASSERT_FALSE(e.IsModified());

    // Makes one change in each branch of the tree: an entry, a member, a correspondent, a history
    // line, the accounts and the document itself. Each must mark the document modified, and a save
    // must clear it.
    const std::function<void(TExercice &)> changements[] = {
        [](TExercice &x) { x.Comptabilite().GetCompteProduit(0)->GetEcriture(0)->SetMontant(36); },
        [](TExercice &x) { x.Adherents().GetAdherent(0)->SetNom(QStringLiteral("ETCHEVERRY")); },
        [](TExercice &x) { x.Correspondants().GetCorrespondant(0)->SetTel1(QStringLiteral("0559")); },
        [](TExercice &x) { x.Agenda().GetLigne(0)->SetUtilisateur(QStringLiteral("tresorier")); },
        [](TExercice &x) { x.Comptabilite().SetCleRIB(12); },
        [](TExercice &x) { x.SetEuro(true); },
    };
    for (const auto &changer : changements) {
        SCOPED_TRACE(testing::Message() << "change " << &changer - changements);
        changer(e);
        EXPECT_TRUE(e.IsModified());
        ASSERT_TRUE(e.Enregistrer(dossier.filePath(QStringLiteral("s.kvl"))));
        EXPECT_FALSE(e.IsModified());
    }
    // The same value again is no change.
    e.Comptabilite().GetCompteProduit(0)->GetEcriture(0)->SetMontant(36);
    // Setting the amount already set and the title already held leaves the document unmodified.
    e.SetIntitule(e.Intitule());
    EXPECT_FALSE(e.IsModified());
}

TEST(Exercice, ImportDesDonneesDuDocument)
{
    TExercice source;
    source.AjouterSpecialite(QStringLiteral("MÉDECIN"));
    source.AjouterSpecialite(QStringLiteral("Juge"));
    source.SetEuro(false);
    TComptabilite &s = source.Comptabilite();
    s.SetTitulaireCompte(QStringLiteral("Club"));
    s.SetNomBanque(QStringLiteral("Banque source"));
    s.SetCodeBanque(1);
    s.SetCodeGuichet(2);
    s.SetNumeroCompte(3);
    s.SetCleRIB(4);
    s.SetCompteLicenceDefini(true);
    s.SetCompteLicence(QStringLiteral("706"));
    s.SetCompteCautionCombi(QStringLiteral("708")); // not defined there: still taken with its flag
    s.SetCompteLocationCombiDefini(true);
    s.SetCompteLocationCombi(QStringLiteral("707"));

    TExercice ici;
    ici.SetIntitule(QStringLiteral("Ici"));
    ici.AjouterSpecialite(QStringLiteral("médecin"));
    TComptabilite &c = ici.Comptabilite();
    c.SetNomBanque(QStringLiteral("Banque ici"));
    c.SetCodeGuichet(20);
    c.SetCompteLocationCombiDefini(true);
    c.SetCompteLocationCombi(QStringLiteral("700"));

    QStringList messages;
    // Import returns true while reporting the refused duplicate; "MÉDECIN" meets "médecin" here,
    // unlike correspondent names, where É and é differ.
    EXPECT_TRUE(ici.Importer(source, messages));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Impossible d'importer la spécialité \"MÉDECIN\" ! Cette spécialité existe déjà.")});
    EXPECT_EQ(ici.NbSpecialites(), 2);
    EXPECT_EQ(ici.GetSpecialite(1), QStringLiteral("Juge"));
    // Euro comes from the source; the title stays this document's.
    EXPECT_FALSE(ici.Euro());
    EXPECT_EQ(ici.Intitule(), QStringLiteral("Ici"));
    // Account fields follow one pattern in these cases. A source value is taken where this
    // document's is empty or zero, as with the holder, bank code, account number and RIB key. It
    // is kept where already set, as with the bank name and branch code.
    EXPECT_EQ(c.TitulaireCompte(), QStringLiteral("Club"));
    EXPECT_EQ(c.NomBanque(), QStringLiteral("Banque ici"));
    EXPECT_EQ(c.CodeBanque(), 1);
    EXPECT_EQ(c.CodeGuichet(), 20);
    EXPECT_EQ(c.NumeroCompte(), 3);
    EXPECT_EQ(c.CleRIB(), 4);
    EXPECT_TRUE(c.CompteLicenceDefini());
    EXPECT_EQ(c.CompteLicence(), QStringLiteral("706"));
    // A source account not marked defined is still taken along with its unset flag, while an
    // account already defined here keeps its value.
    EXPECT_FALSE(c.CompteCautionCombiDefini());
    EXPECT_EQ(c.CompteCautionCombi(), QStringLiteral("708"));
    EXPECT_EQ(c.CompteLocationCombi(), QStringLiteral("700"));
    // Import adds no history line.
    EXPECT_EQ(ici.Agenda().NbLignes(), 0);
}
