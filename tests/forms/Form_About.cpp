/*
 * Tests the about window. Its five pictures are shown one at a time on a 7-second timer that runs
 * only while the window is open and restarts from the first picture at each opening. Its club-name
 * label, its title and its mail and web links are checked too, with the opened URLs recorded
 * instead of launched. ImageVisible turns the five labels' visibility into a single picture
 * number.
 */
#include "forms/season/Form_About.h"
#include "common/Club.h"
#include "support/Ouvertures.h"
#include "support/QuandVisible.h"
#include "widgets/URLLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The number of the one picture shown, 0 when none or several are.
int ImageVisible(const TAboutForm &fiche)
{
    // Holds 0 until one visible picture is found, then that picture's number; a second visible
    // picture sets it to -1. It also checks that every picture has been loaded.
    int visible = 0;
    for (int k = 1; k <= 5; ++k) {
        const auto *image = fiche.findChild<QLabel *>(u"Image%1"_s.arg(k));
        EXPECT_FALSE(image->pixmap().isNull()) << k;
        if (!image->isHidden())
            visible = visible == 0 ? k : -1;
    }
    return visible < 0 ? 0 : visible;
}

} // namespace

TEST(AboutForm, LesImagesSeSuiventEnCommencantParLaPremiere)
{
    TAboutForm fiche;
    const auto *timer = fiche.findChild<QTimer *>(u"TimerImages"_s);
    EXPECT_EQ(timer->interval(), 7000);
    EXPECT_FALSE(timer->isActive());
    // Two openings, to show that reopening restarts from picture 1 rather than resuming where the
    // first opening stopped.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        fiche.show();
        EXPECT_TRUE(timer->isActive());
        std::vector<int> suite{ImageVisible(fiche)};
        for (int tic = 0; tic < 6; ++tic) {
            // The timer's slot is called directly instead of waiting 7 seconds per tick.
            fiche.TimerImagesTimer();
            suite.push_back(ImageVisible(fiche));
        }
        // After five ticks, 35 seconds, the first picture again.
        EXPECT_EQ(suite, (std::vector<int>{1, 2, 3, 4, 5, 1, 2})) << ouverture;
        fiche.hide();
        EXPECT_FALSE(timer->isActive());
    }
}

TEST(AboutForm, LeNomDuClubEtLesLiens)
{
    TOuverturesEnregistrees ouvertures;
    // The label must show the markup as plain text. The global name is cleared after the test so
    // other tests do not see it.
    SetNomClub(u"Glisse <b>Club</b>"_s);
    // Registered before the modal opening, then run once the window shows. It clicks both links
    // and then Ok, which ends ShowModal.
    QuandVisible<TAboutForm>([](TAboutForm &fiche) {
        EXPECT_EQ(fiche.findChild<QLabel *>(u"LabelNomClub"_s)->text(), u"Glisse <b>Club</b>");
        auto *mail = fiche.findChild<TURLLabel *>(u"URLLabel"_s);
        auto *site = fiche.findChild<TURLLabel *>(u"URLSiteWeb"_s);
        EXPECT_EQ(mail->Kind(), TURLKind::Mail);
        EXPECT_EQ(site->Kind(), TURLKind::Web);
        QTest::mouseClick(mail, Qt::LeftButton);
        QTest::mouseClick(site, Qt::LeftButton);
        QTest::mouseClick(fiche.findChild<QPushButton *>(u"BoutonOk"_s), Qt::LeftButton);
    });
    TAboutForm fiche;
    EXPECT_EQ(fiche.windowTitle(), u"A propos de Korvanel...");
    const QList<QLabel *> labels = fiche.findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel *l) { return l->text() == u"Korvanel,  v1.0 pour Linux"; }));
    EXPECT_EQ(fiche.ShowModal(), TFicheModale::ResultatOk);
    SetNomClub(QString());
    // URLs recorded in click order: the mail link first, then the web link.
    ASSERT_EQ(ouvertures.Urls().size(), 2u);
    EXPECT_TRUE(ouvertures.Urls()[0].starts_with("mailto:")) << ouvertures.Urls()[0];
    EXPECT_TRUE(ouvertures.Urls()[1].starts_with("http://")) << ouvertures.Urls()[1];
}
