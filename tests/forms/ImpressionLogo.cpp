// The accounting reports with a club logo larger than the page, on a real print server whose
// queue does not print up to the paper's edges: the logo is cut at the sheet's edges as the
// preview cuts it, and the text is reduced no more than the sheet itself must be to fit what the
// queue prints.

#include "Apercus.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "preferences/Preferences.h"
#include "support/ServeurCups.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct TBancLogo : TBancApercus {
    TBancLogo()
    {
        Compta.SetComptabilite(&Exercice.Comptabilite());
        Compta.SetTypeEdition(TFicheImpressionCompta::EditionMouvements);
        Compta.SetEditionMouvements({});
    }
    ~TBancLogo() { FichierLogo.clear(); }

    // The movements report printed from its preview, as the user clicks its print command.
    void Imprimer(const QString &logo)
    {
        FichierLogo = logo;
        Compta.show();
        Bouton(Compta, QStringLiteral("BoutonPrint"))->trigger();
        Compta.hide();
    }

    TRemplacement<TSystemeImpression *> ServeurReel{InstallerSystemeImpression, nullptr};
    TFicheImpressionCompta Compta{Progression};
};

// The word of the report's title, on whichever page it is printed.
std::optional<TPagePdf::TMot> MotDuTitre(const QString &fichier)
{
    for (int numero = 1; numero <= TImpressionPdf::NbPages(fichier); ++numero) {
        const TPagePdf page = TImpressionPdf::LirePage(fichier, numero);
        if (const TPagePdf::TMot *mot = page.Mot(QStringLiteral("Mouvements")))
            return *mot;
    }
    return std::nullopt;
}

} // namespace

TEST(ImpressionCupsLogo, LogoPlusGrandQueLaPageCoupeAuBordDeLaFeuille)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    QTemporaryDir dossier;
    // In screen pixels, drawn at the screen's size: wider than the sheet, then taller than it.
    const struct {
        const char *Nom;
        QSize Taille;
    } logos[] = {{"1000 x 1000", QSize(1000, 1000)}, {"400 x 2000", QSize(400, 2000)}};
    TBancLogo banc;
    banc.Imprimer(QString());
    for (const auto &l : logos) {
        QImage image(l.Taille, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString fichier = dossier.filePath(QString::fromUtf8(l.Nom) + QStringLiteral(".bmp"));
        ASSERT_TRUE(image.save(fichier));
        banc.Imprimer(fichier);
    }
    EXPECT_TRUE(banc.Messages.Messages().empty());
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 1 + std::size(logos));
    const std::optional<TPagePdf::TMot> sansLogo = MotDuTitre(travaux[0].Fichier);
    ASSERT_TRUE(sansLogo);
    const QRectF zone = TServeurCups::ZoneImprimableA4(TServeurCups::QueuePdf);
    for (size_t i = 0; i < std::size(logos); ++i) {
        SCOPED_TRACE(logos[i].Nom);
        const QString &fichier = travaux[i + 1].Fichier;
        const std::optional<TPagePdf::TMot> titre = MotDuTitre(fichier);
        ASSERT_TRUE(titre);
        // At most the sheet's whole width or height brought into what the queue prints, 0.93 of
        // it here; the logo's full size would take the text down to 0.75 and 0.51.
        const double echelle = (titre->Droite - titre->Gauche) / (sansLogo->Droite - sansLogo->Gauche);
        std::printf("logo de %s pixels : texte à %.3f\n", logos[i].Nom, echelle);
        EXPECT_GT(echelle, 0.93);
        EXPECT_LT(echelle, 1.01);

        // The logo's page: across its middle, the logo as wide as it is printed, its sides beyond
        // the sheet cut; no ink beyond what the queue prints.
        const double pixels = 50 / 254.0;
        const QImage page = TImpressionPdf::ImagePage(fichier, 1, 50);
        ASSERT_FALSE(page.isNull());
        int dehors = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dehors += qGray(page.pixel(x, y)) < 128 &&
                          !zone.adjusted(-5, -5, 5, 5).contains(QPointF(x + 0.5, y + 0.5) / pixels);
        EXPECT_EQ(dehors, 0);
        const int milieu = int(zone.center().y() * pixels);
        int largeurLogo = logos[i].Taille.width();
        ASSERT_TRUE(LongueurPixelsVersLogique(largeurLogo));
        int encre = 0;
        for (int x = 0; x < page.width(); ++x)
            encre += qGray(page.pixel(x, milieu)) < 128;
        EXPECT_NEAR(encre / pixels, std::min(zone.width(), largeurLogo * echelle), 10);
    }
}
