/*
 * Tests the members-and-contacts page (TFicheBDD) by driving it through its buttons, menu actions,
 * keys and header clicks, then checking the season's lists, the visible rows, the count labels and
 * the history. Each modal sheet a command opens is answered by a QuandVisible callback registered
 * before the command runs, because the command only returns once the sheet has closed. The fixture
 * owns settings, a message recorder that answers confirmations, a fixed clock with a user name,
 * and the window set whose sheets are handed to the page. The last test checks that the main
 * window builds the page with its own windows on its own document.
 */
#include "forms/members/Form_BDD.h"
#include "app/Fenetres.h"
#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "document/Exercice.h"
#include "forms/members/Form_Adherent.h"
#include "forms/members/Form_Correspondant.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Exact texts the two delete commands must show; they are compared with the recorded message text,
// so any change to the page's wording must be matched here.
const QString ConfirmationAdherent = u"Etes vous sûr de vouloir supprimer l'adhérent ?"_s;
const QString ConfirmationCorrespondant = u"Etes vous sûr de vouloir supprimer le correspondant ?"_s;

// Counts the showings of a window and closes it at once, so that a test sees whether a command
// opened it without ever waiting on it.
class TOuvertureGuettee : public QObject {
public:
    // Holds a reference to the dialog, so the dialog must outlive the guard; the filter is
    // installed at construction and counts only showings after that point.
    explicit TOuvertureGuettee(QDialog &fenetre) : FFenetre(fenetre) { fenetre.installEventFilter(this); }
    int NbOuvertures() const { return FNb; }

    // On each Show it counts and queues a reject. Queuing lets the dialog's own event loop start
    // before the reject runs, so the opening command returns as a cancel. Returning false lets the
    // show itself go through.
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show) {
            ++FNb;
            QMetaObject::invokeMethod(&FFenetre, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QDialog &FFenetre;
    // One per Show event, so a dialog shown twice while guarded counts twice.
    int FNb = 0;
};

// One seed member; the two flags become the competition and official licences, which decide the
// category the list shows.
struct TMembre {
    QString Nom;
    QString Prenom;
    bool Compet;
    bool Dirigeant;
};

// The page on a season of the test's, with the program's windows it opens.
class PageBDD : public ::testing::Test {
protected:
    PageBDD()
    {
        // The page is bound to the fixture's season before any test fills it, so Remplir's records
        // only appear after RafraichirVue.
        Page.SetExercice(&Exercice);
        // A fixed size gives the header and rows room for the clicks the tests make at computed
        // positions.
        Page.resize(640, 420);
    }

    // Seeds four members in season order 0 to 3 (two surnames differ only by case, one member
    // holds both licences) and three contacts.
    void Remplir()
    {
        const TMembre membres[] = {
            {u"Zubiri"_s, u"Ane"_s, true, true},
            {u"Arrieta"_s, u"Peio"_s, true, false},
            {u"Martin"_s, u"Éloi"_s, false, false},
            {u"martin"_s, u"Anna"_s, false, false},
        };
        for (const TMembre &m : membres) {
            // Each record is built with the season's list as its parent, then handed over with
            // std::move, so the list owns it from then on.
            auto a = std::make_unique<TAdherent>(&Exercice.Adherents());
            a->SetNom(m.Nom);
            a->SetPrenom(m.Prenom);
            a->SetLicenceCompet(m.Compet);
            a->SetLicenceDirigeant(m.Dirigeant);
            Exercice.Adherents().AjouterAdherent(std::move(a));
        }
        // The first pair's explicit type fixes the element type of the braced list, so the other
        // two pairs deduce from it.
        for (const auto &[nom, specialite] :
             {std::pair{u"Océan Shop"_s, u"Matériel"_s}, {u"Mairie"_s, u"Plage"_s}, {u"Aéro-club"_s, u"Météo"_s}}) {
            auto c = std::make_unique<TCorrespondant>(&Exercice.Correspondants());
            c->SetNom(nom);
            c->SetSpecialite(specialite);
            Exercice.Correspondants().AjouterCorrespondant(std::move(c));
        }
        // Registers the specialty that the contact test expects to get by picking the combo's
        // first entry.
        Exercice.AjouterSpecialite(u"Plage"_s);
    }

    // Refreshes before showing because the page does not follow Remplir on its own. The ASSERT in
    // this void helper only leaves the helper, so the calling test carries on even if exposure
    // fails.
    void Montrer()
    {
        Page.RafraichirVue();
        Page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
    }

    // Looks controls up by object name under the page; every test reaches the page's widgets and
    // actions through these names.
    template <class T> T *Controle(const QString &nom) const { return ::Controle<T>(Page, nom); }
    TListViewTriable *Adherents() const { return Controle<TListViewTriable>(u"ListViewAdherents"_s); }
    TListViewTriable *Correspondants() const { return Controle<TListViewTriable>(u"ListViewCorrespondants"_s); }

    // The texts of one column, top to bottom.
    static QStringList Colonne(const TListViewTriable *liste, int colonne)
    {
        // Reads only top-level rows in their present visual order, so it reflects the current
        // sort.
        QStringList textes;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            textes.append(liste->topLevelItem(i)->text(colonne));
        return textes;
    }

    static void Selectionner(TListViewTriable *liste, const QString &nom)
    {
        // Exact match on column 0 only; the assertion demands exactly one row, so a name matching
        // two rows stops the helper before anything is selected.
        const QList<QTreeWidgetItem *> lignes = liste->findItems(nom, Qt::MatchExactly, 0);
        ASSERT_EQ(lignes.size(), 1) << nom.toStdString();
        // Making the row current is what enables the page's edit and delete commands in the tests
        // below.
        liste->setCurrentItem(lignes[0]);
    }

    static void CliquerEntete(TListViewTriable *liste, int colonne)
    {
        QHeaderView *entete = liste->header();
        // Clicks 5 pixels right of the section's left edge at mid-height; the list's page must be
        // the visible tab, or the header has no geometry to hit.
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          QPoint(entete->sectionViewportPosition(colonne) + 5, entete->height() / 2));
    }

    // The history entries made since the season was filled.
    QStringList Historique() const { return ::Historique(Exercice); }

    QString Infos(const QString &nom) const { return Controle<QLabel>(nom)->text(); }

    // What the member sheet showed when it opened.
    struct TFicheVue {
        QString Nom;
        QString Prenom;
        QString Sexe;
        bool operator==(const TFicheVue &) const = default;
    };

    // Runs `commande`, which opens the member sheet; `remplir` types into the sheet, then OK or
    // Annuler is clicked. Gives what the sheet showed when it opened.
    std::optional<TFicheVue> AvecFicheAdherent(const std::function<void()> &commande,
                                               const std::function<void(TFicheAdherent &)> &remplir, bool ok)
    {
        // Stays empty if the sheet never shows, so callers use ASSERT_TRUE on the result to check
        // that the command opened it.
        std::optional<TFicheVue> vue;
        // The fields are read before remplir runs, so the result is what the sheet opened with,
        // not what the test typed. The final click ends the sheet's modal run.
        QuandVisible<TFicheAdherent>([&](TFicheAdherent &f) {
            vue = TFicheVue{::Controle<QLineEdit>(f, u"EditNom"_s)->text(),
                            ::Controle<QLineEdit>(f, u"EditPrenom"_s)->text(),
                            ::Controle<QLineEdit>(f, u"EditSexe"_s)->text()};
            if (remplir)
                remplir(f);
            ::Controle<QPushButton>(f, ok ? u"BoutonOk"_s : u"BoutonAnnuler"_s)->click();
        });
        // Must come after the callback is registered: the sheet is modal, and the command returns
        // only once the callback has closed it.
        commande();
        return vue;
    }

    static void Remplacer(TFicheAdherent &fiche, const QString &champ, const QString &texte)
    {
        QLineEdit *edit = ::Controle<QLineEdit>(fiche, champ);
        // Selecting all first makes the typed text replace the field's content instead of adding
        // to it.
        edit->selectAll();
        Frapper(edit, texte);
    }

    // Members are built in this order and destroyed in reverse: the owner widget comes before the
    // window set that parents on it, and the window set and the season come before the page that
    // takes their sheets.
    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    // The user name given here is the one history lines carry, as the member-adding test checks.
    THorlogeFixe Horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0), u"secretaire"_s};
    QWidget Proprietaire;
    TFenetres Fenetres{&Proprietaire};
    TExercice Exercice;
    TFicheBDD Page{Fenetres.FicheAdherent, Fenetres.FicheCorrespondant, Fenetres.FicheCriteresRequete,
                   Fenetres.FicheImpressionAdherents};
};

TEST_F(PageBDD, DocumentVide)
{
    Montrer();
    // With an empty season both lists have no rows and all four counts in the label read zero.
    EXPECT_EQ(Adherents()->topLevelItemCount(), 0);
    EXPECT_EQ(Correspondants()->topLevelItemCount(), 0);
    EXPECT_EQ(Infos(u"LabelInfosAdherents"_s), u"Nb adhérents : 0 - Loisir : 0 - Compétition : 0 - Dirigeant : 0"_s);
    EXPECT_EQ(Infos(u"LabelInfosCorrespondants"_s), u"Nb correspondants : 0"_s);
    // Object names are the command prefix plus the record kind, so one loop checks both tabs.
    for (const QString &genre : {u"Adherent"_s, u"Correspondant"_s}) {
        SCOPED_TRACE(genre.toStdString());
        EXPECT_TRUE(Controle<QPushButton>(u"BoutonAjouter"_s + genre)->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(u"BoutonSupprimer"_s + genre)->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(u"BoutonEditer"_s + genre)->isEnabled());
        EXPECT_TRUE(Controle<QAction>(u"MenuAjouter"_s + genre)->isEnabled());
        EXPECT_FALSE(Controle<QAction>(u"MenuSupprimer"_s + genre)->isEnabled());
        EXPECT_FALSE(Controle<QAction>(u"MenuEditer"_s + genre)->isEnabled());
    }
    // Nothing selected: the keys open nothing and ask nothing.
    TOuvertureGuettee fiche(*Fenetres.FicheAdherent);
    QTest::keyClick(Adherents(), Qt::Key_Return);
    QTest::keyClick(Adherents(), Qt::Key_Delete);
    QTest::keyClick(Correspondants(), Qt::Key_Delete);
    EXPECT_EQ(fiche.NbOuvertures(), 0);
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(PageBDD, ListesDuDocumentEtComptes)
{
    Remplir();
    Montrer();
    ASSERT_EQ(Adherents()->topLevelItemCount(), 4);
    // Sorted by name from the start; a member with both licences counts and shows as an official.
    EXPECT_EQ(Colonne(Adherents(), 0), (QStringList{u"Arrieta"_s, u"martin"_s, u"Martin"_s, u"Zubiri"_s}));
    EXPECT_EQ(Colonne(Adherents(), 1), (QStringList{u"Peio"_s, u"Anna"_s, u"Éloi"_s, u"Ane"_s}));
    // A member with both licences shows as Dirigeant, competition alone as Compétition, and no
    // licence as Loisir.
    EXPECT_EQ(Colonne(Adherents(), 2), (QStringList{u"Compétition"_s, u"Loisir"_s, u"Loisir"_s, u"Dirigeant"_s}));
    EXPECT_FALSE(Adherents()->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(Colonne(Correspondants(), 0), (QStringList{u"Aéro-club"_s, u"Mairie"_s, u"Océan Shop"_s}));
    EXPECT_EQ(Colonne(Correspondants(), 1), (QStringList{u"Météo"_s, u"Plage"_s, u"Matériel"_s}));
    // With the four seeds the counts come to 4 = 2 Loisir + 1 Compétition + 1 Dirigeant; the
    // member with both licences is counted once, as an official.
    EXPECT_EQ(Infos(u"LabelInfosAdherents"_s), u"Nb adhérents : 4 - Loisir : 2 - Compétition : 1 - Dirigeant : 1"_s);
    EXPECT_EQ(Infos(u"LabelInfosCorrespondants"_s), u"Nb correspondants : 3"_s);

    // A selection enables the commands on the record.
    Selectionner(Adherents(), u"Zubiri"_s);
    EXPECT_TRUE(Controle<QPushButton>(u"BoutonSupprimerAdherent"_s)->isEnabled());
    EXPECT_TRUE(Controle<QAction>(u"MenuEditerAdherent"_s)->isEnabled());
    // Selection is per list: choosing a member leaves the contact commands disabled.
    EXPECT_FALSE(Controle<QPushButton>(u"BoutonEditerCorrespondant"_s)->isEnabled());
}

TEST_F(PageBDD, TriParChaqueColonneDansLesDeuxSens)
{
    Remplir();
    Montrer();
    struct TCas {
        TListViewTriable *Liste;
        int Colonne;
        QStringList Croissant;
    };
    // For each list, column 0 comes last, after another column has taken the sort, so its first
    // click is a click on a new column and is expected to sort ascending.
    const TCas cas[] = {
        {Adherents(), 1, {u"Ane"_s, u"Anna"_s, u"Éloi"_s, u"Peio"_s}},
        {Adherents(), 2, {u"Compétition"_s, u"Dirigeant"_s, u"Loisir"_s, u"Loisir"_s}},
        {Adherents(), 0, {u"Arrieta"_s, u"martin"_s, u"Martin"_s, u"Zubiri"_s}},
        {Correspondants(), 1, {u"Matériel"_s, u"Météo"_s, u"Plage"_s}},
        {Correspondants(), 0, {u"Aéro-club"_s, u"Mairie"_s, u"Océan Shop"_s}},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Liste->objectName().toStdString() + " " + std::to_string(c.Colonne));
        // Shows the tab holding the list so its header can be clicked.
        Controle<QTabWidget>(u"PageControl"_s)->setCurrentWidget(c.Liste->parentWidget());
        // The descending order is the ascending one reversed; the two equal "Loisir" texts make
        // the same list either way.
        QStringList decroissant(c.Croissant.rbegin(), c.Croissant.rend());
        // Three clicks per case: ascending on the first, descending on the second, and ascending
        // again on the third.
        CliquerEntete(c.Liste, c.Colonne);
        EXPECT_EQ(Colonne(c.Liste, c.Colonne), c.Croissant);
        CliquerEntete(c.Liste, c.Colonne);
        EXPECT_EQ(Colonne(c.Liste, c.Colonne), decroissant);
        CliquerEntete(c.Liste, c.Colonne);
        EXPECT_EQ(Colonne(c.Liste, c.Colonne), c.Croissant);
    }
}

TEST_F(PageBDD, AjoutDUnAdherent)
{
    Remplir();
    Montrer();
    // Annuler: the new member is freed, nothing reaches the season.
    const auto abandon = AvecFicheAdherent([this] { Controle<QPushButton>(u"BoutonAjouterAdherent"_s)->click(); },
                                           [](TFicheAdherent &f) { Remplacer(f, u"EditNom"_s, u"Abandon"_s); }, false);
    // The sheet did open, yet after Annuler the season keeps its 4 members and no history entry is
    // made.
    ASSERT_TRUE(abandon);
    EXPECT_EQ(Exercice.Adherents().NbAdherents(), 4);
    EXPECT_EQ(Adherents()->topLevelItemCount(), 4);
    EXPECT_TRUE(Historique().isEmpty());

    // The sheet opens on a reset member each time.
    const auto ajout = AvecFicheAdherent([this] { Controle<QAction>(u"MenuAjouterAdherent"_s)->trigger(); },
                                         [](TFicheAdherent &f) {
                                             Remplacer(f, u"EditNom"_s, u"Etxe"_s);
                                             Remplacer(f, u"EditPrenom"_s, u"Maddi"_s);
                                             ::Controle<QCheckBox>(f, u"CheckLicenceCompet"_s)->click();
                                         },
                                         true);
    ASSERT_TRUE(ajout);
    // Empty surname and first name with sex "M", even though the cancelled sheet before it had a
    // surname typed in: each add starts from a reset member.
    EXPECT_EQ(*ajout, (TFicheVue{u""_s, u""_s, u"M"_s}));
    ASSERT_EQ(Exercice.Adherents().NbAdherents(), 5);
    // The new member is appended at season index 4, while its row takes its sorted place second in
    // the list.
    const TAdherent *etxe = Exercice.Adherents().GetAdherent(4);
    EXPECT_EQ(etxe->Nom(), u"Etxe"_s);
    EXPECT_TRUE(etxe->LicenceCompet());
    EXPECT_EQ(Colonne(Adherents(), 0), (QStringList{u"Arrieta"_s, u"Etxe"_s, u"martin"_s, u"Martin"_s, u"Zubiri"_s}));
    EXPECT_EQ(Historique(), QStringList{u"Ajout de l'adhérent \"Etxe Maddi\""_s});
    EXPECT_EQ(Exercice.Agenda().GetLigne(0)->Utilisateur(), u"secretaire"_s);
    // One more competition licence: 5 members, Compétition going from 1 to 2.
    EXPECT_EQ(Infos(u"LabelInfosAdherents"_s), u"Nb adhérents : 5 - Loisir : 2 - Compétition : 2 - Dirigeant : 1"_s);
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(PageBDD, EditionDUnAdherentParEntreeDoubleClicEtMenu)
{
    Remplir();
    Montrer();
    Selectionner(Adherents(), u"Martin"_s);
    // Return on the selected row opens the sheet on that member.
    const auto martin = AvecFicheAdherent([this] { QTest::keyClick(Adherents(), Qt::Key_Return); },
                                          [](TFicheAdherent &f) {
                                              Remplacer(f, u"EditNom"_s, u"Ametzaga"_s);
                                              ::Controle<QCheckBox>(f, u"CheckLicenceDirigeant"_s)->click();
                                          },
                                          true);
    ASSERT_TRUE(martin);
    EXPECT_EQ(*martin, (TFicheVue{u"Martin"_s, u"Éloi"_s, u"M"_s}));
    // Edited in place: season index 2 is still the third seed, and only the row moves in the
    // sorted list.
    EXPECT_EQ(Exercice.Adherents().GetAdherent(2)->Nom(), u"Ametzaga"_s);
    // The row is rewritten and takes its place in the order.
    EXPECT_EQ(Colonne(Adherents(), 0), (QStringList{u"Ametzaga"_s, u"Arrieta"_s, u"martin"_s, u"Zubiri"_s}));
    // Checking the official licence on a member with no licence turns the row's category from
    // Loisir to Dirigeant.
    EXPECT_EQ(Adherents()->topLevelItem(0)->text(2), u"Dirigeant"_s);
    EXPECT_EQ(Historique(), QStringList{u"Modification de l'adhérent \"Ametzaga Éloi\""_s});

    // A double click edits the row clicked; an OK with nothing changed is journalled all the same.
    QTreeWidgetItem *arrieta = Adherents()->topLevelItem(1);
    const QPoint centre = Adherents()->visualItemRect(arrieta).center();
    // A single click selects the row first; the double click then lands on the same point.
    QTest::mouseClick(Adherents()->viewport(), Qt::LeftButton, {}, centre);
    const auto vue =
        AvecFicheAdherent([&] { QTest::mouseDClick(Adherents()->viewport(), Qt::LeftButton, {}, centre); }, {}, true);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->Nom, u"Arrieta"_s);
    EXPECT_EQ(Historique().size(), 2);
    EXPECT_EQ(Historique().last(), u"Modification de l'adhérent \"Arrieta Peio\""_s);

    // Annuler: no entry.
    EXPECT_TRUE(AvecFicheAdherent([this] { Controle<QAction>(u"MenuEditerAdherent"_s)->trigger(); }, {}, false));
    EXPECT_EQ(Historique().size(), 2);
    // After the first edit, Loisir goes from 2 to 1 and Dirigeant from 1 to 2; the unchanged OK
    // moved no count.
    EXPECT_EQ(Infos(u"LabelInfosAdherents"_s), u"Nb adhérents : 4 - Loisir : 1 - Compétition : 1 - Dirigeant : 2"_s);
}

TEST_F(PageBDD, SuppressionDUnAdherentConfirmee)
{
    Remplir();
    // Arrieta's licence fee is posted in the accounts.
    auto compte = std::make_unique<TCompte>(&Exercice.Comptabilite());
    compte->SetNumero(u"706"_s);
    TCompte *licences = compte.get();
    Exercice.Comptabilite().AjouterCompteProduit(std::move(compte));
    auto ligne = std::make_unique<TLigneEcriture>(licences);
    ligne->SetLibelle(u"Licence de Arrieta Peio"_s);
    ligne->MarquerAutomatique(true);
    licences->AjouterEcriture(std::move(ligne));
    TAdherent *arrieta = Exercice.Adherents().GetAdherent(1);
    arrieta->SetLicenceEnregistree(true);
    arrieta->SetCompteLicence(u"706"_s);
    Montrer();
    Selectionner(Adherents(), u"Arrieta"_s);
    // The recorder gives this answer to the confirmation; No must leave the member, the posted
    // entry and the history untouched.
    Messages.Repondre(Mb::IdNo);
    QTest::keyClick(Adherents(), Qt::Key_Delete);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, ConfirmationAdherent);
    EXPECT_EQ(Messages.Messages()[0].Titre, u"Confirmation"_s);
    EXPECT_EQ(Messages.Messages()[0].Options, Mb::Confirmation);
    EXPECT_EQ(Exercice.Adherents().NbAdherents(), 4);
    EXPECT_EQ(licences->NbEcritures(), 1);
    EXPECT_TRUE(Historique().isEmpty());

    // Yes on the second request: the member and its automatic licence entry are both removed, and
    // a second message is recorded.
    Messages.Repondre(Mb::IdYes);
    Controle<QPushButton>(u"BoutonSupprimerAdherent"_s)->click();
    EXPECT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Exercice.Adherents().NbAdherents(), 3);
    EXPECT_EQ(Exercice.Adherents().IndiceAdherentParNom(u"Arrieta"_s, u"Peio"_s), -1);
    EXPECT_EQ(licences->NbEcritures(), 0);
    EXPECT_EQ(Colonne(Adherents(), 0), (QStringList{u"martin"_s, u"Martin"_s, u"Zubiri"_s}));
    EXPECT_EQ(Historique(), QStringList{u"Suppression de l'adhérent \"Arrieta Peio\""_s});
    // The removed row takes the selection with it, so delete is disabled again.
    EXPECT_FALSE(Controle<QPushButton>(u"BoutonSupprimerAdherent"_s)->isEnabled());
    // The only competition-only member is gone: Compétition goes from 1 to 0 and Loisir stays at
    // 2.
    EXPECT_EQ(Infos(u"LabelInfosAdherents"_s), u"Nb adhérents : 3 - Loisir : 2 - Compétition : 0 - Dirigeant : 1"_s);
}

TEST_F(PageBDD, CorrespondantsAjoutEditionSuppression)
{
    Remplir();
    Montrer();
    // Index 1 is the contacts tab.
    Controle<QTabWidget>(u"PageControl"_s)->setCurrentIndex(1);
    // Added through the contact sheet, cancelled first.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok" : "Annuler");
        QuandVisible<TFicheCorrespondant>([this, ok](TFicheCorrespondant &f) {
            // A new contact of the season's list, not in it yet.
            EXPECT_EQ(f.Correspondant()->Correspondants(), &Exercice.Correspondants());
            EXPECT_EQ(Exercice.Correspondants().IndiceCorrespondant(f.Correspondant()), -1);
            auto *nom = f.findChild<QLineEdit *>(u"EditNom"_s);
            Frapper(nom, u"Bodyboard Club"_s);
            f.findChild<QComboBox *>(u"ComboBoxSpecialite"_s)->setCurrentIndex(0);
            f.findChild<QPushButton *>(ok ? u"BoutonOk"_s : u"BoutonAnnuler"_s)->click();
        });
        Controle<QPushButton>(u"BoutonAjouterCorrespondant"_s)->click();
    }
    ASSERT_EQ(Exercice.Correspondants().NbCorrespondants(), 4);
    const TCorrespondant *ajoute = Exercice.Correspondants().GetCorrespondant(3);
    EXPECT_EQ(ajoute->Nom(), u"Bodyboard Club"_s);
    // The combo's first entry is the specialty Remplir registered.
    EXPECT_EQ(ajoute->Specialite(), u"Plage"_s);
    EXPECT_EQ(Colonne(Correspondants(), 0),
              (QStringList{u"Aéro-club"_s, u"Bodyboard Club"_s, u"Mairie"_s, u"Océan Shop"_s}));
    EXPECT_EQ(Infos(u"LabelInfosCorrespondants"_s), u"Nb correspondants : 4"_s);

    // Edited on Enter: the row follows the new name.
    Selectionner(Correspondants(), u"Mairie"_s);
    QuandVisible<TFicheCorrespondant>([](TFicheCorrespondant &f) {
        EXPECT_EQ(f.Correspondant()->Nom(), u"Mairie"_s);
        auto *nom = f.findChild<QLineEdit *>(u"EditNom"_s);
        // Cleared, then typed: the new name is entirely replaced.
        nom->clear();
        Frapper(nom, u"Zone de baignade"_s);
        f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
    });
    QTest::keyClick(Correspondants(), Qt::Key_Return);
    EXPECT_EQ(Colonne(Correspondants(), 0),
              (QStringList{u"Aéro-club"_s, u"Bodyboard Club"_s, u"Océan Shop"_s, u"Zone de baignade"_s}));

    // Deleted after a Yes.
    Selectionner(Correspondants(), u"Océan Shop"_s);
    Messages.Repondre(Mb::IdYes);
    // The menu action takes the same path as the button: confirmation, then removal once the
    // recorder answers Yes.
    Controle<QAction>(u"MenuSupprimerCorrespondant"_s)->trigger();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, ConfirmationCorrespondant);
    EXPECT_EQ(Messages.Messages()[0].Options, Mb::Confirmation);
    EXPECT_EQ(Exercice.Correspondants().IndiceCorrespondantParNom(u"Océan Shop"_s), -1);
    EXPECT_EQ(Colonne(Correspondants(), 0), (QStringList{u"Aéro-club"_s, u"Bodyboard Club"_s, u"Zone de baignade"_s}));
    EXPECT_EQ(Infos(u"LabelInfosCorrespondants"_s), u"Nb correspondants : 3"_s);
    EXPECT_FALSE(Controle<QPushButton>(u"BoutonEditerCorrespondant"_s)->isEnabled());

    // Three entries only: the cancelled add made none.
    EXPECT_EQ(Historique(), (QStringList{u"Ajout du correspondant \"Bodyboard Club\""_s,
                                         u"Modification du correspondant \"Zone de baignade\""_s,
                                         u"Suppression du correspondant \"Océan Shop\""_s}));
}

TEST_F(PageBDD, RequeteSurLesAdherents)
{
    Remplir();
    Montrer();
    // Watches the print preview window; the guard closes it as soon as it shows.
    TOuvertureGuettee apercu(*Fenetres.FicheImpressionAdherents);
    // Cancelled criteria open no preview.
    QuandVisible<TFicheCriteresRequete>(
        [](TFicheCriteresRequete &f) { f.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click(); });
    // Annuler on the criteria sheet stops the query before any preview.
    Controle<QPushButton>(u"BoutonRequete"_s)->click();
    EXPECT_EQ(apercu.NbOuvertures(), 0);

    QuandVisible<TFicheCriteresRequete>([](TFicheCriteresRequete &f) {
        f.findChild<QRadioButton *>(u"RadioButtonCategorie"_s)->click();
        // Selecting by category and picking an entry of the combo decides the description checked
        // below.
        f.findChild<QComboBox *>(u"ComboBoxCategorie"_s)->setCurrentIndex(4);
        f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
    });
    Controle<QPushButton>(u"BoutonRequete"_s)->click();
    EXPECT_EQ(apercu.NbOuvertures(), 1);
    // The preview is handed the season's member list and the criteria object held by the criteria
    // sheet itself, compared by address.
    EXPECT_EQ(Fenetres.FicheImpressionAdherents->Adherents(), &Exercice.Adherents());
    ASSERT_EQ(Fenetres.FicheImpressionAdherents->Criteres(), &Fenetres.FicheCriteresRequete->Criteres());
    EXPECT_EQ(Fenetres.FicheImpressionAdherents->Criteres()->Description, u"Les adhérents de catégorie 'Cadet'"_s);
    // The preview journals its own print runs; the query makes no entry.
    EXPECT_TRUE(Historique().isEmpty());
}

// The main window hands its page its own windows (each built at its first use), on the one document.
TEST(PageBDDDeLaFenetrePrincipale, OuvreLesFenetresDuProgramme)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    // Clock with no user name; this test checks no history user.
    THorlogeFixe horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0)};
    TMain main;
    // Pages()[1] is taken as the members page; the lookup of its add-contact button checks that
    // guess before any click.
    TSousVue *page = main.Pages()[1];
    ASSERT_NE(page->findChild<QPushButton *>(u"BoutonAjouterCorrespondant"_s), nullptr);
    int vues = 0;
    QuandVisible<TFicheCorrespondant>([&](TFicheCorrespondant &f) {
        ++vues;
        // The shown sheet must be the very one held by the main window's window set.
        EXPECT_EQ(&f, main.Fenetres().FicheCorrespondant);
        EXPECT_EQ(f.Correspondant()->Correspondants(), &main.Exercice()->Correspondants());
        // Rejecting inside the callback closes the modal sheet so the click returns.
        f.reject();
    });
    page->findChild<QPushButton *>(u"BoutonAjouterCorrespondant"_s)->click();
    QuandVisible<TFicheCriteresRequete>([&](TFicheCriteresRequete &f) {
        ++vues;
        EXPECT_EQ(&f, main.Fenetres().FicheCriteresRequete);
        f.reject();
    });
    page->findChild<QPushButton *>(u"BoutonRequete"_s)->click();

    // A member added through the program's own member sheet joins the season with its entry.
    QuandVisible<TFicheAdherent>([&](TFicheAdherent &f) {
        ++vues;
        EXPECT_EQ(&f, main.Fenetres().FicheAdherent);
        // setText fills the fields directly, without typing keys.
        f.findChild<QLineEdit *>(u"EditNom"_s)->setText(u"Lasserre"_s);
        f.findChild<QLineEdit *>(u"EditPrenom"_s)->setText(u"Eneko"_s);
        f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
    });
    page->findChild<QPushButton *>(u"BoutonAjouterAdherent"_s)->click();
    // Three sheets, each opened once, through three different commands.
    EXPECT_EQ(vues, 3);
    // The main window's season starts empty, so the added member is the only one, at index 0.
    ASSERT_EQ(main.Exercice()->Adherents().NbAdherents(), 1);
    EXPECT_EQ(main.Exercice()->Adherents().GetAdherent(0)->Nom(), u"Lasserre"_s);
    const TAgenda &agenda = main.Exercice()->Agenda();
    // The entry is looked for last in the agenda, since other entries may come before it.
    EXPECT_EQ(agenda.GetLigne(agenda.NbLignes() - 1)->Intitule(), u"Ajout de l'adhérent \"Lasserre Eneko\""_s);
}

} // namespace
