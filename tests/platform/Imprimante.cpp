// The page of every print job: whatever paper and margins a printer comes with, an A4 sheet in
// the print-out's orientation with the drawing's origin at the paper's corner, read back from
// the PDF that the job writes.

#include "platform/qt/Imprimante.h"
#include "common/CanevasQt.h"
#include "support/ImprimantesPdf.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double Precision = 5; // 0.5 mm: a page set from the margins is off by 35 and more
// pdftotext puts the top of a word of Tahoma 50 by the font's own ascent, 1 mm below the top
// of the line that the canvas places.
constexpr double HautDuMot = 10;

// A word at the top-left of the content column and one near the bottom of an A4 page, below
// the end of a Letter sheet; on a landscape page, near its right edge too.
void DessinerReperes(TCanevas &canevas, QPageLayout::Orientation orientation)
{
    canevas.SetModeMapping(MM_LOMETRIC);
    TPolice police;
    police.Hauteur = 50;
    canevas.SetPolice(police);
    canevas.EcrireTexte(150, -150, QStringLiteral("Haut"));
    if (orientation == QPageLayout::Portrait)
        canevas.EcrireTexte(1800, -2850, QStringLiteral("Bas"));
    else
        canevas.EcrireTexte(2700, -1980, QStringLiteral("Bas"));
}

void VerifierPageA4(const TPagePdf &page, QPageLayout::Orientation orientation)
{
    const bool portrait = orientation == QPageLayout::Portrait;
    EXPECT_NEAR(page.Largeur, portrait ? 2100 : 2970, 1);
    EXPECT_NEAR(page.Hauteur, portrait ? 2970 : 2100, 1);
    const TPagePdf::TMot *haut = page.Mot(QStringLiteral("Haut"));
    const TPagePdf::TMot *bas = page.Mot(QStringLiteral("Bas"));
    ASSERT_NE(haut, nullptr);
    ASSERT_NE(bas, nullptr);
    EXPECT_NEAR(haut->Gauche, 150, Precision);
    EXPECT_NEAR(haut->Haut, 150 + HautDuMot, Precision);
    EXPECT_NEAR(bas->Gauche, portrait ? 1800 : 2700, Precision);
    EXPECT_NEAR(bas->Haut, (portrait ? 2850 : 1980) + HautDuMot, Precision);
}

// A printer as the system hands one over: Letter paper, margins that it does not print in
// (below which it refuses margins, unless it is told to use the whole sheet), and only the
// papers it holds.
class TImprimanteMaterielle : public QPrinter {
public:
    // The margins of the upright sheet, in points.
    TImprimanteMaterielle(const QString &fichier, const QList<QPageSize::PageSizeId> &papiers,
                          const QMarginsF &marges = QMarginsF(12, 12, 12, 12))
        : QPrinter(QPrinter::HighResolution), FMarges(marges), FPapiers(papiers)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(fichier);
        QPrinter::setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, FMarges, QPageLayout::Point, FMarges));
    }

    bool setPageSize(const QPageSize &taille) override
    {
        if (!FPapiers.contains(taille.id()))
            return false;
        QPageLayout page = pageLayout();
        page.setUnits(QPageLayout::Point);
        page.setPageSize(taille, FMarges);
        return QPrinter::setPageLayout(page);
    }

    bool setPageLayout(const QPageLayout &page) override
    {
        return FPapiers.contains(page.pageSize().id()) && QPrinter::setPageLayout(page);
    }

private:
    QMarginsF FMarges;
    QList<QPageSize::PageSizeId> FPapiers;
};

} // namespace

TEST(MettreEnPageA4, ChaqueTravailSurA4AuCoinDuPapier)
{
    struct TCas {
        const char *Nom;
        bool Dialogue; // the printer confirmed in the print dialog, else the default printer
        QPageLayout::Orientation Orientation;
    };
    const TCas cas[] = {
        {"imprimante par défaut, portrait", false, QPageLayout::Portrait},
        {"imprimante du dialogue, paysage", true, QPageLayout::Landscape},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        TImprimantesPdf pdf;
        pdf.CopiesSaisies = 1;
        TImprimante imprimante;
        if (c.Dialogue)
            ASSERT_TRUE(imprimante.Configurer(nullptr));
        else
            imprimante.ChoisirImprimanteParDefaut();
        imprimante.SetOrientation(c.Orientation);
        DessinerReperes(imprimante.Commencer(), c.Orientation);
        imprimante.Terminer();
        ASSERT_EQ(pdf.Imprimes().size(), 1u);
        EXPECT_EQ(TImprimantesPdf::NbPages(pdf.Imprimes()[0]), 1);
        VerifierPageA4(TImprimantesPdf::LirePage(pdf.Imprimes()[0], 1), c.Orientation);
    }
}

TEST(MettreEnPageA4, ImprimanteAMargesMaterielles)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("marges.pdf"));
    {
        TImprimanteMaterielle imprimante(fichier, {QPageSize::Letter, QPageSize::A4});
        MettreEnPageA4(imprimante, QPageLayout::Portrait);
        QPainter peintre(&imprimante);
        TCanevasQt canevas(peintre);
        DessinerReperes(canevas, QPageLayout::Portrait);
    }
    VerifierPageA4(TImpressionPdf::LirePage(fichier, 1), QPageLayout::Portrait);
}

// What a printer prints of its A4 page, in each orientation: the sheet but its own margins, each
// where that edge of the sheet goes once a landscape page is turned onto it, its left edge along
// the sheet's bottom.
TEST(MettreEnPageA4, ZoneImprimableAuxMargesInegales)
{
    const QMarginsF marges(10, 20, 30, 40); // left, top, right, bottom of the upright sheet, in points
    struct TCas {
        QPageLayout::Orientation Orientation;
        QRectF Attendue; // in points
    };
    const TCas cas[] = {
        {QPageLayout::Portrait, QRectF(QPointF(10, 20), QPointF(595 - 30, 842 - 40))},
        {QPageLayout::Landscape, QRectF(QPointF(40, 10), QPointF(842 - 20, 595 - 30))},
    };
    QTemporaryDir dossier;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Orientation == QPageLayout::Portrait ? "portrait" : "paysage");
        TImprimanteMaterielle imprimante(dossier.filePath(QStringLiteral("zone.pdf")),
                                         {QPageSize::Letter, QPageSize::A4}, marges);
        MettreEnPageA4(imprimante, c.Orientation);
        const double pixelsParPoint = imprimante.resolution() / 72.0;
        const QRectF zone = ZoneImprimable(imprimante);
        EXPECT_NEAR(zone.left() / pixelsParPoint, c.Attendue.left(), 1);
        EXPECT_NEAR(zone.top() / pixelsParPoint, c.Attendue.top(), 1);
        EXPECT_NEAR(zone.right() / pixelsParPoint, c.Attendue.right(), 1);
        EXPECT_NEAR(zone.bottom() / pixelsParPoint, c.Attendue.bottom(), 1);
    }
}

TEST(MettreEnPageA4, ImprimanteSansA4Refusee)
{
    QTemporaryDir dossier;
    TImprimanteMaterielle imprimante(dossier.filePath(QStringLiteral("lettre.pdf")), {QPageSize::Letter});
    try {
        MettreEnPageA4(imprimante, QPageLayout::Portrait);
        ADD_FAILURE() << "une imprimante sans A4 doit être refusée";
    } catch (const EPapierA4 &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("L'imprimante choisie n'accepte pas le papier A4 : rien n'a été imprimé. "
                                 "Choisissez une autre imprimante dans la configuration de l'imprimante."));
    }
}

// The lines of a print job as they come out on paper: each as thick as its pen, in 0.1 mm, at
// the printer's resolution as on the preview; a line drawn by the printer's thinnest dot is
// hardly seen on paper.
TEST(MettreEnPageA4, TraitsAussiEpaisQueLeurStylo)
{
    TImprimantesPdf pdf;
    TImprimante imprimante;
    imprimante.ChoisirImprimanteParDefaut();
    TCanevas &canevas = imprimante.Commencer();
    canevas.SetModeMapping(MM_LOMETRIC);
    // Across and down, then a frame, from the paper's corner: each measured at its middle.
    struct TTrait {
        int Largeur;
        QPoint Milieu; // in 0.1 mm
        bool Horizontal;
    };
    std::vector<TTrait> traits;
    const int largeurs[] = {1, 5, 20};
    for (int i = 0; i < int(std::size(largeurs)); ++i) {
        canevas.SetLargeurStylo(largeurs[i]);
        const int y = 100 + 100 * i;
        canevas.Ligne(100, -y, 400, -y);
        traits.push_back({largeurs[i], QPoint(250, y), true});
        const int x = 500 + 100 * i;
        canevas.Ligne(x, -100, x, -400);
        traits.push_back({largeurs[i], QPoint(x, 250), false});
    }
    canevas.SetLargeurStylo(5);
    canevas.Rectangle({100, -500, 400, -700});
    traits.push_back({5, QPoint(250, 500), true});
    traits.push_back({5, QPoint(100, 600), false});
    imprimante.Terminer();
    ASSERT_EQ(pdf.Imprimes().size(), 1u);

    constexpr int Dpi = 1200;
    const double pixels = Dpi / 254.0;
    const QImage page = TImpressionPdf::ImagePage(pdf.Imprimes()[0].Fichier, 1, Dpi, QSizeF(800, 800));
    ASSERT_FALSE(page.isNull());
    const auto noir = [&](QPoint p) { return page.rect().contains(p) && qGray(page.pixel(p)) < 128; };
    for (const TTrait &t : traits) {
        SCOPED_TRACE(
            QStringLiteral("stylo %1 en %2, %3").arg(t.Largeur).arg(t.Milieu.x()).arg(t.Milieu.y()).toStdString());
        const QPoint milieu = (QPointF(t.Milieu) * pixels).toPoint();
        const QPoint travers = t.Horizontal ? QPoint(0, 1) : QPoint(1, 0);
        ASSERT_TRUE(noir(milieu));
        int epaisseur = 1;
        for (QPoint p = milieu + travers; noir(p); p += travers)
            ++epaisseur;
        for (QPoint p = milieu - travers; noir(p); p -= travers)
            ++epaisseur;
        EXPECT_NEAR(epaisseur / pixels, t.Largeur, 0.3);
    }
}
