/*
 * Tests club members and their list: the block a member with no fields set writes, reading member
 * blocks written by older versions, age categories by birth year, licence-type counts and query
 * criteria, importing a member from another list, the container's behaviour at its bounds, and the
 * automatic accounting lines a member posts and takes out. The fixture keeps one TExercice and a
 * fixed clock for each test, and builds members and product accounts inside that document. Poster
 * adds an automatic line straight to an account, standing in for a posting made by someone else or
 * by an import. Tests that check messages create their TEnregistreurMessages before the calls
 * whose messages they then read.
 */
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"

#include <gtest/gtest.h>

namespace {

// Expected bytes of a member whose fields all keep their initial values; BlocParDefaut compares
// them in hex, both alone and inside the block of a one-member list.
const char *const AdherentParDefaut = "0204"
                                      "0600"
                                      "0600"
                                      "06014d"
                                      "0500000000000000000000"
                                      "0600"
                                      "0600"
                                      "0200"
                                      "0600"
                                      "0600"
                                      "0600"
                                      "0600"
                                      "0500000000000000000000"
                                      "08"
                                      "08"
                                      "0200"
                                      "08"
                                      "0500000000000000000000"
                                      "08"
                                      "0600"
                                      "0500000000000000000000"
                                      "0500000000000000000000"
                                      "0500000000000000000000"
                                      "0600"
                                      "08"
                                      "0600"
                                      "08"
                                      "0600"
                                      "08"
                                      "0600"
                                      "0600";

// A member block of an older version, with every field filled and the licence marked as posted.
QByteArray AdherentAncien(int version)
{
    // Fields are written in the order the reader takes them, and the ones tested by the ifs exist
    // only from that version on, so the block's size changes with the version and LireBloc must
    // consume exactly that many bytes.
    return Ecrit([version](TWriter &w) {
        w.WriteInteger(version);
        w.WriteString(QStringLiteral("Lafitte"));
        w.WriteString(QStringLiteral("Iban"));
        w.WriteString(QStringLiteral("M"));
        w.WriteFloat(EncoderDate(2008, 3, 2));
        w.WriteString(QStringLiteral("Bayonne"));
        w.WriteString(QStringLiteral("2 rue"));
        w.WriteInteger(64100);
        w.WriteString(QStringLiteral("Bayonne"));
        w.WriteString(QStringLiteral("05"));
        w.WriteString(QStringLiteral("06"));
        w.WriteString(QStringLiteral("L-1"));
        w.WriteFloat(EncoderDate(2026, 9, 3));
        w.WriteBoolean(true);
        w.WriteBoolean(true);
        // The ranking is present only from version 4; AnciennesVersions expects 0 below it and 12
        // from it.
        if (version >= 4)
            w.WriteInteger(12);
        w.WriteBoolean(false);
        w.WriteFloat(40);
        w.WriteBoolean(true);
        // The licence account is present only from version 2; below it AnciennesVersions expects
        // no licence posted and an empty account, even though a true flag was written just before.
        if (version >= 2)
            w.WriteString(QStringLiteral("706"));
        w.WriteFloat(150);
        w.WriteFloat(20);
        w.WriteFloat(0);
        w.WriteString(QStringLiteral("complément"));
        // Three pairs of posted flag and account, present from version 3; AnciennesVersions reads
        // the first flag as the wetsuit deposit being posted and the last account as the lesson
        // package's, both unset below version 3.
        if (version >= 3) {
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("165"));
            w.WriteBoolean(false);
            w.WriteString(QString());
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("708"));
        }
        w.WriteString(QStringLiteral("notes"));
    });
}

class AdherentsDuDocument : public ::testing::Test {
protected:
    // Creates a member whose parent is the document's member list, names it, and hands ownership
    // to that list; the returned pointer stays usable while the list keeps the member.
    TAdherent *NouvelAdherent(const QString &nom, const QString &prenom)
    {
        auto a = std::make_unique<TAdherent>(&FExercice.Adherents());
        a->SetNom(nom);
        a->SetPrenom(prenom);
        TAdherent *p = a.get();
        FExercice.Adherents().AjouterAdherent(std::move(a));
        return p;
    }

    // Same pattern for a product account in the document's accounting: number set before adding,
    // pointer returned after the move.
    TCompte *NouveauProduit(const QString &numero)
    {
        auto c = std::make_unique<TCompte>(&FExercice.Comptabilite());
        c->SetNumero(numero);
        TCompte *p = c.get();
        FExercice.Comptabilite().AjouterCompteProduit(std::move(c));
        return p;
    }

    // Adds a line marked automatic with the given label, as a posting would leave it, but without
    // any member recording that it posted it.
    static void Poster(TCompte *compte, const QString &libelle)
    {
        auto l = std::make_unique<TLigneEcriture>(compte);
        l->SetLibelle(libelle);
        l->MarquerAutomatique(true);
        compte->AjouterEcriture(std::move(l));
    }

    // Declared before FExercice, so the fixed date is in place before the document is built and
    // stays until after it is destroyed.
    THorlogeFixe FHorloge{EncoderDate(2022, 6, 15)};
    TExercice FExercice;
};

} // namespace

// A lone member and a list holding one default member must each write exactly these bytes; the
// list's block wraps the member's block between a fixed header and a trailing byte.
TEST(Adherent, BlocParDefaut)
{
    // Null parent: a member standing alone, outside any list.
    TAdherent a(nullptr);
    EXPECT_EQ(EnHex(BlocDe(a)), EnHex(Hex(AdherentParDefaut)));
    TAdherents liste;
    liste.AjouterAdherent(std::make_unique<TAdherent>(&liste));
    EXPECT_EQ(EnHex(BlocDe(liste)), EnHex(Hex("0201 01").append(Hex(AdherentParDefaut)).append(Hex("00"))));
}

TEST(Adherent, AnciennesVersions)
{
    // For each version, what reading must give for the fields that AdherentAncien writes only from
    // some version on; version 9 is expected to read exactly like version 4.
    const struct {
        int version;
        int classement;
        bool licenceEnregistree;
        QString compteLicence;
        bool cautionEnregistree;
        QString compteForfait;
    } cas[] = {
        {1, 0, false, QString(), false, QString()},
        {2, 0, true, QStringLiteral("706"), false, QString()},
        {3, 0, true, QStringLiteral("706"), true, QStringLiteral("708")},
        {4, 12, true, QStringLiteral("706"), true, QStringLiteral("708")},
        {9, 12, true, QStringLiteral("706"), true, QStringLiteral("708")},
    };
    // Each version gets a fresh member and SCOPED_TRACE names the version in any failure.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version);
        const QByteArray bloc = AdherentAncien(c.version);
        TAdherent a(nullptr);
        // Set first so the checks show that reading replaces the name, and that reading also
        // clears the change flag this setter raised.
        a.SetNom(QStringLiteral("à remplacer"));
        // LireBloc returns the count of bytes consumed; matching the block size means the reader
        // took every field written for that version and no more.
        EXPECT_EQ(LireBloc(a, bloc), bloc.size());
        EXPECT_FALSE(a.IsModified());
        EXPECT_EQ(a.Nom(), QStringLiteral("Lafitte"));
        EXPECT_EQ(a.CodePostal(), 64100);
        EXPECT_EQ(a.DateDelivrance(), EncoderDate(2026, 9, 3));
        EXPECT_TRUE(a.LicenceCompet());
        EXPECT_EQ(a.Classement(), c.classement);
        EXPECT_EQ(a.MontantLicence(), 40);
        EXPECT_EQ(a.LicenceEnregistree(), c.licenceEnregistree);
        EXPECT_EQ(a.CompteLicence(), c.compteLicence);
        EXPECT_EQ(a.CautionCombinaison(), 150);
        EXPECT_EQ(a.Complement(), QStringLiteral("complément"));
        EXPECT_EQ(a.CautionCombiEnregistree(), c.cautionEnregistree);
        EXPECT_EQ(a.CompteForfaitLecon(), c.compteForfait);
        EXPECT_EQ(a.InformationsComplementaires(), QStringLiteral("notes"));
        // Written back at the current version.
        EXPECT_EQ(EnHex(BlocDe(a).left(2)), "02 04");
    }
}

TEST(Adherent, CategoriesParAnnee)
{
    THorlogeFixe horloge(EncoderDate(2022, 1, 1));
    const struct {
        const char *sexe;
        int annee;
        const char *categorie;
    } cas[] = {
        {"F", 2012, "Ondine"}, {"M", 2012, "Caneton"},  {"f", 2012, "Caneton"},  {"F", 2004, "Ondine"},
        {"F", 2003, "Open"},   {"M", 2011, "Benjamin"}, {"M", 2010, "Benjamin"}, {"M", 2009, "Minime"},
        {"M", 2008, "Minime"}, {"M", 2007, "Cadet"},    {"M", 2006, "Cadet"},    {"M", 2005, "Junior"},
        {"M", 2004, "Junior"}, {"M", 2003, "Open"},     {"M", 2030, "Caneton"},
    };
    // With the clock in 2022 and births on 31 December: 2011 and 2010 give Benjamin, 2009 and 2008
    // Minime, 2007 and 2006 Cadet, 2005 and 2004 Junior, 2003 Open. Uppercase "F" born 2012 or
    // 2004 gives Ondine instead; lowercase "f" is treated like "M" and gets Caneton, as does a
    // birth year after the clock's.
    for (const auto &c : cas)
        EXPECT_EQ(CategorieAdherent(QString::fromLatin1(c.sexe), EncoderDate(c.annee, 12, 31)),
                  QString::fromLatin1(c.categorie))
            << c.sexe << c.annee;
    // A birth date of 0 gives Open.
    EXPECT_EQ(CategorieAdherent(QStringLiteral("F"), 0), QStringLiteral("Open"));
    // Born in 2010: Benjamin on every day of 2021 and 2022.
    for (double jour : {EncoderDate(2021, 1, 1), EncoderDate(2022, 12, 31)}) {
        // Moves the fixed clock to the first and last day of the year range being checked.
        horloge.Regler(jour);
        EXPECT_EQ(CategorieAdherent(QStringLiteral("M"), EncoderDate(2010, 12, 31)), QStringLiteral("Benjamin"));
    }
}

TEST(Adherent, TypeDeLicenceEtCriteres)
{
    THorlogeFixe horloge(EncoderDate(2022, 1, 1));
    TAdherents liste;
    // AjouterAdherent returns the new member's index, which GetAdherent turns back into a pointer
    // owned by the list.
    const auto ajouter = [&](bool dirigeant, bool compet) {
        auto a = std::make_unique<TAdherent>(&liste);
        a->SetLicenceDirigeant(dirigeant);
        a->SetLicenceCompet(compet);
        return liste.GetAdherent(liste.AjouterAdherent(std::move(a)));
    };
    TAdherent *les2 = ajouter(true, true);
    ajouter(false, true);
    ajouter(false, false);
    ajouter(false, false);
    // Starting at -1 shows that CompterParType assigns each count rather than adding to it: adding
    // would leave loisir at 1, not 2.
    int loisir = -1, compet = -1, dirigeant = -1;
    // Four members give 2, 1 and 1: the member with both the leader and competition flags is
    // counted once, as a leader, which matches the type its GetTypeLicence reports.
    liste.CompterParType(loisir, compet, dirigeant);
    EXPECT_EQ(loisir, 2);
    EXPECT_EQ(compet, 1);
    EXPECT_EQ(dirigeant, 1);
    EXPECT_EQ(les2->GetTypeLicence(), QStringLiteral("Dirigeant"));

    TAdherent a(nullptr);
    a.SetSexe(QStringLiteral("M"));
    a.SetDateNaissance(EncoderDate(2007, 4, 1));
    a.SetLicenceCompet(true);
    a.SetMontantLicence(0.001);
    // Traced on a male Cadet born 2007 with a competition licence: type 0 always matches, type 4
    // never. Type 1 matches reminders 1 to 3 with nothing paid; with a deposit of 50 it takes 2
    // and not 1, with a rental of 30 the reverse. Type 2 matches "CADET" but not "Junior". Type 3
    // matches "COMPéTITION" but not "COMPÉTITION", so only unaccented letters are compared without
    // case.
    const struct {
        int type, relance;
        const char *categorie, *licence;
        bool attendu;
        // The wetsuit's deposit and rental the member has paid: each has its own reminder.
        double caution = 0, location = 0;
    } cas[] = {
        {0, 0, "", "", true},        {1, 0, "", "", false},           {1, 1, "", "", true},
        {1, 3, "", "", true},        {1, 4, "", "", false},           {2, 0, "CADET", "", true},
        {2, 0, "Junior", "", false}, {3, 0, "", "COMPéTITION", true}, {3, 0, "", "COMPÉTITION", false},
        {4, 0, "", "", false},       {1, 1, "", "", false, 50, 0},    {1, 2, "", "", true, 50, 0},
        {1, 1, "", "", true, 0, 30}, {1, 2, "", "", false, 0, 30},
    };
    // The same member serves every row, so deposit and rental are set on each row; rows without
    // them set 0.
    for (const auto &c : cas) {
        a.SetCautionCombinaison(c.caution);
        a.SetLocationCombinaison(c.location);
        TCriteresRequete criteres;
        criteres.TypeCritere = c.type;
        criteres.Relance = c.relance;
        criteres.Categorie = QString::fromUtf8(c.categorie);
        criteres.Licence = QString::fromUtf8(c.licence);
        EXPECT_EQ(a.CorrespondA(criteres), c.attendu)
            << c.type << " " << c.relance << " " << c.categorie << c.licence << " " << c.caution << " " << c.location;
    }
}

TEST(Adherent, CopieEtImport)
{
    TAdherents source;
    auto a = std::make_unique<TAdherent>(&source);
    TAdherent *dupont = a.get();
    source.AjouterAdherent(std::move(a));
    dupont->SetNom(QStringLiteral("DUPONT"));
    dupont->SetPrenom(QStringLiteral("Jean"));
    dupont->SetClassement(7);
    dupont->SetForfaitLeconEnregistre(true);
    dupont->SetCompteForfaitLecon(QStringLiteral("708"));

    TAdherents ici;
    auto b = std::make_unique<TAdherent>(&ici);
    b->SetNom(QStringLiteral("Dupont"));
    b->SetPrenom(QStringLiteral("JEAN"));
    ici.AjouterAdherent(std::move(b));
    QStringList messages;
    // DUPONT Jean and Dupont JEAN match with case ignored, so the import reports the duplicate in
    // one message and adds nothing, yet still returns true.
    EXPECT_TRUE(ici.ImporterAdherent(*dupont, messages));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Impossible d'importer l'adhérent \"DUPONT Jean\" ! Cet adhérent existe déjà.")});
    EXPECT_EQ(ici.NbAdherents(), 1);

    // "Jéan" no longer matches "JEAN", since é and E are different letters, so this time the
    // member is copied.
    dupont->SetPrenom(QStringLiteral("Jéan"));
    messages.clear();
    // Cleared so the last check shows that the import itself marks the list as changed.
    ici.SetModified(false);
    EXPECT_TRUE(ici.ImporterAdherent(*dupont, messages));
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(ici.NbAdherents(), 2);
    const TAdherent *copie = ici.GetAdherent(1);
    // The copy belongs to the receiving list, not to the source list.
    EXPECT_EQ(copie->Adherents(), &ici);
    EXPECT_EQ(copie->Classement(), 7);
    EXPECT_TRUE(copie->ForfaitLeconEnregistre());
    EXPECT_EQ(copie->CompteForfaitLecon(), QStringLiteral("708"));
    // Same bytes as its source, so every field came across, including the ranking and lesson
    // posting checked just above; const_cast because BlocDe takes a non-const record.
    EXPECT_EQ(BlocDe(*const_cast<TAdherent *>(copie)), BlocDe(*dupont));
    EXPECT_TRUE(ici.IsModified());
}

TEST(Adherents, ConteneurAuxLimites)
{
    TAdherents liste;
    liste.AjouterAdherent(std::make_unique<TAdherent>(&liste));
    liste.SetModified(false);
    // Indices below zero or past the end give null or false and leave the change flag untouched.
    EXPECT_EQ(liste.GetAdherent(-1), nullptr);
    EXPECT_EQ(liste.GetAdherent(1), nullptr);
    EXPECT_FALSE(liste.SupprimerAdherent(-1));
    EXPECT_FALSE(liste.SupprimerAdherent(1));
    EXPECT_FALSE(liste.IsModified());
    // Its parent is the list but the list does not hold it, so it has no index.
    TAdherent autre(&liste);
    EXPECT_EQ(liste.IndiceAdherent(&autre), -1);
    EXPECT_EQ(liste.IndiceAdherent(liste.GetAdherent(0)), 0);

    TAdherent *a = liste.GetAdherent(0);
    a->SetNom(QStringLiteral("dupont"));
    a->SetPrenom(QStringLiteral("hélène"));
    // Name lookup ignores the case of unaccented letters only: "HéLèNE" finds "hélène", but
    // "HÉLÈNE" does not.
    EXPECT_EQ(liste.IndiceAdherentParNom(QStringLiteral("DUPONT"), QStringLiteral("HéLèNE")), 0);
    EXPECT_EQ(liste.IndiceAdherentParNom(QStringLiteral("DUPONT"), QStringLiteral("HÉLÈNE")), -1);

    // A letter case change is a change.
    a->SetModified(false);
    // Setting the value it already has leaves the member unchanged.
    a->SetNom(QStringLiteral("dupont"));
    EXPECT_FALSE(a->IsModified());
    a->SetNom(QStringLiteral("Dupont"));
    EXPECT_TRUE(a->IsModified());
}

TEST_F(AdherentsDuDocument, SuppressionRetireLesEnregistrementsAutomatiques)
{
    TCompte *licences = NouveauProduit(QStringLiteral("706"));
    TCompte *lecons = NouveauProduit(QStringLiteral("708"));
    TAdherent *a = NouvelAdherent(QStringLiteral("Etxe"), QStringLiteral("Ane"));
    Poster(licences, QStringLiteral("Licence de Etxe Ane"));
    Poster(licences, QStringLiteral("Licence de Autre Personne"));
    Poster(lecons, QStringLiteral("Forfait leçon de Etxe Ane"));
    a->SetLicenceEnregistree(true);
    a->SetCompteLicence(QStringLiteral("706"));
    a->SetForfaitLeconEnregistre(true);
    a->SetCompteForfaitLecon(QStringLiteral("708"));
    a->SetCautionCombinaison(150); // not posted: nothing to take out

    // Deleting the member takes its automatic lines out by label from each account it has marked
    // as posted: its licence line from 706 and its lesson line from 708, while the other person's
    // licence line stays.
    EXPECT_TRUE(FExercice.Adherents().SupprimerAdherent(0));
    EXPECT_EQ(FExercice.Adherents().NbAdherents(), 0);
    ASSERT_EQ(licences->NbEcritures(), 1);
    EXPECT_EQ(licences->GetEcriture(0)->Libelle(), QStringLiteral("Licence de Autre Personne"));
    EXPECT_EQ(lecons->NbEcritures(), 0);
}

TEST_F(AdherentsDuDocument, EnregistrementIntrouvable)
{
    // Created before the calls so it collects every message they raise.
    TEnregistreurMessages messages;
    TCompte *licences = NouveauProduit(QStringLiteral("706"));
    Poster(licences, QStringLiteral("Licence de Autre Personne"));
    TAdherent *a = NouvelAdherent(QStringLiteral("Etxe"), QStringLiteral("Ane"));
    a->SetLicenceEnregistree(true);
    a->SetCompteLicence(QStringLiteral("706"));
    a->SetLocationCombiEnregistree(true);
    a->SetCompteLocationCombi(QStringLiteral("supprimé"));

    // Only another person's line is in 706, so unposting fails, yet the licence is no longer
    // marked posted; the account number stays and no line is removed.
    EXPECT_FALSE(a->DesenregistrerLicence());
    EXPECT_FALSE(a->LicenceEnregistree());
    EXPECT_EQ(a->CompteLicence(), QStringLiteral("706"));
    EXPECT_EQ(licences->NbEcritures(), 1);
    // With the licence no longer marked posted, there is nothing left to look for.
    EXPECT_TRUE(a->DesenregistrerLicence()); // nothing posted any more

    // The first message comes from the failed unposting above. The second comes from deletion,
    // which looks for the rental's account "supprimé" and finds none; the licence, no longer
    // posted, is not looked for again.
    EXPECT_TRUE(FExercice.Adherents().SupprimerAdherent(0));
    EXPECT_EQ(FExercice.Adherents().NbAdherents(), 0);
    EXPECT_EQ(
        messages.Textes(),
        (std::vector<QString>{
            QStringLiteral("Impossible de retrouver la ligne d'écriture \"Licence de Etxe Ane\" dans lequel a été fait "
                           "l'enregistrement !"),
            QStringLiteral("Impossible de retrouver le compte \"supprimé\" dans lequel a été fait l'enregistrement !"),
        }));
    EXPECT_EQ(messages.Messages()[1].Options, 16);
}

// A member's posting is the automatic line of its label in its own document's account: a line
// typed by hand with that label plays no part.
TEST_F(AdherentsDuDocument, SuppressionDansLesComptesDuDocumentDuMembre)
{
    TCompte *licences = NouveauProduit(QStringLiteral("706"));
    auto saisieAMain = std::make_unique<TLigneEcriture>(licences);
    saisieAMain->SetLibelle(QStringLiteral("Licence de ETXE ane"));
    licences->AjouterEcriture(std::move(saisieAMain));
    // The automatic line comes after the hand-typed one whose label differs only in case, so
    // deletion must pass over the first to reach it.
    Poster(licences, QStringLiteral("Licence de Etxe Ane"));
    TAdherent *a = NouvelAdherent(QStringLiteral("Etxe"), QStringLiteral("Ane"));
    a->SetLicenceEnregistree(true);
    a->SetCompteLicence(QStringLiteral("706"));

    TEnregistreurMessages messages;
    EXPECT_TRUE(FExercice.Adherents().SupprimerAdherent(0));
    // No message, since the member's automatic line was found.
    EXPECT_TRUE(messages.Textes().empty());
    ASSERT_EQ(licences->NbEcritures(), 1);
    EXPECT_EQ(licences->GetEcriture(0)->Libelle(), QStringLiteral("Licence de ETXE ane"));
    EXPECT_FALSE(licences->GetEcriture(0)->Automatique());
}

// Posting a fee takes the automatic line of its label or makes one, and never the line of
// someone else: neither another member's posting nor, for a member being created, a line that
// was there before (brought in by an import of accounts), which Annuler would then delete; nor
// does it make a second line of a label typed by hand.
TEST_F(AdherentsDuDocument, EnregistrementDUnPoste)
{
    // What already holds the member's label in the account: nothing, a line typed by hand, an
    // automatic line no member has posted (as an import of accounts leaves it), or the automatic
    // line of a homonym written ETXE ANE.
    enum TLigneExistante { Aucune, SaisieAMain, Importee, DUnAutre };
    const struct {
        const char *cas;
        TLigneExistante existante;
        bool nouveau;
        bool enregistre;
        bool reprise; // the line already there is the one posted
    } cas[] = {
        {"empty account", Aucune, false, true, false},
        {"line typed by hand", SaisieAMain, false, false, false},
        {"imported automatic line", Importee, false, true, true},
        {"another member's line", DUnAutre, false, false, false},
        {"new member, empty account", Aucune, true, true, false},
        {"new member, line typed by hand", SaisieAMain, true, false, false},
        {"new member, imported automatic line", Importee, true, false, false},
        {"new member, another member's line", DUnAutre, true, false, false},
    };
    const QString libelle = QStringLiteral("Licence de Etxe Ane");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // Vider empties the document between rows, so each row starts again from a fresh product
        // account.
        FExercice.Vider();
        TCompte *licences = NouveauProduit(QStringLiteral("706"));
        // Taken first, so any existing line sits at index 1 and a newly posted line lands at index
        // avant.
        Poster(licences, QStringLiteral("Licence de Autre Personne"));
        TLigneEcriture *existante = nullptr;
        if (c.existante != Aucune) {
            auto l = std::make_unique<TLigneEcriture>(licences);
            // The homonym's label differs only in case, which makes it the same label for posting.
            l->SetLibelle(c.existante == DUnAutre ? QStringLiteral("Licence de ETXE ANE") : libelle);
            l->SetMontant(25);
            // Only the hand-typed kind is left non-automatic.
            l->MarquerAutomatique(c.existante != SaisieAMain);
            existante = l.get();
            licences->AjouterEcriture(std::move(l));
        }
        // The homonym marks 706 as posted, which makes the automatic line with its label its own.
        if (c.existante == DUnAutre) {
            TAdherent *homonyme = NouvelAdherent(QStringLiteral("ETXE"), QStringLiteral("ANE"));
            homonyme->SetLicenceEnregistree(true);
            homonyme->SetCompteLicence(QStringLiteral("706"));
        }
        // A new member is kept here and never handed to the list, like one still being created; an
        // existing one is added to the list.
        std::unique_ptr<TAdherent> nouvelAdherent;
        TAdherent *a = nullptr;
        if (c.nouveau) {
            nouvelAdherent = std::make_unique<TAdherent>(&FExercice.Adherents());
            a = nouvelAdherent.get();
            a->SetNom(QStringLiteral("Etxe"));
            a->SetPrenom(QStringLiteral("Ane"));
        } else {
            a = NouvelAdherent(QStringLiteral("Etxe"), QStringLiteral("Ane"));
        }
        // Posting writes 40, so a line taken over shows 40 while an untouched existing line keeps
        // 25.
        a->SetMontantLicence(40);
        const int avant = licences->NbEcritures();

        TEnregistreurMessages messages;
        // The last argument says whether the member is new; the result is the posted line, or null
        // when nothing was posted.
        const TLigneEcriture *ligne = a->Enregistrer(TPoste::Licence, QStringLiteral("706"), c.nouveau);
        EXPECT_EQ(a->LicenceEnregistree(), c.enregistre);
        if (c.enregistre) {
            EXPECT_TRUE(messages.Textes().empty());
            ASSERT_NE(ligne, nullptr);
            EXPECT_EQ(a->CompteLicence(), QStringLiteral("706"));
            // A line taken over keeps its place and the count stays; otherwise the new line is
            // appended at the end.
            EXPECT_EQ(licences->IndiceEcriture(ligne), c.reprise ? licences->IndiceEcriture(existante) : avant);
            EXPECT_EQ(licences->NbEcritures(), c.reprise ? avant : avant + 1);
            EXPECT_EQ(ligne->Libelle(), libelle);
            EXPECT_TRUE(ligne->Automatique());
            EXPECT_EQ(ligne->Montant(), 40);
            EXPECT_EQ(a->LignePostee(TPoste::Licence), ligne);
        } else {
            EXPECT_EQ(messages.Textes(),
                      std::vector<QString>{QStringLiteral(
                          "La ligne d'écriture \"Licence de Etxe Ane\" existe déjà dans le compte \"706\" !")});
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].Options, 16);
            EXPECT_EQ(ligne, nullptr);
            // On refusal the member keeps no account and the existing line keeps its amount.
            EXPECT_TRUE(a->CompteLicence().isEmpty());
            EXPECT_EQ(licences->NbEcritures(), avant);
            EXPECT_EQ(existante->Montant(), 25);
        }

        // Taking the posting out, as Annuler does for a new member, leaves every line that was
        // there before, except one the member took over.
        EXPECT_TRUE(a->Desenregistrer(TPoste::Licence));
        // Taking a line over means unposting removes it, one fewer than before; otherwise only the
        // member's own new line, if any, goes.
        EXPECT_EQ(licences->NbEcritures(), c.reprise ? avant - 1 : avant);
        if (existante && !c.reprise) {
            // The line that was there before is still at index 1, neither removed nor moved.
            EXPECT_EQ(licences->IndiceEcriture(existante), 1);
        }
    }

    // A number that names no product account posts nothing.
    FExercice.Vider();
    NouveauProduit(QStringLiteral("706"));
    TAdherent *a = NouvelAdherent(QStringLiteral("Etxe"), QStringLiteral("Ane"));
    TEnregistreurMessages messages;
    // 708 was never added as a product account, so nothing is posted, the licence stays unposted
    // and no message is raised.
    EXPECT_EQ(a->Enregistrer(TPoste::Licence, QStringLiteral("708"), false), nullptr);
    EXPECT_FALSE(a->LicenceEnregistree());
    EXPECT_TRUE(messages.Textes().empty());
}
