/*
 * Previews, prints and copies the participant lists of one competition, for the category set with
 * SetCategorie or for all of them. The preview base class calls CompterPages, Dessiner and
 * TextesImpression, and the competition does both the page count and the drawing. The copy button
 * draws the same pages onto one screen image. The comment button opens the comment dialog and
 * redraws after OK.
 */
#include "forms/competitions/Form_ImpressionCompet.h"

#include "common/Arithmetique.h"
#include "common/CanevasQt.h"
#include "common/Dessin.h"
#include "competition/Compets.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "widgets/BarreOutils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

TFicheImpressionCompet::TFicheImpressionCompet(TFenetre<TFichePrintProgress> progression,
                                               TFenetre<TFicheSaisieCommentaire> saisieCommentaire, QWidget *parent)
    : TApercuImpression(progression, QStringLiteral("FicheImpressionCompet"),
                        QStringLiteral("Impression des participants..."), TGenrePages::Comptees, parent),
      FSaisieCommentaire(saisieCommentaire)
{
    AjouterBouton(QStringLiteral("BoutonCopier"), QStringLiteral("Copier dans le presse papier"),
                  QStyle::SP_FileDialogContentsView, [this] { BoutonCopierClick(); });
    AjouterBouton(QStringLiteral("BoutonCommentaire"), QStringLiteral("Commentaire en entête..."),
                  QStyle::SP_FileDialogInfoView, [this] { BoutonCommentaireClick(); });
}

int TFicheImpressionCompet::CompterPages()
{
    // Without a competition one page is still counted.
    return FCompet ? FCompet->NbPagesParticipants(FCategorie) : 1;
}

void TFicheImpressionCompet::Dessiner(TCanevas &canevas, bool impression)
{
    // Relies on FCompet being set, which ObjetDefini reports to the base class.
    FCompet->ImprimerParticipants(canevas, FCategorie, impression);
}

TTextesImpression TFicheImpressionCompet::TextesImpression() const
{
    return {QStringLiteral("Impression participants"), QStringLiteral("Impression des participants (%1/%2)..."),
            QStringLiteral("Impression des participants de la compétition \"%1\"").arg(FCompet->Intitule())};
}

QImage TFicheImpressionCompet::ImageListe()
{
    // Both lengths are horizontal ones, as the screen's pixels are square.
    int largeur = LargeurPageA4;
    // The pages are stacked one under another: 3 pages give an image three A4 heights tall.
    int hauteur = Arithmetique::Produit(CompterPages(), HauteurPageA4);
    // If either length fails to convert to pixels, a null image is returned and the copy puts
    // nothing on the clipboard.
    if (!LongueurLogiqueVersPixels(largeur) || !LongueurLogiqueVersPixels(hauteur))
        return {};
    QImage image = ImageEcran(largeur, hauteur);
    {
        QPainter peintre(&image);
        TCanevasQt canevas(peintre);
        Dessiner(canevas, false);
    }
    return image;
}

void TFicheImpressionCompet::BoutonCopierClick()
{
    if (!FCompet)
        return;
    const QImage image = ImageListe();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

void TFicheImpressionCompet::BoutonCommentaireClick()
{
    if (FSaisieCommentaire->ShowModal() == TFicheModale::ResultatOk)
        Redessiner();
}

TExercice *TFicheImpressionCompet::Exercice() const
{
    return FCompet && FCompet->Compets() ? FCompet->Compets()->Exercice() : nullptr;
}
