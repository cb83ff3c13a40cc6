#include "common/CanevasCadre.h"
#include "common/CanevasQt.h"
#include "common/Dessin.h"
#include "common/MetriquesTexte.h"
#include "support/CanevasEnregistreur.h"
#include "support/Enregistreur.h"
#include "support/ImpressionPdf.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

namespace {

TPolice Tahoma(int hauteur, bool gras = false)
{
    TPolice p;
    p.Hauteur = hauteur;
    p.Gras = gras;
    return p;
}

// A canvas ready as a printout leaves it: 0.1 mm, Tahoma 50.
struct TCanevasMm : TCanevasEnregistreur {
    TCanevasMm()
    {
        SetModeMapping(MM_LOMETRIC);
        SetPolice(Tahoma(50));
    }
};

// An image where one pixel is 0.1 mm.
QImage ImageDixiemes(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    return image;
}

bool Encre(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The dark pixels of the rows from `haut` to `bas` (excluded), and the columns they span.
struct TEncre {
    int Pixels = 0;
    int Gauche = -1;
    int Droite = -1;
};
TEncre EncreEntre(const QImage &image, int haut, int bas)
{
    TEncre encre;
    for (int y = std::max(0, haut); y < std::min(bas, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Encre(image, x, y)) {
                ++encre.Pixels;
                encre.Gauche = encre.Gauche < 0 ? x : std::min(encre.Gauche, x);
                encre.Droite = std::max(encre.Droite, x);
            }
    return encre;
}

} // namespace

TEST(MetriquesTexte, TahomaOuSesRemplacants)
{
    const bool tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive) ||
                        QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    EXPECT_EQ(TMetriquesTexte::Famille(QStringLiteral("Tahoma")),
              tahoma ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(TMetriquesTexte::Famille(QStringLiteral("Police inconnue de ce système")), QStringLiteral("DejaVu Sans"));
}

TEST(MetriquesTexte, MemesMesuresSurTousLesCanevas)
{
    const QString texte = QStringLiteral("Requête sur les adhérents 1234.50 €");
    TCanevasMm enregistreur;
    const TTaille attendue = enregistreur.TailleTexte(texte);
    EXPECT_EQ(attendue.Cy, 50);
    // A font twice as high is twice as wide: outlines, not hinted pixels.
    enregistreur.SetHauteurPolice(100);
    EXPECT_NEAR(enregistreur.TailleTexte(texte).Cx, 2 * attendue.Cx, 1);

    QImage ecran = ImageDixiemes(10, 10);
    ecran.setDotsPerMeterX(3780); // 96 dpi
    ecran.setDotsPerMeterY(3780);
    QPainter peintreEcran(&ecran);
    TCanevasQt surEcran(peintreEcran);
    TImpressionPdf pdf;
    TTaille surImprimante;
    pdf.Imprimer([&](TCanevas &c) {
        c.SetModeMapping(MM_LOMETRIC);
        c.SetPolice(Tahoma(50));
        surImprimante = c.TailleTexte(texte);
    });
    surEcran.SetModeMapping(MM_LOMETRIC);
    surEcran.SetPolice(Tahoma(50));
    EXPECT_EQ(surEcran.TailleTexte(texte), attendue);
    EXPECT_EQ(surImprimante, attendue);
}

TEST(DessinerTexte, AlignementsDansLeRectangle)
{
    TCanevasMm c;
    const QString texte = QStringLiteral("ARTICLES");
    const int largeur = c.TailleTexte(texte).Cx;
    const TRect rect{100, -300, 450, -360};
    const struct {
        int options;
        int x;
    } cas[] = {{DT_LEFT, 100}, {DT_CENTER, 100 + (350 - largeur) / 2}, {DT_RIGHT, 450 - largeur}};
    for (const auto &k : cas) {
        c.Effacer();
        EXPECT_EQ(DessinerTexte(c, texte, rect, k.options), 50);
        ASSERT_EQ(c.Textes().size(), 1u);
        const TTexteEnregistre &t = c.Textes()[0];
        EXPECT_EQ(t.Position, (TPoint{k.x, -305})) << k.options; // (60 - 50) / 2 below the top
        EXPECT_EQ(t.Decoupe, rect);
    }
}

TEST(DessinerTexte, CoupureAuxBlancsSeulement)
{
    TCanevasMm c;
    const int m = c.TailleTexte(QStringLiteral("mmmm")).Cx;
    const int deux = c.TailleTexte(QStringLiteral("mmmm mmmm")).Cx;
    const struct {
        QString texte;
        int largeur;
        QStringList lignes;
    } cas[] = {
        {QStringLiteral("mmmm mmmm"), deux, {QStringLiteral("mmmm mmmm")}},
        {QStringLiteral("mmmm mmmm"), deux - 1, {QStringLiteral("mmmm"), QStringLiteral("mmmm")}},
        // A word wider than the rectangle is not cut.
        {QStringLiteral("mmmmmmmmmmmm mm"), m, {QStringLiteral("mmmmmmmmmmmm"), QStringLiteral("mm")}},
        {QStringLiteral("mmmm-mmmm/mmmm"), m, {QStringLiteral("mmmm-mmmm/mmmm")}},
        // Blanks at a break vanish; line breaks of the text are kept.
        {QStringLiteral("mmmm     mmmm   "), m, {QStringLiteral("mmmm"), QStringLiteral("mmmm")}},
        {QStringLiteral("mm\r\nmm"), 10 * m, {QStringLiteral("mm"), QStringLiteral("mm")}},
        {QString(), m, {QString()}},
    };
    for (const auto &k : cas) {
        c.Effacer();
        TRect mesure{150, -450, 150 + k.largeur, -510};
        const int hauteur = DessinerTexteMultiLigne(c, k.texte, mesure, DT_CALCRECT);
        EXPECT_EQ(hauteur, 50 * k.lignes.size()) << k.texte.toStdString();
        EXPECT_EQ(mesure, (TRect{150, -450, 150 + k.largeur, -450 - hauteur})) << k.texte.toStdString();
        EXPECT_TRUE(c.Textes().empty());

        DessinerTexteMultiLigne(c, k.texte, mesure, DT_LEFT);
        ASSERT_EQ(c.ToutLeTexte(), k.lignes) << k.texte.toStdString();
        for (std::size_t i = 0; i < c.Textes().size(); ++i)
            EXPECT_EQ(c.Textes()[i].Position, (TPoint{150, -450 - 50 * int(i)}));
    }
}

TEST(DessinerTexteLarge, PositionsDuMontant)
{
    TCanevasMm c;
    c.SetHauteurPolice(45);
    const QString montant = QStringLiteral("1234.50 €");
    const int largeur = c.TailleTexte(montant).Cx;
    const TRect rect{1450, -600, 1800, -660};
    const struct {
        int options;
        int x;
    } cas[] = {{DT_RIGHT, 1795 - largeur}, {DT_CENTER, 1450 + (350 - largeur) / 2}, {DT_LEFT, 1455}};
    for (const auto &k : cas) {
        c.Effacer();
        EXPECT_EQ(DessinerTexteLarge(c, montant, int(montant.size()), rect, k.options), 45);
        ASSERT_EQ(c.Textes().size(), 1u);
        EXPECT_EQ(c.Textes()[0].Texte, montant);
        EXPECT_EQ(c.Textes()[0].Position, (TPoint{k.x, -607})) << k.options;
        EXPECT_FALSE(c.Textes()[0].Decoupe);
    }
    c.Effacer();
    DessinerTexteLarge(c, montant, 4, rect, DT_RIGHT);
    EXPECT_EQ(c.ToutLeTexte(), QStringList{QStringLiteral("1234")});
}

TEST(AdjustRect, LimiteDuBasDePage)
{
    const struct {
        bool impression;
        int page;
        int bas; // bottom of a 60-high block
        bool deplace;
        int nouveauHaut;
        int lignePointillee; // y of the boundary drawn, 0 for none
    } cas[] = {
        {true, 1, -2820, false, 0, 0},
        {true, 1, -2821, true, -150, 0},
        {true, 3, -2821, true, -150, 0},
        {false, 1, -2820, false, 0, 0},
        {false, 1, -2821, true, -3120, -2970},
        {false, 2, -2970 - 2820, false, 0, 0},
        {false, 2, -2970 - 2821, true, -(2 * 2970 + 150), -2 * 2970},
    };
    for (const auto &k : cas) {
        TCanevasMm c;
        c.SetStylo({5, TStyleStylo::Plein});
        TRect rect{150, k.bas + 60, 1950, k.bas};
        TPoint point{150, k.bas + 60};
        int page = k.page;
        const std::string nom =
            (k.impression ? "imprimante " : "aperçu ") + std::to_string(k.page) + " " + std::to_string(k.bas);
        EXPECT_EQ(AdjustRect(c, rect, point, page, k.impression), k.deplace) << nom;
        if (k.deplace) {
            EXPECT_EQ(rect, (TRect{150, k.nouveauHaut, 1950, k.nouveauHaut - 60})) << nom;
            EXPECT_EQ(point, (TPoint{150, k.nouveauHaut})) << nom;
            EXPECT_EQ(page, k.page + 1) << nom;
        } else {
            EXPECT_EQ(rect, (TRect{150, k.bas + 60, 1950, k.bas})) << nom;
            EXPECT_EQ(page, k.page) << nom;
        }
        EXPECT_EQ(c.NbNouvellesPages(), k.impression && k.deplace ? 1 : 0) << nom;
        if (k.lignePointillee) {
            ASSERT_EQ(c.Lignes().size(), 1u) << nom;
            const TLigneEnregistree &l = c.Lignes()[0];
            EXPECT_EQ(l.Debut, (TPoint{0, k.lignePointillee}));
            EXPECT_EQ(l.Fin, (TPoint{2100, k.lignePointillee}));
            EXPECT_EQ(l.Stylo, (TStylo{2, TStyleStylo::Pointille}));
        } else {
            EXPECT_TRUE(c.Lignes().empty()) << nom;
        }
        EXPECT_EQ(c.Stylo(), (TStylo{5, TStyleStylo::Plein})) << nom;
    }
}

TEST(AdjustRect, BlocPlusHautQuUnePage)
{
    TCanevasMm c;
    TRect rect{150, -450, 1950, -3450};
    TPoint point{150, -450};
    int page = 1;
    EXPECT_TRUE(AdjustRect(c, rect, point, page, true));
    EXPECT_EQ(rect, (TRect{150, -150, 1950, -3150}));
    EXPECT_EQ(page, 2);
}

TEST(AdjustRect, CoinDifferentDuPoint)
{
    TEnregistreurMessages messages;
    TCanevasMm c;
    TRect rect{150, -400, 1950, -460};
    TPoint point{150, -450};
    int page = 1;
    EXPECT_FALSE(AdjustRect(c, rect, point, page, false));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Texte, QStringLiteral("AdjustRect ! Erreur logique : rc.TopLeft <> pt !"));
    EXPECT_EQ(messages.Messages()[0].Titre, QStringLiteral("Debug"));
    EXPECT_EQ(messages.Messages()[0].Options, 16);
}

TEST(Conversions, AllerRetourAUneUnitePres)
{
    const double ppp = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    int pouce = 254;
    ASSERT_TRUE(LongueurLogiqueVersPixels(pouce));
    EXPECT_EQ(pouce, int(std::lround(ppp)));

    for (int x = -3000; x <= 3000; x += 7) {
        TPoint p{x, -std::abs(x) / 3};
        ASSERT_TRUE(PointLogiqueVersPixels(p));
        EXPECT_GE(p.Y, 0) << "y des pixels vers le bas";
        EXPECT_TRUE(PointPixelsVersLogique(p));
        EXPECT_NEAR(p.X, x, 1);
        EXPECT_NEAR(p.Y, -std::abs(x) / 3, 1);
        int l = x;
        LongueurLogiqueVersPixels(l);
        LongueurPixelsVersLogique(l);
        EXPECT_NEAR(l, x, 1);
    }
    TRect page{0, 0, 2100, -2 * 2970};
    ASSERT_TRUE(RectLogiqueVersPixels(page));
    EXPECT_EQ(page, (TRect{0, 0, int(std::lround(2100 * ppp / 254)), int(std::lround(5940 * ppp / 254))}));
}

TEST(Apercu, DebutEtFinDuDessin)
{
    TCanevasEnregistreur c;
    c.SetOrigineFenetre({3, 4});
    EtatApercu etat;
    DebutDessinApercu(c, 96, 960, etat);
    TPoint attendu{96, 960};
    PointPixelsVersLogique(attendu);
    EXPECT_EQ(c.ModeMapping(), MM_LOMETRIC);
    EXPECT_EQ(c.OrigineFenetre(), attendu);
    EXPECT_GT(attendu.X, 0);
    EXPECT_LT(attendu.Y, 0);
    FinDessinApercu(c, etat);
    EXPECT_EQ(c.ModeMapping(), MM_TEXT);
    EXPECT_EQ(c.OrigineFenetre(), (TPoint{3, 4}));
}

TEST(Canevas, SauvegardeRemetMappingStyloEtPolice)
{
    TCanevasEnregistreur c;
    c.SetStylo({3, TStyleStylo::Pointille});
    const TPolice police{QStringLiteral("Courier"), 33, true, true, true};
    c.SetPolice(police);
    {
        TSauvegardeCanevas sauvegarde(c);
        c.SetModeMapping(MM_LOMETRIC);
        c.SetStylo({});
        c.SetPolice({});
    }
    EXPECT_EQ(c.ModeMapping(), MM_TEXT);
    EXPECT_EQ(c.Stylo(), (TStylo{3, TStyleStylo::Pointille}));
    EXPECT_EQ(c.Police(), police);
}

TEST(CanevasQt, DixiemesDeMillimetreYVersLeHaut)
{
    QImage image = ImageDixiemes(600, 600);
    QPainter peintre(&image);
    TCanevasQt c(peintre);
    c.SetModeMapping(MM_LOMETRIC);
    c.SetStylo({4, TStyleStylo::Plein});
    c.Ligne(100, -200, 300, -200);
    c.SetOrigineFenetre({50, -100}); // as a preview scrolled 5 mm right and 10 mm down
    c.Ligne(100, -450, 100, -550);
    peintre.end();

    EXPECT_TRUE(Encre(image, 200, 200));
    EXPECT_FALSE(Encre(image, 200, 210));
    EXPECT_FALSE(Encre(image, 200, 400)); // not mirrored to positive y
    EXPECT_TRUE(Encre(image, 50, 400));
    EXPECT_FALSE(Encre(image, 100, 400));
}

TEST(CanevasQt, TexteDroitEtALaBonnePlace)
{
    QImage image = ImageDixiemes(800, 800);
    QPainter peintre(&image);
    TCanevasQt c(peintre);
    c.SetModeMapping(MM_LOMETRIC);
    c.SetPolice(Tahoma(400));
    const TTaille taille = c.TailleTexte(QStringLiteral("T"));
    c.EcrireTexte(100, -100, QStringLiteral("T"));
    peintre.end();

    int haut = 800, bas = -1, gauche = 800, droite = -1;
    int encreHaut = 0, encreBas = 0; // ink across the upper and the lower part of the letter
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x)
            if (Encre(image, x, y)) {
                haut = std::min(haut, y);
                bas = std::max(bas, y);
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    ASSERT_GE(bas, 0);
    for (int x = 0; x < 800; ++x) {
        encreHaut += Encre(image, x, haut + 5);
        encreBas += Encre(image, x, bas - 5);
    }
    EXPECT_GE(gauche, 100);
    EXPECT_LE(droite, 100 + taille.Cx);
    EXPECT_GE(haut, 100);
    EXPECT_LE(bas, 100 + taille.Cy);
    EXPECT_GT(encreHaut, 2 * encreBas) << "la barre du T est en haut";
}

TEST(CanevasQt, PagesEtEuroDansUnPdf)
{
    TImpressionPdf pdf;
    pdf.Imprimer([](TCanevas &c) {
        c.SetModeMapping(MM_LOMETRIC);
        c.SetPolice(Tahoma(50));
        c.EcrireTexte(150, -150, QStringLiteral("Première page 12.00 €"));
        c.NouvellePage();
        c.EcrireTexte(150, -2800, QStringLiteral("Deuxième page"));
    });
    EXPECT_EQ(pdf.NbPages(), 2);
    EXPECT_TRUE(pdf.TextePage(1).contains(QStringLiteral("Première page 12.00 €")));
    EXPECT_FALSE(pdf.TextePage(1).contains(QStringLiteral("Deuxième")));
    EXPECT_TRUE(pdf.TextePage(2).contains(QStringLiteral("Deuxième page")));
}

// The texts that the print-outs set in bold (titles, table headers, totals, heat titles) must
// read as bold wherever they are drawn, at the widths that the layouts measure.
TEST(CanevasQt, LeGrasSeVoitSansChangerLesLargeurs)
{
    const QString texte = QStringLiteral("TOTAL CHARGES - 1/2 FINALE - Catégorie Open");
    const int hauteurs[] = {45, 60};
    // A line of each style: regular from y = -100, bold from y = -300.
    auto dessiner = [&](TCanevas &c, int hauteur) {
        c.SetModeMapping(MM_LOMETRIC);
        c.SetPolice(Tahoma(hauteur));
        c.EcrireTexte(100, -100, texte);
        c.SetPolice(Tahoma(hauteur, true));
        c.EcrireTexte(100, -300, texte);
    };
    auto verifier = [&](const QImage &image, double pixelsParDixieme, int hauteur) {
        const int milieu = int(250 * pixelsParDixieme);
        const TEncre regulier = EncreEntre(image, 0, milieu);
        const TEncre gras = EncreEntre(image, milieu, image.height());
        ASSERT_GT(regulier.Pixels, 0);
        EXPECT_GE(double(gras.Pixels) / regulier.Pixels, 1.25);
        // The same advances: the bold line ends where the regular one does, give or take its stroke.
        TCanevasMm mesure;
        mesure.SetPolice(Tahoma(hauteur, true));
        const double largeur = mesure.TailleTexte(texte).Cx * pixelsParDixieme;
        EXPECT_LE(gras.Droite, 100 * pixelsParDixieme + largeur + 0.1 * hauteur * pixelsParDixieme);
        EXPECT_NEAR(gras.Droite, regulier.Droite, 0.05 * hauteur * pixelsParDixieme + 2);
    };
    for (const int hauteur : hauteurs) {
        SCOPED_TRACE(hauteur);
        // The screen and a 300 dpi picture.
        for (const double dpi : {96.0, 300.0}) {
            SCOPED_TRACE(dpi);
            const double pixelsParDixieme = dpi / 254.0;
            QImage image(int(2100 * pixelsParDixieme), int(450 * pixelsParDixieme), QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            image.fill(Qt::white);
            {
                QPainter peintre(&image);
                TCanevasQt c(peintre);
                dessiner(c, hauteur);
            }
            verifier(image, pixelsParDixieme, hauteur);
        }
        // Paper: the PDF page seen at 300 dpi, its words still text.
        TImpressionPdf pdf;
        pdf.Imprimer([&](TCanevas &c) { dessiner(c, hauteur); });
        EXPECT_EQ(pdf.TextePage(1).count(QStringLiteral("TOTAL CHARGES")), 2);
        const QImage page = TImpressionPdf::ImagePage(pdf.Fichier(), 1, 300);
        ASSERT_FALSE(page.isNull());
        verifier(page.copy(0, 0, page.width(), int(450 * 300 / 254.0)), 300 / 254.0, hauteur);
    }
}

// On a printer that does not print up to the paper's edges, a job goes as a whole: moved by the
// smallest shift that brings every mark of every page inside what it prints, reduced just enough
// when they do not fit there; the ink of each page is the laid-out page's under that one shift and
// scale. A picture has no pages: the pages of a job land on it one over the other, as they do on
// the laid-out picture.
TEST(CanevasCadre, LaPageRentreEnBlocDansLaZoneImprimable)
{
    // A frame with a title in it and a line below, apart from one another; pen 2, so that the
    // marks reach 1 beyond their points: x from x - 1 to x + largeur + 1, y from y - 1 to y + 201.
    const auto page = [](int x, int y, int largeur) {
        return [=](TCanevas &c) {
            c.SetModeMapping(MM_LOMETRIC);
            c.SetStylo({2, TStyleStylo::Plein});
            c.Rectangle({x, -y, x + largeur, -(y + 140)});
            c.SetPolice(Tahoma(40));
            c.EcrireTexte(x + 10, -(y + 10), QStringLiteral("EnTête"));
            c.Ligne(x, -(y + 200), x + largeur, -(y + 200));
        };
    };
    // Pages one after another in one job.
    const auto pages = [](std::vector<std::function<void(TCanevas &)>> dessins) {
        return [=](TCanevas &c) {
            for (size_t i = 0; i < dessins.size(); ++i) {
                if (i > 0)
                    c.NouvellePage();
                dessins[i](c);
            }
        };
    };
    // What the printer prints: all but 10 mm each way.
    const QRectF zone(100, 100, 400, 400);
    QImage logo(100, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    struct TCas {
        const char *Nom;
        std::function<void(TCanevas &)> Dessiner;
        QRectF Zone;
        QTransform Attendue;
    };
    const TCas cas[] = {
        {"dedans", page(150, 150, 200), zone, {}},
        {"au bord en haut à gauche", page(20, 10, 200), zone, QTransform::fromTranslate(81, 91)},
        {"au bord en bas à droite", page(300, 350, 250), zone, QTransform::fromTranslate(-51, -51)},
        // 600 wide: two thirds of it, then moved in.
        {"plus large que la zone", page(0, 50, 598), zone,
         QTransform(2 / 3.0, 0, 0, 2 / 3.0, 100 + 2 / 3.0, 100 - 49 * 2 / 3.0)},
        {"sans bord", page(20, 10, 200), QRectF(), {}},
        // A picture 1000 wide on a sheet of 600, above the page: the sheet's width fits, the rest
        // is cut as the laid-out picture cuts it.
        {"image plus large que la feuille",
         [&](TCanevas &c) {
             c.SetModeMapping(MM_LOMETRIC);
             c.DessinerImage({-200, -50, 800, -250}, logo);
             page(150, 300, 200)(c);
         },
         zone, QTransform(2 / 3.0, 0, 0, 2 / 3.0, 100, 100 - 50 * 2 / 3.0)},
        // The pages of one job keep one place and one scale: the first page's shift moves the second,
        // the second page's reduction the first, and pages that each fit alone but not together are
        // reduced until all of them do (x from 19 to 531: 400 / 512 of it).
        {"deux pages, la première au bord", pages({page(20, 10, 200), page(150, 150, 200)}), zone,
         QTransform::fromTranslate(81, 91)},
        {"deux pages, la seconde plus large que la zone", pages({page(150, 150, 200), page(0, 50, 598)}), zone,
         QTransform(2 / 3.0, 0, 0, 2 / 3.0, 100 + 2 / 3.0, 100 - 49 * 2 / 3.0)},
        {"trois pages, à gauche, vide, à droite", pages({page(20, 150, 200), [](TCanevas &) {}, page(330, 150, 200)}),
         zone, QTransform(400 / 512.0, 0, 0, 400 / 512.0, 100 - 19 * 400 / 512.0, 0)},
    };
    for (const TCas &k : cas) {
        SCOPED_TRACE(k.Nom);
        QImage miseEnPage = ImageDixiemes(600, 600);
        {
            QPainter peintre(&miseEnPage);
            TCanevasQt c(peintre);
            k.Dessiner(c);
        }
        QImage imprimee = ImageDixiemes(600, 600);
        {
            TCanevasCadre c(imprimee.logicalDpiX(), imprimee.logicalDpiY(), QRectF(imprimee.rect()), k.Zone);
            k.Dessiner(c);
            QPainter peintre(&imprimee);
            c.Imprimer(peintre);
        }
        const double echelle = k.Attendue.m11();
        // Every ink pixel of either near one of the other, under the page's shift and scale.
        const auto chaquePixelPres = [](const QImage &de, const QImage &vers, const QTransform &t, int rayon) {
            int seuls = 0, pixels = 0;
            for (int y = 0; y < de.height(); ++y)
                for (int x = 0; x < de.width(); ++x) {
                    if (!Encre(de, x, y))
                        continue;
                    ++pixels;
                    const QPoint p = t.map(QPointF(x + 0.5, y + 0.5)).toPoint();
                    bool pres = false;
                    for (int dy = -rayon; dy <= rayon && !pres; ++dy)
                        for (int dx = -rayon; dx <= rayon && !pres; ++dx)
                            pres = vers.rect().contains(p.x() + dx, p.y() + dy) && Encre(vers, p.x() + dx, p.y() + dy);
                    seuls += !pres;
                }
            EXPECT_GT(pixels, 0);
            return seuls;
        };
        EXPECT_EQ(chaquePixelPres(miseEnPage, imprimee, k.Attendue, 2), 0);
        EXPECT_EQ(chaquePixelPres(imprimee, miseEnPage, k.Attendue.inverted(), int(2 / echelle) + 1), 0);
        if (!k.Zone.isEmpty()) {
            const TEncre encre = EncreEntre(imprimee, 0, imprimee.height());
            EXPECT_GE(encre.Gauche, k.Zone.left() - 1);
            EXPECT_LE(encre.Droite, k.Zone.right() + 1);
            EXPECT_EQ(EncreEntre(imprimee, 0, int(k.Zone.top()) - 1).Pixels, 0);
            EXPECT_EQ(EncreEntre(imprimee, int(k.Zone.bottom()) + 2, imprimee.height()).Pixels, 0);
        }
    }
}
