/*
 * Drives the weather-chart window through its two radio groups and its fetch button, and checks
 * the addresses it opens. Every opened address goes to Ouvertures, which keeps the addresses in
 * order. The first test walks every region and forecast choice. The second checks that the choices
 * and the focus carry over from one modal opening to the next.
 */
#include "forms/season/Form_CartesMeteo.h"
#include "support/Ouvertures.h"
#include "support/QuandVisible.h"
#include "widgets/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class CartesMeteo : public ::testing::Test {
protected:
    TRadioGroup *Groupe(const char16_t *nom) { return Fiche.findChild<TRadioGroup *>(QString::fromUtf16(nom)); }
    void Choisir(const char16_t *groupe, int index)
    {
        // The click lands at (4, 4) inside the item, as a user press would, so the group updates
        // its choice through its own click handling rather than by a direct check.
        QTest::mouseClick(Groupe(groupe)->Item(index), Qt::LeftButton, {}, QPoint(4, 4));
    }
    void Recuperer() { QTest::mouseClick(Fiche.findChild<QPushButton *>(u"BoutonRecupererCarte"_s), Qt::LeftButton); }

    // Collects every address the window asks to open, in call order; Urls() returns them for
    // comparison.
    TOuverturesEnregistrees Ouvertures;
    TFicheCartesMeteo Fiche;
};

} // namespace

TEST_F(CartesMeteo, LaCarteDeChaqueRegionEtDeChaqueHeure)
{
    const char *regions[] = {"natl", "satl", "indo", "npac", "spac", "glbl"};
    const char *heures[] = {"000", "012", "024", "036", "048", "060", "072", "084", "096", "108", "120", "132", "144"};
    // Six regions and fourteen forecast items: the thirteen hours of heures plus a final "Tout"
    // item at index 13.
    ASSERT_EQ(Groupe(u"RadioGroupSituation")->NbItems(), 6);
    ASSERT_EQ(Groupe(u"RadioGroupPrevisions")->NbItems(), 14);
    EXPECT_EQ(Groupe(u"RadioGroupSituation")->Item(4)->text(), u"Pacifique sud");
    EXPECT_EQ(Groupe(u"RadioGroupPrevisions")->Item(4)->text(), u"à 48 h (2 jours)");
    EXPECT_EQ(Groupe(u"RadioGroupPrevisions")->Item(13)->text(), u"Tout");
    const std::string base = "http://" + TFicheCartesMeteo::AdresseSite().toStdString();
    // The base must end in "/wam/", because the expected addresses below are built by appending to
    // it.
    EXPECT_EQ(base.substr(base.size() - 5), "/wam/");

    Fiche.show();
    std::vector<std::string> attendues;
    for (int r = 0; r < 6; ++r) {
        Choisir(u"RadioGroupSituation", r);
        for (int h = 0; h < 14; ++h) {
            Choisir(u"RadioGroupPrevisions", h);
            Recuperer();
            // For r = 4 ("spac") and h = 4 the expected address is base +
            // "gifs/spac_swht_048.gif". For h = 13 it is the region's page, base +
            // "all_spac.html".
            attendues.push_back(h == 13 ? base + "all_" + regions[r] + ".html"
                                        : base + "gifs/" + regions[r] + "_swht_" + heures[h] + ".gif");
        }
    }
    // All 84 addresses must match in the order of the clicks, one fetch per region and choice.
    EXPECT_EQ(Ouvertures.Urls(), attendues);
    // The window stays open for the next chart.
    EXPECT_TRUE(Fiche.isVisible());
}

TEST_F(CartesMeteo, LesChoixRestentDUneOuvertureALAutre)
{
    EXPECT_EQ(Groupe(u"RadioGroupSituation")->ItemIndex(), 0);
    EXPECT_EQ(Groupe(u"RadioGroupPrevisions")->ItemIndex(), 0);
    // QuandVisible registers the callback before ShowModal runs, so the callback can drive the
    // window while the modal loop is running.
    QuandVisible<TFicheCartesMeteo>([this](TFicheCartesMeteo &fiche) {
        EXPECT_EQ(fiche.focusWidget(), Groupe(u"RadioGroupSituation")->Item(0));
        Choisir(u"RadioGroupSituation", 4);
        Choisir(u"RadioGroupPrevisions", 4);
        QTest::mouseClick(fiche.findChild<QPushButton *>(u"BoutonOk"_s), Qt::LeftButton);
    });
    EXPECT_EQ(Fiche.ShowModal(), TFicheModale::ResultatOk);
    QuandVisible<TFicheCartesMeteo>([this](TFicheCartesMeteo &fiche) {
        EXPECT_EQ(fiche.focusWidget(), Groupe(u"RadioGroupSituation")->Item(4));
        Recuperer();
        fiche.reject();
    });
    EXPECT_EQ(Fiche.ShowModal(), TFicheModale::ResultatAnnuler);
    ASSERT_EQ(Ouvertures.Urls().size(), 1u);
    // Item 4 of each group is "spac" and "048", as in the first test. The only address fetched
    // carries the choices made during the previous opening.
    EXPECT_TRUE(Ouvertures.Urls()[0].ends_with("/wam/gifs/spac_swht_048.gif")) << Ouvertures.Urls()[0];
}
