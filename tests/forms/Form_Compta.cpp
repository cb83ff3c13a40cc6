// The accounting page: its two lists and totals, and the add, change and delete commands with
// their confirmations and history entries.

#include "forms/accounting/Form_Compta.h"
#include "BancCompta.h"
#include "app/MainFrame.h"

#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both texts must match the page's wording exactly, including the "\n\r" order in the warning.
const QString ConfirmerSuppression = u"Etes vous sûr de vouloir supprimer le compte ?"_s;
const QString AvertirSuppression =
    u"ATTENTION ! Ce compte contient des lignes d'écriture créées par des enregistrements automatiques !\n\r"
    "En le supprimant, ces lignes seront inaccessibles par les objets qui ont fait ces enregistrements.\n\r"
    "Etes vous sûr de vouloir continuer ?"_s;

class PageCompta : public ::testing::Test {
protected:
    PageCompta()
    {
        // The bench already holds 606 Achats and 706 Cotisations with a 120 total. This adds a
        // second charge account that has no lines.
        Banc.AjouterCompte(false, u"615"_s, u"Entretien"_s);
        // A 12.5 line on 606 gives the "12.50" in its row and in the charges total.
        TBancCompta::AjouterLigne(*Banc.Charge, u"Wax"_s, 12.5, EncoderDate(2026, 9, 1));
        Page.SetExercice(&Banc.Exercice);
        Page.RafraichirVue();
        Page.resize(640, 420);
        Page.show();
    }

    // Runs the page's `commande`, acting in the account sheet it opens.
    void AvecFicheCompte(const std::function<void()> &commande, const std::function<void(TFicheCompte &)> &agir)
    {
        // `agir` is copied into the lambda, so it outlives this call. If `agir` leaves the sheet
        // open, it is closed with the cancel result, so an action that only types text acts as a
        // cancel.
        QuandVisible<TFicheCompte>([agir](TFicheCompte &f) {
            agir(f);
            if (f.isVisible())
                f.done(TFicheModale::ResultatAnnuler);
        });
        // The command runs after the handler is in place, because the handler must already be set
        // when the sheet opens.
        commande();
    }

    TBancCompta Banc;
    // Declared after Banc, so Banc.FicheCompte exists when Page is built.
    TFicheCompta Page{Banc.FicheCompte};
};

TEST_F(PageCompta, MontreLesComptesDansLOrdreAvecLeursTotaux)
{
    // Rows read "number|title|total", sorted by account number. The 12.50 charges total is 12.5 on
    // 606 plus 0 on 615.
    EXPECT_EQ(Lignes(Page, u"ListViewCharges"_s), (QStringList{u"606|Achats|12.50"_s, u"615|Entretien|0.00"_s}));
    EXPECT_EQ(Lignes(Page, u"ListViewProduits"_s), QStringList{u"706|Cotisations|120.00"_s});
    EXPECT_EQ(Texte(Page, u"EditTotalCharges"_s), u"12.50"_s);
    EXPECT_EQ(Texte(Page, u"EditTotalProduits"_s), u"120.00"_s);
    // The products list gets its widths when the page is shown.
    auto *produits = Controle<QTreeWidget>(Page, u"ListViewProduits"_s);
    EXPECT_EQ(produits->columnWidth(1), 200);

    // Without a selection, Supprimer and Editer are off and the keys do nothing.
    EXPECT_FALSE(Controle<QPushButton>(Page, u"BoutonSupprimerCompteCharge"_s)->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>(Page, u"BoutonEditerCompteCharge"_s)->isEnabled());
    auto *charges = Controle<QTreeWidget>(Page, u"ListViewCharges"_s);
    // With nothing selected, neither key raises a message or deletes an account.
    QTest::keyClick(charges, Qt::Key_Delete);
    QTest::keyClick(charges, Qt::Key_Return);
    EXPECT_TRUE(Banc.Messages.Messages().empty());
    EXPECT_EQ(Banc.Compta().NbComptesCharges(), 2);
    Selectionner(Page, u"ListViewCharges"_s, 1);
    EXPECT_TRUE(Controle<QPushButton>(Page, u"BoutonEditerCompteCharge"_s)->isEnabled());

    // Shown again, the page brings totals changed elsewhere up to date.
    Page.hide();
    // The trailing `true` marks this as one of the automatic lines that the deletion warning is
    // about. It brings 706 from 120 to 150.
    TBancCompta::AjouterLigne(*Banc.Produit, u"Licence de Martin Paul"_s, 30, 0, true);
    // Both widths are changed while the page is hidden. On the next show, column 0 is set back to
    // 70 and column 1 keeps its 150.
    produits->setColumnWidth(0, 0);
    produits->setColumnWidth(1, 150);
    Page.show();
    EXPECT_EQ(Lignes(Page, u"ListViewProduits"_s), QStringList{u"706|Cotisations|150.00"_s});
    EXPECT_EQ(Texte(Page, u"EditTotalProduits"_s), u"150.00"_s);
    EXPECT_EQ(produits->columnWidth(0), 70);
    EXPECT_EQ(produits->columnWidth(1), 150);
}

TEST_F(PageCompta, AjouterUnCompte)
{
    // The number is typed but Ok is never clicked, so the helper cancels. As a result nothing is
    // added and no history entry is made.
    AvecFicheCompte([this] { Page.BoutonAjouterCompteChargeClick(); },
                    [](TFicheCompte &f) { Saisir(f, u"EditNumero"_s, u"622"_s); });
    EXPECT_EQ(Banc.Compta().NbComptesCharges(), 2);
    EXPECT_TRUE(Banc.Historique().isEmpty());

    // This clicks the product button itself, while the charges case above calls the slot directly.
    AvecFicheCompte([this] { Cliquer(Page, u"BoutonAjouterCompteProduit"_s); },
                    [](TFicheCompte &f) {
                        Saisir(f, u"EditNumero"_s, u"708"_s);
                        Saisir(f, u"EditIntitule"_s, u"Stages"_s);
                        Cliquer(f, u"BoutonOk"_s);
                    });
    // The new account is second among products, sorted after 706.
    ASSERT_EQ(Banc.Compta().NbComptesProduits(), 2);
    EXPECT_EQ(Banc.Compta().GetCompteProduit(1)->Numero(), u"708"_s);
    EXPECT_EQ(Lignes(Page, u"ListViewProduits"_s), (QStringList{u"706|Cotisations|120.00"_s, u"708|Stages|0.00"_s}));
    EXPECT_EQ(Banc.Historique(), QStringList{u"Ajout du compte produit \"708\""_s});
}

TEST_F(PageCompta, SupprimerUnCompteDemandeConfirmation)
{
    // The automatic line on 706 makes deleting that account ask a second, warning question.
    TBancCompta::AjouterLigne(*Banc.Produit, u"Licence de Martin Paul"_s, 30, 0, true);
    const struct {
        const char *cas;
        int cote; // 0 charges, 1 products
        std::vector<int> reponses;
        std::vector<QString> questions;
        bool supprime;
    } cas[] = {
        {"No", 0, {Mb::IdNo}, {ConfirmerSuppression}, false},
        {"automatic lines, Yes then No", 1, {Mb::IdYes, Mb::IdNo}, {ConfirmerSuppression, AvertirSuppression}, false},
        {"automatic lines, Yes twice", 1, {Mb::IdYes, Mb::IdYes}, {ConfirmerSuppression, AvertirSuppression}, true},
        {"no automatic line, Yes", 0, {Mb::IdYes}, {ConfirmerSuppression}, true},
    };
    // The cases share state and run in order. 606 survives a No, 706 survives Yes then No, 706 is
    // then deleted after two Yes answers, and finally 606, which has no automatic lines, goes
    // after a single Yes. Each case acts on row 0 of its own list.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // Clearing the recorded messages lets Textes hold only this case's questions.
        Banc.Messages.Effacer();
        for (int r : c.reponses)
            Banc.Messages.Repondre(r);
        const QString liste = c.cote == 0 ? u"ListViewCharges"_s : u"ListViewProduits"_s;
        const int avant = c.cote == 0 ? Banc.Compta().NbComptesCharges() : Banc.Compta().NbComptesProduits();
        const QStringList historique = Banc.Historique();
        Selectionner(Page, liste, 0);
        QTest::keyClick(Controle<QTreeWidget>(Page, liste), Qt::Key_Delete);
        EXPECT_EQ(Banc.Messages.Textes(), c.questions);
        const int apres = c.cote == 0 ? Banc.Compta().NbComptesCharges() : Banc.Compta().NbComptesProduits();
        EXPECT_EQ(apres, avant - (c.supprime ? 1 : 0));
        // The list's row count must follow the account count after each case.
        EXPECT_EQ(Lignes(Page, liste).size(), apres);
        EXPECT_EQ(Banc.Historique().size(), historique.size() + (c.supprime ? 1 : 0));
    }
    // The product entry comes first because the third case deletes 706 before the fourth deletes
    // 606.
    EXPECT_EQ(Banc.Historique(),
              (QStringList{u"Suppression du compte produit \"706\""_s, u"Suppression du compte charge \"606\""_s}));
    EXPECT_EQ(Lignes(Page, u"ListViewCharges"_s), QStringList{u"615|Entretien|0.00"_s});
    // Both totals drop to zero: 615 has no lines, and no product account is left.
    EXPECT_EQ(Texte(Page, u"EditTotalCharges"_s), u"0.00"_s);
    EXPECT_EQ(Texte(Page, u"EditTotalProduits"_s), u"0.00"_s);
    // With the product list empty, no row can be selected, so its Supprimer button stays off.
    EXPECT_FALSE(Controle<QPushButton>(Page, u"BoutonSupprimerCompteProduit"_s)->isEnabled());
}

// After a delete no row stays selected, so a second Delete asks about nothing.
TEST_F(PageCompta, ApresUneSuppressionAucuneLigneNEstChoisie)
{
    auto *charges = Controle<QTreeWidget>(Page, u"ListViewCharges"_s);
    ASSERT_EQ(Lignes(Page, u"ListViewCharges"_s).size(), 2);
    Selectionner(Page, u"ListViewCharges"_s, 0);
    Banc.Messages.Repondre(Mb::IdYes);
    QTest::keyClick(charges, Qt::Key_Delete);
    EXPECT_EQ(Banc.Compta().NbComptesCharges(), 1);
    // The deletion leaves no row selected, which turns Supprimer off.
    EXPECT_TRUE(charges->selectedItems().isEmpty());
    EXPECT_FALSE(Controle<QPushButton>(Page, u"BoutonSupprimerCompteCharge"_s)->isEnabled());

    Banc.Messages.Effacer();
    // A second Delete then raises no question and deletes nothing.
    QTest::keyClick(charges, Qt::Key_Delete);
    EXPECT_TRUE(Banc.Messages.Textes().empty());
    EXPECT_EQ(Banc.Compta().NbComptesCharges(), 1);
}

TEST_F(PageCompta, ModifierUnCompte)
{
    Selectionner(Page, u"ListViewCharges"_s, 0);
    // Return on the selected row opens the sheet. Since Ok is never clicked, the number stays 606
    // and no history entry is made.
    AvecFicheCompte([this] { QTest::keyClick(Controle<QTreeWidget>(Page, u"ListViewCharges"_s), Qt::Key_Return); },
                    [](TFicheCompte &f) { Saisir(f, u"EditNumero"_s, u"601"_s); });
    EXPECT_EQ(Banc.Charge->Numero(), u"606"_s);
    EXPECT_TRUE(Banc.Historique().isEmpty());

    AvecFicheCompte([this] { Cliquer(Page, u"BoutonEditerCompteCharge"_s); },
                    [](TFicheCompte &f) {
                        Saisir(f, u"EditNumero"_s, u"601"_s);
                        Cliquer(f, u"BoutonOk"_s);
                    });
    EXPECT_EQ(Banc.Charge->Numero(), u"601"_s);
    EXPECT_EQ(Lignes(Page, u"ListViewCharges"_s), (QStringList{u"601|Achats|12.50"_s, u"615|Entretien|0.00"_s}));
    EXPECT_EQ(Banc.Historique(), QStringList{u"Modification du compte charge \"601\""_s});

    // Every Ok makes its entry, changed or not.
    AvecFicheCompte([this] { Cliquer(Page, u"BoutonEditerCompteCharge"_s); },
                    [](TFicheCompte &f) { Cliquer(f, u"BoutonOk"_s); });
    // The unchanged Ok still adds a second entry.
    EXPECT_EQ(Banc.Historique().size(), 2);

    // A line changed in the account shows in its row and in the page's total.
    AvecFicheCompte([this] { Cliquer(Page, u"BoutonEditerCompteCharge"_s); },
                    [](TFicheCompte &f) {
                        // The entry-sheet handler is registered before Editer opens that sheet.
                        // Changing the amount from 12.5 to 20 gives 20.00 in the row and in the
                        // charges total, while products stay at 120.
                        Selectionner(f, u"ListViewEcritures"_s, 0);
                        QuandVisible<TFicheEcriture>([](TFicheEcriture &e) {
                            Saisir(e, u"EditMontant"_s, u"20"_s);
                            Cliquer(e, u"BoutonOk"_s);
                        });
                        Cliquer(f, u"BoutonEditer"_s);
                        Cliquer(f, u"BoutonOk"_s);
                    });
    EXPECT_EQ(Lignes(Page, u"ListViewCharges"_s), (QStringList{u"601|Achats|20.00"_s, u"615|Entretien|0.00"_s}));
    EXPECT_EQ(Texte(Page, u"EditTotalCharges"_s), u"20.00"_s);
    EXPECT_EQ(Texte(Page, u"EditTotalProduits"_s), u"120.00"_s);

    // And so does a line of a product account added there.
    Selectionner(Page, u"ListViewProduits"_s, 0);
    AvecFicheCompte([this] { Cliquer(Page, u"BoutonEditerCompteProduit"_s); },
                    [](TFicheCompte &f) {
                        QuandVisible<TFicheEcriture>([](TFicheEcriture &e) {
                            Saisir(e, u"EditLibelle"_s, u"Subvention"_s);
                            Saisir(e, u"EditMontant"_s, u"500"_s);
                            Cliquer(e, u"BoutonOk"_s);
                        });
                        Cliquer(f, u"BoutonAjouter"_s);
                        Cliquer(f, u"BoutonOk"_s);
                    });
    EXPECT_EQ(Lignes(Page, u"ListViewProduits"_s), QStringList{u"706|Cotisations|620.00"_s});
    EXPECT_EQ(Texte(Page, u"EditTotalProduits"_s), u"620.00"_s);
    EXPECT_EQ(Texte(Page, u"EditTotalCharges"_s), u"20.00"_s);
}

} // namespace

namespace {

TEST(MainPageCompta, LaPageEditeSesComptesDansLaFicheDeLaFenetrePrincipale)
{
    // Settings and the message recorder are declared before `main`, so they outlive it.
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    auto *page = main.findChild<TFicheCompta *>(u"FicheCompta"_s);
    ASSERT_NE(page, nullptr);
    bool vu = false;
    // `vu` stays false unless the sheet that appears is the main window's own FicheCompte.
    QuandVisible<TFicheCompte>([&](TFicheCompte &f) {
        vu = &f == main.Fenetres().FicheCompte;
        Saisir(f, u"EditNumero"_s, u"606"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    page->BoutonAjouterCompteChargeClick();
    EXPECT_TRUE(vu);
    // Exactly one charge account is expected after this single addition.
    ASSERT_EQ(main.Exercice()->Comptabilite().NbComptesCharges(), 1);
    const TAgenda &agenda = main.Exercice()->Agenda();
    // The newest entry is the agenda's last line.
    EXPECT_EQ(agenda.GetLigne(agenda.NbLignes() - 1)->Intitule(), u"Ajout du compte charge \"606\""_s);
}

} // namespace
