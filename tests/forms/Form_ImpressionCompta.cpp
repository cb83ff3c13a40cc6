// The accounting preview: what each report's history entry says, its page count per report, and
// the income statement command of the main window.

#include "forms/accounting/Form_ImpressionCompta.h"
#include "Apercus.h"
#include "accounting/Comptabilite.h"
#include "app/MainFrame.h"

#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Each case gives the report type, mode, whether a period is set and the exact history entry that
// printing must add. The expected texts name the first product account as compte 706.
TEST(FicheImpressionCompta, EntreeDHistoriqueDeChaqueRapport)
{
    TBancApercus banc;
    TCompte *compte = banc.Exercice.Comptabilite().GetCompteProduit(0);
    const double debut = EncoderDate(2026, 9, 1);
    const double fin = EncoderDate(2026, 9, 30);
    const QString periode = QStringLiteral(" entre le 01/09/2026 et le 30/09/2026");

    const struct {
        int type;
        int mode;
        bool dates;
        QString historique;
    } cas[] = {
        {0, 0, true, QStringLiteral("Impression du bilan comptable")},
        {1, 0, true, QStringLiteral("Impression des mouvements bancaires de tous les comptes") + periode},
        {1, 1, true, QStringLiteral("Impression des mouvements bancaires de tous les comptes charge") + periode},
        {1, 2, true, QStringLiteral("Impression des mouvements bancaires de tous les comptes produit") + periode},
        // From the account sheet: one account, no period.
        {1, 3, false, QStringLiteral("Impression des mouvements bancaires du compte 706")},
        {2, 0, true, QStringLiteral("Impression des dépôts bancaires de tous les comptes produits") + periode},
        {2, 1, true, QStringLiteral("Impression des dépôts bancaires du compte 706") + periode},
    };
    // One preview serves every case; each pass resets its type and both report settings.
    TFicheImpressionCompta apercu(banc.Progression);
    apercu.SetComptabilite(&banc.Exercice.Comptabilite());
    // SCOPED_TRACE labels any failure with the case's expected history entry.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.historique.toStdString());
        // Both settings get the case's mode and account, so whichever one the type selects has
        // them.
        TEditionMouvements mouvements;
        mouvements.Mode = c.mode;
        mouvements.Compte = compte;
        TEditionDepotsBancaires depots;
        depots.Mode = c.mode;
        depots.Compte = compte;
        // Without a period, the history entry ends at the account and has no date range.
        if (c.dates) {
            mouvements.DateDebut = depots.DateDebut = debut;
            mouvements.DateFin = depots.DateFin = fin;
        }
        apercu.SetTypeEdition(c.type);
        apercu.SetEditionMouvements(mouvements);
        apercu.SetEditionDepotsBancaires(depots);

        apercu.show();
        const TComptabilite &compta = banc.Exercice.Comptabilite();
        const TSaisonImprimee saison{banc.Exercice.Intitule(), banc.Exercice.Euro()};
        // The preview's page count must match the accounting's own count for the same report: type
        // 0 uses the income statement, 1 the movements and 2 the bank deposits.
        EXPECT_EQ(apercu.NbPages(), c.type == 0   ? compta.NbPagesCompteExploitation(saison)
                                    : c.type == 1 ? compta.NbPagesMouvements(mouvements, saison)
                                                  : compta.NbPagesDepotsBancaires(depots, saison));
        EXPECT_TRUE(PagesDessinees(apercu));
        // Clears earlier jobs so that Imprimes() holds only this case's print.
        banc.Pdf.Travaux.clear();
        apercu.BoutonPrintClick();
        apercu.hide();
        ASSERT_EQ(banc.Pdf.Imprimes().size(), 1u);
        EXPECT_EQ(banc.Pdf.Imprimes()[0].Titre, QStringLiteral("Impression comptabilité"));
        // The newest history entry must be this case's entry.
        EXPECT_EQ(banc.Historique().constLast(), c.historique);
    }
}

// The amounts carry the currency of the document whose accounts are printed.
TEST(FicheImpressionCompta, LeSigneDesMontantsDuDocumentDesComptes)
{
    // The currency shown follows the document's euro setting: amounts end in "€" when it is on and
    // in "F" when it is off.
    TBancApercus banc;
    TFicheImpressionCompta apercu(banc.Progression);
    apercu.SetComptabilite(&banc.Exercice.Comptabilite());
    for (const bool euro : {false, true}) {
        SCOPED_TRACE(euro ? "euros" : "francs");
        banc.Exercice.SetEuro(euro);
        banc.Pdf.Travaux.clear();
        apercu.show();
        apercu.BoutonPrintClick();
        apercu.hide();
        ASSERT_EQ(banc.Pdf.Imprimes().size(), 1u);
        const QString texte = TImprimantesPdf::TextePage(banc.Pdf.Imprimes()[0], 1);
        // The pattern matches an amount with two decimals followed by the currency sign.
        EXPECT_EQ(texte.contains(QRegularExpression(QStringLiteral("\\d\\.\\d\\d €"))), euro);
        EXPECT_EQ(texte.contains(QRegularExpression(QStringLiteral("\\d\\.\\d\\d F"))), !euro);
    }
}

// Type 3 matches none of the reports tested above, so no page is drawn, and printing makes no job
// and adds no history entry.
TEST(FicheImpressionCompta, UnRapportInconnuNeSeDessinePas)
{
    TBancApercus banc;
    TFicheImpressionCompta apercu(banc.Progression);
    apercu.SetComptabilite(&banc.Exercice.Comptabilite());
    apercu.SetTypeEdition(3);
    apercu.show();
    EXPECT_FALSE(PagesDessinees(apercu));
    apercu.BoutonPrintClick();
    apercu.hide();
    EXPECT_TRUE(banc.Pdf.Travaux.empty());
    EXPECT_TRUE(banc.Historique().isEmpty());
}

// The main menu's accounting print command opens the preview on the income statement whatever type
// was last set.
TEST(FicheImpressionCompta, LeBilanDuMenuPrincipal)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    TFicheImpressionCompta &apercu = *main.Fenetres().FicheImpressionCompta;
    // The type is set to movements first, so the check below proves the command switches the type
    // back.
    apercu.SetTypeEdition(TFicheImpressionCompta::EditionMouvements);
    QAction *commande = main.findChild<QAction *>(QStringLiteral("MenuImprimerComptabilite"));
    ASSERT_TRUE(commande->isEnabled());

    bool vu = false;
    // The action closes the window itself, so trigger() can return.
    QuandVisible<TFicheImpressionCompta>([&](TFicheImpressionCompta &f) {
        vu = true;
        EXPECT_EQ(&f, &apercu);
        EXPECT_EQ(f.Comptabilite(), &main.Exercice()->Comptabilite());
        EXPECT_EQ(f.TypeEdition(), TFicheImpressionCompta::EditionCompteExploitation);
        f.close();
    });
    commande->trigger();
    // Proves the preview was actually shown and the checks above ran.
    EXPECT_TRUE(vu);
}
