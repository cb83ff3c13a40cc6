/*
 * Tests of the import dialog, which loads another season file and copies chosen kinds of records
 * into the current document. The fixture gives the dialog a destination document of its own and
 * replaces the file dialog with a lambda that records the starting path and answers the path held
 * in Choisi. A test saves a source with Saison, picks it with Choisir, ticks boxes with Cocher and
 * presses Importer. It then reads the result memo line by line and counts the destination's
 * records with Compter. The last test drives the same dialog from the main window's menu command.
 */
#include "forms/members/Form_Imports.h"
#include "app/MainFrame.h"
#include "document/Exercice.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The last line of the result memo after a finished import and after an impossible one, and the
// message shown for a wrong source password.
const QString Termine = u"Import terminé !"_s;
const QString Impossible = u"Import impossible !"_s;
const QString MauvaisMotDePasse = u"Mot de passe incorrect !"_s;

// ---- Records of the season files built by the tests

void AjouterAdherent(TExercice &e, const QString &nom, const QString &prenom)
{
    auto a = std::make_unique<TAdherent>(&e.Adherents());
    a->SetNom(nom);
    a->SetPrenom(prenom);
    e.Adherents().AjouterAdherent(std::move(a));
}

void AjouterCorrespondant(TExercice &e, const QString &nom, const QString &specialite = {})
{
    auto c = std::make_unique<TCorrespondant>(&e.Correspondants());
    c->SetNom(nom);
    c->SetSpecialite(specialite);
    e.Correspondants().AjouterCorrespondant(std::move(c));
}

void AjouterCompet(TExercice &e, const QString &intitule)
{
    auto c = std::make_unique<TCompet>(&e.Compets());
    c->SetIntitule(intitule);
    e.Compets().AjouterCompet(std::move(c));
}

// The side of the books an account is added to.
enum class Cote { Charge, Produit };

// Each label becomes one line with amount 10; the tests only check labels. The finished account
// goes to the charge or the product side according to cote.
void AjouterCompte(TExercice &e, Cote cote, const QString &numero, const QStringList &libelles = {})
{
    auto compte = std::make_unique<TCompte>(&e.Comptabilite());
    compte->SetNumero(numero);
    for (const QString &libelle : libelles) {
        auto ligne = std::make_unique<TLigneEcriture>(compte.get());
        ligne->SetLibelle(libelle);
        ligne->SetMontant(10);
        compte->AjouterEcriture(std::move(ligne));
    }
    if (cote == Cote::Charge)
        e.Comptabilite().AjouterCompteCharge(std::move(compte));
    else
        e.Comptabilite().AjouterCompteProduit(std::move(compte));
}

// A null account gives an empty list.
QStringList Libelles(const TCompte *compte)
{
    QStringList libelles;
    for (int i = 0; compte && i < compte->NbEcritures(); ++i)
        libelles.append(compte->GetEcriture(i)->Libelle());
    return libelles;
}

// One of each kind of record, and the speciality that its contact names.
void RemplirSource(TExercice &e)
{
    e.AjouterSpecialite(u"Shaper"_s);
    e.AjouterSpecialite(u"Médecin"_s);
    e.SetEuro(false);
    e.Comptabilite().SetNomBanque(u"Banque de la Côte"_s);
    e.Comptabilite().SetCompteLicenceDefini(true);
    e.Comptabilite().SetCompteLicence(u"756"_s);
    AjouterCompte(e, Cote::Charge, u"606"_s, {u"Wax"_s});
    AjouterCompte(e, Cote::Charge, u"615"_s, {u"Location"_s});
    AjouterCompte(e, Cote::Produit, u"706"_s, {u"Cours"_s});
    // The licence account has no lines; it exists so the licence setting names a real product
    // account.
    AjouterCompte(e, Cote::Produit, u"756"_s);
    AjouterAdherent(e, u"Etcheverry"_s, u"Maïa"_s);
    AjouterAdherent(e, u"Larralde"_s, u"Iban"_s);
    AjouterCorrespondant(e, u"Surf Shop"_s, u"Shaper"_s);
    AjouterCorrespondant(e, u"Docteur Vague"_s, u"Médecin"_s);
    AjouterCompet(e, u"Coupe d'automne"_s);
    AjouterCompet(e, u"Open du port"_s);
}

// What the destination holds, kind by kind, in the order of the choices below.
std::array<int, 6> Compter(const TExercice &e)
{
    return {e.Comptabilite().NbComptesCharges(), e.Comptabilite().NbComptesProduits(),  e.NbSpecialites(),
            e.Adherents().NbAdherents(),         e.Correspondants().NbCorrespondants(), e.Compets().NbCompets()};
}

// The six kind boxes, in the order in which the import reports refusals.
const std::array<const char16_t *, 6> Choix = {u"CheckComptesCharge", u"CheckComptesProduit", u"CheckInfosGenerales",
                                               u"CheckAdherents",     u"CheckCorrespondants", u"CheckCompetitions"};

// The import window on a document of the test's own, with the source file chosen by the test.
class Imports : public ::testing::Test {
protected:
    Imports()
    {
        // The stub records each starting path in Debuts and answers whatever Choisi holds; an
        // empty answer stands for a cancelled choice.
        Fiche.SetExercice(&Destination);
        Fiche.SetOpenDialog([this](QWidget *, const QString &initial) {
            Debuts.push_back(initial);
            return Choisi;
        });
    }

    // A season file beside the test, filled by `remplir`, protected when a password is given.
    QString Saison(const QString &nom, const std::function<void(TExercice &)> &remplir, const QString &motDePasse = {})
    {
        TExercice exercice;
        remplir(exercice);
        if (!motDePasse.isEmpty())
            exercice.SetMotDePasse(TExercice::CoderMotDePasse(motDePasse));
        const QString chemin = Dossier.filePath(nom);
        EXPECT_TRUE(exercice.Enregistrer(chemin));
        return chemin;
    }

    template <class T> T *Controle(const char16_t *nom) { return ::Controle<T>(Fiche, QString::fromUtf16(nom)); }
    QCheckBox *Check(const char16_t *nom) { return Controle<QCheckBox>(nom); }

    // Sets the answer before clicking Parcourir, so the stub returns this path.
    void Choisir(const QString &chemin)
    {
        Choisi = chemin;
        Controle<QPushButton>(u"BoutonParcourir")->click();
    }
    // Each click toggles a box, so naming a box that is already ticked unticks it.
    void Cocher(std::initializer_list<const char16_t *> noms)
    {
        for (const char16_t *nom : noms)
            Check(nom)->click();
    }
    void Importer() { Controle<QPushButton>(u"BoutonImporter")->click(); }
    // An empty memo gives an empty list rather than a list holding one empty string, which split
    // would give.
    QStringList Resultat()
    {
        const QString texte = Controle<QPlainTextEdit>(u"MemoResultat")->toPlainText();
        return texte.isEmpty() ? QStringList() : texte.split(u'\n');
    }

    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    QTemporaryDir Dossier;
    // Declared before Fiche, which holds a pointer to it, so the dialog is destroyed before its
    // destination.
    TExercice Destination;
    TFicheImports Fiche;
    QString Choisi;
    std::vector<QString> Debuts;
};

} // namespace

TEST_F(Imports, Fenetre)
{
    EXPECT_EQ(Fiche.objectName(), u"FicheImports");
    EXPECT_EQ(Fiche.windowTitle(), u"Import d'un fichier Korvanel");
    struct Attendu {
        const char16_t *Nom;
        const char16_t *Texte;
        const char16_t *Bulle;
    };
    // Every box has its expected text and tooltip and starts unticked.
    for (const Attendu &a : std::initializer_list<Attendu>{
             {u"CheckAdherents", u"Adhérents", u"Import des adhérents"},
             {u"CheckCorrespondants", u"Correspondants", u"Import des correspondants"},
             {u"CheckComptesCharge", u"Comptes charges", u"Import des comptes charge"},
             {u"CheckCompetitions", u"Compétitions", u"Import des compétitions"},
             {u"CheckComptesProduit", u"Comptes produits", u"Import des comptes produit"},
             {u"CheckInfosGenerales", u"Infos générales", u"Import des infos générales"},
             {u"CheckEcritures", u"Si un compte existe déjà, importer les écritures", u""}}) {
        SCOPED_TRACE(QString::fromUtf16(a.Nom).toStdString());
        QCheckBox *check = Check(a.Nom);
        EXPECT_EQ(check->text(), QString::fromUtf16(a.Texte));
        EXPECT_EQ(check->toolTip(), QString::fromUtf16(a.Bulle));
        EXPECT_FALSE(check->isChecked());
    }
    for (const Attendu &a :
         std::initializer_list<Attendu>{{u"BoutonParcourir", u"&Parcourir...", u"Sélection du fichier source..."},
                                        {u"BoutonImporter", u"&Importer", u"Lance l'import des données..."},
                                        {u"BoutonFermer", u"&Fermer", u""}}) {
        SCOPED_TRACE(QString::fromUtf16(a.Nom).toStdString());
        EXPECT_EQ(Controle<QPushButton>(a.Nom)->text(), QString::fromUtf16(a.Texte));
        EXPECT_EQ(Controle<QPushButton>(a.Nom)->toolTip(), QString::fromUtf16(a.Bulle));
    }
    // Fermer is not the default button, so Enter does not close the dialog.
    EXPECT_FALSE(Controle<QPushButton>(u"BoutonFermer")->isDefault());
    EXPECT_TRUE(Controle<QLineEdit>(u"EditSource")->isReadOnly());
    EXPECT_EQ(Controle<QLineEdit>(u"EditSource")->toolTip(), u"Fichier depuis lequel les données vont être importées");
    EXPECT_TRUE(Controle<QPlainTextEdit>(u"MemoResultat")->isReadOnly());

    // The option on existing accounts only matters when accounts are imported.
    QCheckBox *ecritures = Check(u"CheckEcritures");
    EXPECT_FALSE(ecritures->isEnabled());
    // Kinds other than accounts leave the option disabled.
    Cocher({u"CheckAdherents", u"CheckInfosGenerales"});
    EXPECT_FALSE(ecritures->isEnabled());
    Cocher({u"CheckComptesProduit"});
    EXPECT_TRUE(ecritures->isEnabled());
    // This ticks Charge and unticks Produit, so one account kind is still ticked and the option
    // stays enabled.
    Cocher({u"CheckComptesCharge", u"CheckComptesProduit"});
    EXPECT_TRUE(ecritures->isEnabled());
    // Unticking Charge leaves no account kind ticked, which disables the option again.
    Cocher({u"CheckComptesCharge"});
    EXPECT_FALSE(ecritures->isEnabled());

    // The browse button starts afresh and only a chosen file replaces the source.
    Choisir(u"/saisons/2025.kvl"_s);
    // The second browse is cancelled, so the first path stays. Both browses started from an empty
    // path, not from the current source.
    Choisir(QString());
    EXPECT_EQ(Controle<QLineEdit>(u"EditSource")->text(), u"/saisons/2025.kvl");
    EXPECT_EQ(Debuts, (std::vector<QString>{QString(), QString()}));
}

// Each kind alone: the records whose name is here already are listed, the others are copied,
// and nothing of another kind comes along.
TEST_F(Imports, ChaqueSorte)
{
    const QString source = Saison(u"source.kvl"_s, RemplirSource);
    // The destination already holds one record of each kind that matches the first in the source,
    // in another case for the speciality, the member and the contact, so names are matched without
    // regard to case.
    AjouterCompte(Destination, Cote::Charge, u"606"_s);
    AjouterCompte(Destination, Cote::Produit, u"706"_s);
    Destination.AjouterSpecialite(u"shaper"_s);
    AjouterAdherent(Destination, u"ETCHEVERRY"_s, u"maïa"_s);
    AjouterCorrespondant(Destination, u"surf shop"_s);
    AjouterCompet(Destination, u"Coupe d'automne"_s);
    // Cleared so that the final check only sees changes made by the imports.
    Destination.SetModified(false);
    const std::array<int, 6> avant = Compter(Destination);
    // The single refusal expected for each kind, indexed like Choix.
    const std::array<const char16_t *, 6> refus = {
        u"Impossible d'importer le compte charge \"606\" ! Ce compte existe déjà.",
        u"Impossible d'importer le compte produit \"706\" ! Ce compte existe déjà.",
        u"Impossible d'importer la spécialité \"Shaper\" ! Cette spécialité existe déjà.",
        u"Impossible d'importer l'adhérent \"Etcheverry Maïa\" ! Cet adhérent existe déjà.",
        u"Impossible d'importer le correspondant \"Surf Shop\" ! Ce correspondant existe déjà.",
        u"Impossible d'importer la compétition \"Coupe d'automne\" ! Cette compétition existe déjà."};

    for (std::size_t sorte = 0; sorte < Choix.size(); ++sorte) {
        SCOPED_TRACE(QString::fromUtf16(Choix[sorte]).toStdString());
        const std::array<int, 6> debut = Compter(Destination);
        // Each pass clears the previous pass's tick and result, then imports one kind only.
        Fiche.Reinitialiser();
        Choisir(source);
        Cocher({Choix[sorte]});
        Importer();
        EXPECT_EQ(Resultat(), (QStringList{QString::fromUtf16(refus[sorte]), Termine}));
        // Only the chosen kind grows, by one. For charge accounts the destination had 1, the
        // source offers 606 and 615, 606 is refused, so the count becomes 2.
        std::array<int, 6> attendu = debut;
        attendu[sorte] = avant[sorte] + 1;
        EXPECT_EQ(Compter(Destination), attendu);
        EXPECT_TRUE(Fiche.ImportFait());
    }
    EXPECT_TRUE(Destination.IsModified());
    // The copies are whole records.
    EXPECT_EQ(Libelles(Destination.Comptabilite().GetCompteCharge(1)), QStringList{u"Location"_s});
    EXPECT_EQ(Destination.Correspondants().GetCorrespondant(1)->Specialite(), u"Médecin");
    EXPECT_EQ(Destination.Adherents().GetAdherent(1)->Prenom(), u"Iban");
    EXPECT_EQ(Destination.Compets().GetCompet(1)->Intitule(), u"Open du port");
    // The document-level information fills only what is empty here.
    EXPECT_FALSE(Destination.Euro());
    EXPECT_EQ(Destination.Comptabilite().NomBanque(), u"Banque de la Côte");
    EXPECT_TRUE(Destination.Comptabilite().CompteLicenceDefini());
    EXPECT_EQ(Destination.Comptabilite().CompteLicence(), u"756");
    EXPECT_TRUE(Messages.Messages().empty());
}

// Everything twice from one file: the second run adds nothing and lists every record, in the
// order of the import, while the current document keeps its own title, password and history.
TEST_F(Imports, ToutDeuxFois)
{
    const QString source = Saison(u"source.kvl"_s, [](TExercice &e) {
        RemplirSource(e);
        e.SetIntitule(u"Saison 2025"_s);
        e.SetCommentaires(u"Ancienne"_s);
        auto h = std::make_unique<TLigneAgenda>(&e.Agenda());
        h->SetIntitule(u"Création"_s);
        e.Agenda().AjouterLigne(std::move(h));
    });
    // Document-level values of the destination, which the import must keep.
    Destination.SetIntitule(u"Saison 2026"_s);
    Destination.SetCommentaires(u"Nouvelle"_s);
    Destination.SetMotDePasse(TExercice::CoderMotDePasse(u"Maison"_s));
    Destination.SetModified(false);

    Choisir(source);
    Cocher({u"CheckAdherents", u"CheckCorrespondants", u"CheckComptesCharge", u"CheckCompetitions",
            u"CheckComptesProduit", u"CheckInfosGenerales"});
    Importer();
    EXPECT_EQ(Resultat(), QStringList{Termine});
    // The destination started empty, so every kind now holds the source's two records.
    EXPECT_EQ(Compter(Destination), (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(Destination.IsModified());

    // A second run with the same source and boxes, without browsing or ticking again.
    Importer();
    // Refusals follow the kind order of Choix, not the order in which the boxes were ticked, and
    // within a kind they follow the source's order.
    EXPECT_EQ(
        Resultat(),
        (QStringList{u"Impossible d'importer le compte charge \"606\" ! Ce compte existe déjà."_s,
                     u"Impossible d'importer le compte charge \"615\" ! Ce compte existe déjà."_s,
                     u"Impossible d'importer le compte produit \"706\" ! Ce compte existe déjà."_s,
                     u"Impossible d'importer le compte produit \"756\" ! Ce compte existe déjà."_s,
                     u"Impossible d'importer la spécialité \"Shaper\" ! Cette spécialité existe déjà."_s,
                     u"Impossible d'importer la spécialité \"Médecin\" ! Cette spécialité existe déjà."_s,
                     u"Impossible d'importer l'adhérent \"Etcheverry Maïa\" ! Cet adhérent existe déjà."_s,
                     u"Impossible d'importer l'adhérent \"Larralde Iban\" ! Cet adhérent existe déjà."_s,
                     u"Impossible d'importer le correspondant \"Surf Shop\" ! Ce correspondant existe déjà."_s,
                     u"Impossible d'importer le correspondant \"Docteur Vague\" ! Ce correspondant existe déjà."_s,
                     u"Impossible d'importer la compétition \"Coupe d'automne\" ! Cette compétition existe déjà."_s,
                     u"Impossible d'importer la compétition \"Open du port\" ! Cette compétition existe déjà."_s,
                     Termine}));
    EXPECT_EQ(Compter(Destination), (std::array<int, 6>{2, 2, 2, 2, 2, 2}));

    // Title, comments, password and agenda stay those of the destination, even with the general
    // information ticked; the source's agenda line is not copied.
    EXPECT_EQ(Destination.Intitule(), u"Saison 2026");
    EXPECT_EQ(Destination.Commentaires(), u"Nouvelle");
    EXPECT_EQ(TExercice::DecoderMotDePasse(Destination.MotDePasse()), u"Maison");
    EXPECT_EQ(Destination.Agenda().NbLignes(), 0);
    EXPECT_TRUE(Messages.Messages().empty());
}

// An account found here, with and without the option: the lines whose label is new join it.
TEST_F(Imports, FusionDesEcritures)
{
    const QString source = Saison(u"source.kvl"_s, [](TExercice &e) {
        AjouterCompte(e, Cote::Charge, u"606"_s, {u"Wax"_s, u"Leash"_s});
        AjouterCompte(e, Cote::Produit, u"706"_s, {u"Licence Etcheverry"_s, u"Licence Larralde"_s});
        AjouterCompte(e, Cote::Produit, u"707"_s, {u"Cours"_s});
        // The same number as a charge account here: never merged across the two sides.
        AjouterCompte(e, Cote::Produit, u"615"_s, {u"Stage"_s});
    });
    // Each row gives the kind ticked, whether the option on existing accounts is on, the expected
    // result, and the labels that 606 and 706 end with.
    struct Cas {
        const char16_t *Compte;
        bool Fusionner;
        QStringList Resultat;
        QStringList Lignes606;
        QStringList Lignes706;
    };
    // With the option off, the existing 706 is refused whole. With it on, only its lines whose
    // label already exists there are refused, case aside, and the others are appended. The
    // destination's own line keeps its lower-case label. A product 615 is refused because 615 is
    // already a charge account, and it is never added as a product.
    const std::initializer_list<Cas> cas = {
        {u"CheckComptesProduit",
         false,
         {u"Impossible d'importer le compte produit \"706\" ! Ce compte existe déjà."_s,
          u"Impossible d'importer le compte produit \"615\" ! Ce compte existe déjà."_s, Termine},
         {u"Wax"_s},
         {u"licence etcheverry"_s}},
        {u"CheckComptesProduit",
         true,
         {u"Impossible d'importer l'écriture \"Licence Etcheverry\" compte produit \"706\" ! Cette ligne existe "
          "déjà."_s,
          u"Impossible d'importer le compte produit \"615\" ! Ce compte existe déjà."_s, Termine},
         {u"Wax"_s},
         {u"licence etcheverry"_s, u"Licence Larralde"_s}},
        {u"CheckComptesCharge",
         true,
         {u"Impossible d'importer l'écriture \"Wax\" compte charge \"606\" ! Cette ligne existe déjà."_s, Termine},
         {u"Wax"_s, u"Leash"_s},
         {u"licence etcheverry"_s}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Compte).toStdString() + (c.Fusionner ? " fusion" : ""));
        // A fresh destination for each case, since every case changes it.
        TExercice destination;
        AjouterCompte(destination, Cote::Charge, u"606"_s, {u"Wax"_s});
        AjouterCompte(destination, Cote::Charge, u"615"_s);
        AjouterCompte(destination, Cote::Produit, u"706"_s, {u"licence etcheverry"_s});
        Fiche.SetExercice(&destination);
        Fiche.Reinitialiser();
        // setChecked works even while the box is disabled, as no account kind is ticked yet.
        Check(u"CheckEcritures")->setChecked(c.Fusionner);
        Choisir(source);
        Cocher({c.Compte});
        Importer();
        EXPECT_EQ(Resultat(), c.Resultat);
        const TComptabilite &compta = destination.Comptabilite();
        EXPECT_EQ(Libelles(compta.GetCompteCharge(compta.IndiceCompteChargeParNumero(u"606"_s))), c.Lignes606);
        EXPECT_EQ(Libelles(compta.GetCompteProduit(compta.IndiceCompteProduitParNumero(u"706"_s))), c.Lignes706);
        EXPECT_EQ(Libelles(compta.GetCompteCharge(compta.IndiceCompteChargeParNumero(u"615"_s))), QStringList());
        // 615 never appears on the product side.
        EXPECT_EQ(compta.IndiceCompteProduitParNumero(u"615"_s), -1);
        // 707 is new, so it is copied whole only when product accounts are imported.
        EXPECT_EQ(Libelles(compta.GetCompteProduit(compta.IndiceCompteProduitParNumero(u"707"_s))),
                  c.Compte == std::u16string_view(u"CheckComptesProduit") ? QStringList{u"Cours"_s} : QStringList());
    }
    // Points the dialog back at the fixture's destination, since the one used in the loop no
    // longer exists.
    Fiche.SetExercice(&Destination);
}

// A source that cannot be loaded: its own message, then the refusal in the result, and
// nothing imported.
TEST_F(Imports, SourceIllisible)
{
    // A 23-byte file that the loader cannot read as a season.
    const QString illisible = Dossier.filePath(u"illisible.kvl"_s);
    {
        QFile fichier(illisible);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("\x02\x05\x06\x11SignatureKorvanel\x06\x40", 23);
    }
    struct Cas {
        const char *Nom;
        QString Chemin;
        const char16_t *Message;
    };
    for (const Cas &c : {Cas{"aucun fichier", QString(), u"Fichier inexistant !"},
                         Cas{"fichier absent", Dossier.filePath(u"absent.kvl"_s), u"Fichier inexistant !"},
                         Cas{"fichier illisible", illisible, u"Impossible de lire l'exercice !"}}) {
        SCOPED_TRACE(c.Nom);
        Messages.Effacer();
        Fiche.Reinitialiser();
        // With no path chosen, the source is reported just like a missing file.
        if (!c.Chemin.isEmpty())
            Choisir(c.Chemin);
        Cocher({u"CheckAdherents", u"CheckInfosGenerales"});
        Importer();
        // Each failure shows one error box, the memo holds only the impossible line, and nothing
        // in the destination is marked modified.
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_EQ(Messages.Messages()[0].Texte, QString::fromUtf16(c.Message));
        EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur");
        EXPECT_EQ(Messages.Messages()[0].Options, 16);
        EXPECT_EQ(Resultat(), QStringList{Impossible});
        EXPECT_FALSE(Fiche.ImportFait());
        EXPECT_FALSE(Destination.IsModified());
    }
}

// A protected source asks for its own password; a wrong one or a cancel imports nothing and
// empties the result.
TEST_F(Imports, SourceProtegee)
{
    const QString source = Saison(u"protegee.kvl"_s, RemplirSource, u"Vague"_s);
    struct Cas {
        const char *Nom;
        std::optional<QString> Saisie;
        bool Importe;
    };
    // The password check is case-sensitive, so the lower-case entry is refused.
    for (const Cas &c : {Cas{"bon mot de passe", u"Vague"_s, true}, Cas{"autre casse", u"vague"_s, false},
                         Cas{"annulé", std::nullopt, false}}) {
        SCOPED_TRACE(c.Nom);
        TExercice destination;
        destination.SetMotDePasse(TExercice::CoderMotDePasse(u"Maison"_s));
        destination.SetModified(false);
        Fiche.SetExercice(&destination);
        Fiche.Reinitialiser();
        Messages.Effacer();
        // The result of an earlier run is replaced.
        Importer();
        Messages.Effacer();
        ASSERT_EQ(Resultat(), QStringList{Impossible});

        // Answers the source's password prompt with c.Saisie, where nullopt stands for a cancel,
        // and counts the prompts.
        TMotDePasseSaisi motDePasse(c.Saisie);
        Choisir(source);
        Cocher({u"CheckAdherents"});
        Importer();
        // The password is asked once per import.
        EXPECT_EQ(motDePasse.NbDemandes(), 1);
        if (c.Importe) {
            EXPECT_TRUE(Messages.Messages().empty());
            EXPECT_EQ(Resultat(), QStringList{Termine});
            EXPECT_EQ(destination.Adherents().NbAdherents(), 2);
        } else {
            ASSERT_EQ(Messages.Messages().size(), 1u);
            EXPECT_EQ(Messages.Messages()[0].Texte, MauvaisMotDePasse);
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur");
            EXPECT_EQ(Messages.Messages()[0].Options, 16);
            EXPECT_EQ(Resultat(), QStringList());
            EXPECT_EQ(destination.Adherents().NbAdherents(), 0);
            EXPECT_FALSE(destination.IsModified());
        }
        EXPECT_EQ(Fiche.ImportFait(), c.Importe);
        // The destination keeps its own password in every case.
        EXPECT_EQ(TExercice::DecoderMotDePasse(destination.MotDePasse()), u"Maison");
    }
    Fiche.SetExercice(&Destination);
}

// Nothing chosen: the source is still loaded and its password asked, and nothing changes here.
TEST_F(Imports, RienDeCoche)
{
    // Set up before Importer, which is when the source's password is asked.
    TMotDePasseSaisi motDePasse(u"Vague"_s);
    Choisir(Saison(u"protegee.kvl"_s, RemplirSource, u"Vague"_s));
    Destination.SetModified(false);
    Importer();
    EXPECT_EQ(motDePasse.NbDemandes(), 1);
    EXPECT_EQ(Resultat(), QStringList{Termine});
    // Nothing is copied, although the source was loaded and unlocked and the run counts as done.
    EXPECT_EQ(Compter(Destination), (std::array<int, 6>{}));
    // Euro keeps its default of true, as the general information was not ticked.
    EXPECT_TRUE(Destination.Euro());
    EXPECT_FALSE(Destination.IsModified());
    EXPECT_TRUE(Fiche.ImportFait());
}

// The dialog answers 1 once an import ran to its end in this showing, however it is closed,
// and each showing starts afresh except for the option on existing accounts.
TEST_F(Imports, Fermeture)
{
    const QString source = Saison(u"source.kvl"_s, RemplirSource);
    const auto montrer = [this](std::function<void(TFicheImports &)> agir) {
        QuandVisible<TFicheImports>(std::move(agir));
        return Fiche.ShowModal();
    };

    // Closing with Fermer before any import answers the cancel result.
    EXPECT_EQ(montrer([](TFicheImports &f) { f.findChild<QPushButton *>(u"BoutonFermer"_s)->click(); }),
              TFicheModale::ResultatAnnuler);

    EXPECT_EQ(montrer([&](TFicheImports &f) {
                  Choisir(source);
                  Cocher({u"CheckComptesProduit", u"CheckAdherents"});
                  // Ticks the option, which the next showing keeps.
                  Check(u"CheckEcritures")->click();
                  Importer();
                  // A later failure does not take the import back.
                  Choisi = Dossier.filePath(u"absent.kvl"_s);
                  Controle<QPushButton>(u"BoutonParcourir")->click();
                  Importer();
                  EXPECT_EQ(Resultat(), QStringList{Impossible});
                  // Closing the window answers OK because the earlier import in this showing
                  // finished.
                  f.close();
              }),
              TFicheModale::ResultatOk);
    EXPECT_EQ(Destination.Adherents().NbAdherents(), 2);
    // The failed second run showed only its missing-file message.
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{u"Fichier inexistant !"_s});

    EXPECT_EQ(montrer([&](TFicheImports &f) {
                  EXPECT_TRUE(Controle<QLineEdit>(u"EditSource")->text().isEmpty());
                  EXPECT_EQ(Resultat(), QStringList());
                  for (const char16_t *nom : Choix)
                      EXPECT_FALSE(Check(nom)->isChecked()) << QString::fromUtf16(nom).toStdString();
                  // The option is kept but disabled, since no account kind is ticked in the new
                  // showing.
                  EXPECT_TRUE(Check(u"CheckEcritures")->isChecked());
                  EXPECT_FALSE(Check(u"CheckEcritures")->isEnabled());
                  EXPECT_FALSE(f.ImportFait());
                  f.reject();
              }),
              TFicheModale::ResultatAnnuler);
}

// The main window's command: the current document is the destination, the pages show the
// import once the dialog reports one, and the file name, caption and history stay.
TEST(MainImports, Commande)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    QTemporaryDir dossier;
    const QString source = dossier.filePath(u"source.kvl"_s);
    {
        TExercice e;
        RemplirSource(e);
        ASSERT_TRUE(e.Enregistrer(source));
    }
    TMain main;
    // The main window's own import dialog gets a stub that always answers the saved source.
    TFicheImports &fiche = *main.Fenetres().FicheImports;
    fiche.SetOpenDialog([&source](QWidget *, const QString &) { return source; });
    TExercice &exercice = *main.Exercice();
    const auto specialites = [&main] {
        QStringList noms;
        const auto *liste = main.findChild<QListWidget *>(u"ListBoxSpecialitesCorrespondants"_s);
        for (int i = 0; liste && i < liste->count(); ++i)
            noms.append(liste->item(i)->text());
        return noms;
    };
    const auto importer = [&main](std::function<void(TFicheImports &)> agir) {
        QuandVisible<TFicheImports>(std::move(agir));
        QAction *commande = main.findChild<QAction *>(u"MenuImporterFichierKorvanel"_s);
        ASSERT_TRUE(commande->isEnabled());
        commande->trigger();
    };
    const QString titre = main.windowTitle();
    // A new document starts with one agenda line, which the import must not add to.
    ASSERT_EQ(exercice.Agenda().NbLignes(), 1);

    // Closed without an import: the pages are not rebuilt.
    exercice.AjouterSpecialite(u"Juge"_s);
    // Browses and ticks but closes without importing, so the list stays empty, without even the
    // added speciality.
    importer([](TFicheImports &f) {
        f.findChild<QPushButton *>(u"BoutonParcourir"_s)->click();
        f.findChild<QCheckBox *>(u"CheckInfosGenerales"_s)->click();
        f.close();
    });
    EXPECT_EQ(specialites(), QStringList());

    importer([&exercice](TFicheImports &f) {
        EXPECT_EQ(f.Exercice(), &exercice);
        f.findChild<QPushButton *>(u"BoutonParcourir"_s)->click();
        f.findChild<QCheckBox *>(u"CheckInfosGenerales"_s)->click();
        f.findChild<QCheckBox *>(u"CheckCorrespondants"_s)->click();
        f.findChild<QPushButton *>(u"BoutonImporter"_s)->click();
        f.findChild<QPushButton *>(u"BoutonFermer"_s)->click();
    });
    // After an import the pages are rebuilt: the added speciality first, then the source's two.
    EXPECT_EQ(specialites(), (QStringList{u"Juge"_s, u"Shaper"_s, u"Médecin"_s}));
    // The source's old-currency setting was imported with the general information and is shown.
    EXPECT_FALSE(main.findChild<QCheckBox *>(u"CheckBoxEuro"_s)->isChecked());
    EXPECT_EQ(exercice.Correspondants().NbCorrespondants(), 2);
    EXPECT_EQ(exercice.Agenda().NbLignes(), 1);
    EXPECT_TRUE(exercice.IsModified());
    // The import does not give the document a file name or change the window title.
    EXPECT_TRUE(main.NomFichier().isEmpty());
    EXPECT_EQ(main.windowTitle(), titre);
    EXPECT_TRUE(messages.Messages().empty());
}
