// The movements and bank deposits dialogs: their choice lists, when Edition can be used, the
// parameters they hand the accounting preview, and the main window's commands that open them.

#include "BancCompta.h"
#include "app/MainFrame.h"
#include "forms/accounting/Form_DepotsBancaires.h"
#include "forms/accounting/Form_MouvementsCompta.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Collects the ComboCompte item texts in list order; the `combo &&` test in the loop makes a
// dialog with no such control answer an empty list.
QStringList Items(const QWidget &fiche)
{
    QStringList items;
    auto *combo = Controle<QComboBox>(fiche, u"ComboCompte"_s);
    for (int i = 0; combo && i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// There is no null check here, so the dialog must have a BoutonEdition control. Its enabled state
// is what the tests read as whether the inputs allow a report.
bool EditionPossible(const QWidget &fiche)
{
    return Controle<QPushButton>(fiche, u"BoutonEdition"_s)->isEnabled();
}

// Shows the dialog, runs `agir` in it and closes it with Fermer.
template <class T> void Ouvrir(T &fiche, TComptabilite *compta, const std::function<void(T &)> &agir)
{
    // The accounts are handed over before ShowModal, so the dialog is shown over them.
    fiche.SetComptabilite(compta);
    // The callback is registered first so that it is already in place when ShowModal shows the
    // dialog.
    QuandVisible<T>([agir](T &f) {
        agir(f);
        // If `agir` has already closed the dialog, Fermer is not clicked a second time.
        if (f.isVisible())
            Cliquer(f, u"BoutonFermer"_s);
    });
    // Every test closes through Fermer, so this also checks that Fermer ends the dialog with
    // ResultatOk.
    EXPECT_EQ(fiche.ShowModal(), TFicheModale::ResultatOk);
}

// Clicks Edition and answers what the preview was given: its history text tells the accounts
// and the period.
QString Edition(QWidget &fiche, int typeAttendu)
{
    QString texte;
    // The preview is caught as it appears. Its type and history text are read, and it is then
    // rejected so that control goes back to the dialog without printing.
    QuandVisible<TFicheImpressionCompta>([&](TFicheImpressionCompta &apercu) {
        EXPECT_EQ(apercu.TypeEdition(), typeAttendu);
        texte = apercu.TexteHistorique();
        apercu.reject();
    });
    // If no preview appears, `texte` stays empty and the caller's comparison fails.
    Cliquer(fiche, u"BoutonEdition"_s);
    return texte;
}

class RapportsCompta : public ::testing::Test {
protected:
    // Adds an extra account 708 with an empty label; the lists show it without any " - label"
    // part.
    RapportsCompta() { Banc.AjouterCompte(true, u"708"_s, QString()); }

    TBancCompta Banc;
    // Both dialogs hand their parameters to the same preview, Banc.Apercu.
    TFicheMouvementsCompta Mouvements{Banc.Apercu};
    TFicheDepotsBancaires Depots{Banc.Apercu};
};

TEST_F(RapportsCompta, Mouvements)
{
    // With no accounts at all, only the three fixed "Tous les comptes" items are offered.
    TComptabilite vide;
    Ouvrir<TFicheMouvementsCompta>(Mouvements, &vide, [](TFicheMouvementsCompta &f) {
        EXPECT_EQ(Items(f),
                  (QStringList{u"Tous les comptes"_s, u"Tous les comptes charge"_s, u"Tous les comptes produit"_s}));
    });
    // With the bench's accounts, the fixed items come first and are followed by each account as
    // "number - label (kind)".
    Ouvrir<TFicheMouvementsCompta>(Mouvements, &Banc.Compta(), [](TFicheMouvementsCompta &f) {
        EXPECT_EQ(Items(f),
                  (QStringList{u"Tous les comptes"_s, u"Tous les comptes charge"_s, u"Tous les comptes produit"_s,
                               u"606 - Achats (charge)"_s, u"706 - Cotisations (produit)"_s, u"708 (produit)"_s}));
        EXPECT_EQ(Controle<QComboBox>(f, u"ComboCompte"_s)->currentIndex(), 0);
        // Edition stays disabled with no dates, with only a start date, and with an end date that
        // is no real day.
        EXPECT_FALSE(EditionPossible(f));
        Saisir(f, u"EditDebutMvt"_s, u"01/09/2026"_s);
        EXPECT_FALSE(EditionPossible(f));
        Saisir(f, u"EditFinmvt"_s, u"31/09/2026"_s); // no such day
        EXPECT_FALSE(EditionPossible(f));
        Saisir(f, u"EditFinmvt"_s, u"30/09/2026"_s);
        EXPECT_TRUE(EditionPossible(f));
        // Every history text ends with this period, after the part naming the account choice.
        const QString periode = u" entre le 01/09/2026 et le 30/09/2026"_s;
        const struct {
            int item;
            QString texte;
        } cas[] = {
            {0, u" de tous les comptes"_s + periode},
            {1, u" de tous les comptes charge"_s + periode},
            {2, u" de tous les comptes produit"_s + periode},
            {3, u" du compte 606"_s + periode},
            {5, u" du compte 708"_s + periode},
        };
        for (const auto &c : cas) {
            SCOPED_TRACE(c.item);
            Controle<QComboBox>(f, u"ComboCompte"_s)->setCurrentIndex(c.item);
            EXPECT_EQ(Edition(f, TFicheImpressionCompta::EditionMouvements), c.texte);
            // The dialog stays open after each Edition, so the items can be tried one after
            // another.
            EXPECT_TRUE(f.isVisible());
        }
        // Item 4 is left selected so that the next opening can show the list going back to its
        // first item.
        Controle<QComboBox>(f, u"ComboCompte"_s)->setCurrentIndex(4);
    });
    // Opened again: the dates stay, the list starts at its first item.
    Ouvrir<TFicheMouvementsCompta>(Mouvements, &Banc.Compta(), [](TFicheMouvementsCompta &f) {
        EXPECT_EQ(Texte(f, u"EditDebutMvt"_s), u"01/09/2026"_s);
        EXPECT_EQ(Controle<QComboBox>(f, u"ComboCompte"_s)->currentIndex(), 0);
        EXPECT_TRUE(EditionPossible(f));
    });
}

TEST_F(RapportsCompta, DepotsBancaires)
{
    Ouvrir<TFicheDepotsBancaires>(Depots, &Banc.Compta(), [](TFicheDepotsBancaires &f) {
        // The deposits list offers only income accounts, headed by "Tous les comptes produit", and
        // without any "(produit)" suffix.
        EXPECT_EQ(Items(f), (QStringList{u"Tous les comptes produit"_s, u"706 - Cotisations"_s, u"708"_s}));
        // Today, as the clock says.
        EXPECT_EQ(Texte(f, u"EditDateEdition"_s), u"15/09/2026"_s);
        Saisir(f, u"EditDebutPeriode"_s, u"01/09/2026"_s);
        Saisir(f, u"EditFinPeriode"_s, u"30/09/2026"_s);
        EXPECT_TRUE(EditionPossible(f));
        // An empty edition date disables Edition even though the period is valid.
        Saisir(f, u"EditDateEdition"_s, QString());
        EXPECT_FALSE(EditionPossible(f));
        Saisir(f, u"EditDateEdition"_s, u"01/10/2026"_s);
        // The edition date and the deposit number set here are checked again at the next opening.
        Saisir(f, u"EditNumeroDepot"_s, u"D-12"_s);
        Controle<QComboBox>(f, u"ComboCompte"_s)->setCurrentIndex(1);
        EXPECT_EQ(Edition(f, TFicheImpressionCompta::EditionDepotsBancaires),
                  u" du compte 706 entre le 01/09/2026 et le 30/09/2026"_s);
    });
    Ouvrir<TFicheDepotsBancaires>(Depots, &Banc.Compta(), [](TFicheDepotsBancaires &f) {
        EXPECT_EQ(Texte(f, u"EditDateEdition"_s), u"01/10/2026"_s);
        EXPECT_EQ(Texte(f, u"EditNumeroDepot"_s), u"D-12"_s);
        // With the list back at its first item, the history names all income accounts, worded
        // "produits".
        EXPECT_EQ(Edition(f, TFicheImpressionCompta::EditionDepotsBancaires),
                  u" de tous les comptes produits entre le 01/09/2026 et le 30/09/2026"_s);
    });
}

TEST(MainRapportsCompta, LesCommandesOuvrentLesDialoguesSurLaComptabiliteDuDocument)
{
    // Temporary settings and a message recorder are set up around the whole main window.
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    const struct {
        QString commande;
        QWidget *fiche;
    } cas[] = {
        {u"MenuMouvementsCompta"_s, main.Fenetres().FicheMouvementsCompta},
        {u"MenuDepotsBancaires"_s, main.Fenetres().FicheDepotsBancaires},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.commande.toStdString());
        QAction *commande = main.findChild<QAction *>(c.commande);
        ASSERT_TRUE(commande && commande->isEnabled());
        bool vu = false;
        // One handler catches either dialog through their common type. `vu` is true only if the
        // dialog shown is the main window's own instance for this command.
        QuandVisible<TFicheRapportCompta>([&](TFicheRapportCompta &f) {
            vu = &f == c.fiche;
            // The document's accounts are offered.
            EXPECT_FALSE(Items(f).isEmpty());
            Cliquer(f, u"BoutonFermer"_s);
        });
        commande->trigger();
        // `vu` stays false if no dialog appeared or if another one did.
        EXPECT_TRUE(vu);
    }
}

} // namespace
