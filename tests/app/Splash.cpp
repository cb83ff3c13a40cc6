/*
 * Checks the splash form, then the program's colour palette and its named pictures. The first test
 * clears the club name. Then, for each of three child widgets, it shows a new splash form and
 * checks that a click on the empty club-name label leaves the form shown, while a click on that
 * widget hides it. It ends by checking the form's size, title and stay-on-top flag. The second
 * test checks the palette's length and sample entries, and that every non-transparent pixel of
 * each listed picture is a palette colour.
 */
#include "app/Splash.h"
#include "common/Club.h"
#include "widgets/Palette.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Splash, UnClicHorsDuNomDuClubLeCache)
{
    // An empty club name leaves LabelNomClub empty, which the loop checks before clicking it.
    SetNomClub(QString());
    for (const QString &cible : {u"PanelRelief"_s, u"LabelTitre"_s, u"Image1"_s}) {
        // Each target gets a fresh form, because the previous click hid the last one.
        TSplashForm splash(nullptr);
        splash.show();
        auto *nomClub = splash.findChild<QLabel *>(u"LabelNomClub"_s);
        EXPECT_TRUE(nomClub->text().isEmpty());
        QTest::mouseClick(nomClub, Qt::LeftButton);
        EXPECT_TRUE(splash.isVisible());
        QTest::mouseClick(splash.findChild<QWidget *>(cible), Qt::LeftButton);
        EXPECT_FALSE(splash.isVisible()) << cible.toStdString();
    }
    TSplashForm splash(nullptr);
    EXPECT_EQ(splash.size(), QSize(557, 250));
    EXPECT_EQ(splash.findChild<QLabel *>(u"LabelTitre"_s)->text(), u"Korvanel 1.0");
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(Palette, TableEtImagesDuProgramme)
{
    const QList<QRgb> &palette = PaletteAppli();
    ASSERT_EQ(palette.size(), 233);
    const struct {
        int Rang;
        QRgb Couleur;
    } lignes[] = {{0, qRgb(0, 0, 0)},       {70, qRgb(0, 0, 255)},    {102, qRgb(0, 255, 0)},
                  {141, qRgb(128, 128, 0)}, {154, qRgb(255, 255, 0)}, {232, qRgb(254, 254, 254)}};
    for (const auto &l : lignes)
        EXPECT_EQ(palette[l.Rang], l.Couleur) << l.Rang;

    // The pictures are shown in the palette's colours.
    const QSet<QRgb> couleurs(palette.begin(), palette.end());
    const struct {
        QString Nom;
        QSize Taille;
    } images[] = {{u"splash"_s, {533, 161}},
                  {u"principal"_s, {40, 40}},
                  {u"bdd"_s, {40, 40}},
                  {u"compta"_s, {40, 40}},
                  {u"competition"_s, {40, 40}}};
    for (const auto &i : images) {
        const QImage image = ImageAppli(i.Nom).toImage();
        ASSERT_EQ(image.size(), i.Taille) << i.Nom.toStdString();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) {
                    // Alpha is forced to full, so a partly transparent pixel still matches its
                    // opaque palette entry.
                    ASSERT_TRUE(couleurs.contains(image.pixel(x, y) | 0xFF000000u)) << i.Nom.toStdString();
                }
    }
    // An unknown name yields a null picture rather than failing.
    EXPECT_TRUE(ImageAppli(u"absente"_s).isNull());
}
