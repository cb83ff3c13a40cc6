#include "forms/printing/ApercuImpression.h"

#include "common/Arithmetique.h"
#include "common/CanevasQt.h"
#include "common/Dessin.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/printing/Form_PrintProgress.h"
#include "widgets/BarreOutils.h"
#include "widgets/FicheModale.h"
#include "widgets/Gestionnaires.h"
#include "widgets/PositionFenetre.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace {

// The widget the pages are painted on; it is as large as the pages and the scroll box moves it.
class TPaintBox : public QWidget {
public:
    TPaintBox(std::function<void(QPainter &)> peindre, QWidget *parent) : QWidget(parent), FPeindre(std::move(peindre))
    {
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    void paintEvent(QPaintEvent *evenement) override
    {
        QPainter peintre(this);
        // Only what is uncovered is drawn: a long print-out opens on its first page without the others.
        peintre.setClipRect(evenement->rect());
        FPeindre(peintre);
    }

private:
    std::function<void(QPainter &)> FPeindre;
};

} // namespace

TApercuImpression::TApercuImpression(TFenetre<TFichePrintProgress> progression, const QString &nom,
                                     const QString &titre, TGenrePages pages, QWidget *parent)
    : QDialog(parent, Qt::Window), FProgression(progression), FGenrePages(pages)
{
    setObjectName(nom);
    setWindowTitle(titre);
    PeindreEnBlanc(*this);

    const TBarreOutils barre = CreerBarreOutils(this);
    Toolbar = barre.Toolbar;
    AjouterCommandesImpression(
        Toolbar, [this] { BoutonPrintSetupClick(); }, [this] { BoutonPrintClick(); });

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PeindreEnBlanc(*ScrollBox->viewport());
    PaintBox = new TPaintBox([this](QPainter &peintre) { PaintBoxPaint(peintre); }, ScrollBox);
    PeindreEnBlanc(*PaintBox);
    ScrollBox->setWidget(PaintBox);

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(barre.DockBar);
    disposition->addWidget(ScrollBox, 1);
    resize(620, 400);

    if (FGenrePages == TGenrePages::Unique)
        DimensionnerSurface(1);
}

int TApercuImpression::ShowModal()
{
    return exec() == QDialog::Accepted ? TFicheModale::ResultatOk : TFicheModale::ResultatAnnuler;
}

void TApercuImpression::AjouterBouton(const QString &nom, const QString &bulle, QStyle::StandardPixmap image,
                                      std::function<void()> commande)
{
    Toolbar->addSeparator();
    AjouterCommande(Toolbar, nom, bulle, image, std::move(commande));
}

void TApercuImpression::DimensionnerSurface(int nbPages)
{
    FNbPages = nbPages;
    TPoint coin{LargeurPageA4, -Arithmetique::Produit(nbPages, HauteurPageA4)};
    if (!PointLogiqueVersPixels(coin))
        coin = {};
    PaintBox->resize(coin.X, coin.Y);
}

void TApercuImpression::Redessiner()
{
    PaintBox->update();
}

void TApercuImpression::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    // Only when the window opens, not when the desktop shows it again after a minimise.
    if (evenement->spontaneous())
        return;
    if (FGenrePages == TGenrePages::Comptees)
        ExecuterGestionnaire([this] { FormShow(); });
    // At its first opening the window shows a page's whole width; then it keeps the size the user gives it.
    if (!FTaillee) {
        FTaillee = true;
        TaillerSurEcran(this, PaintBox->width());
    }
}

void TApercuImpression::FormShow()
{
    DimensionnerSurface(CompterPages());
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
}

void TApercuImpression::PaintBoxPaint(QPainter &peintre)
{
    if (!ObjetDefini())
        return;
    TCanevasQt canevas(peintre);
    // The scroll box moves the paint box itself, so the pages are drawn from its corner.
    EtatApercu etat;
    DebutDessinApercu(canevas, 0, 0, etat);
    Dessiner(canevas, false);
    FinDessinApercu(canevas, etat);
}

void TApercuImpression::BoutonPrintSetupClick()
{
    if (FImprimante.Configurer(this))
        FImprimanteChoisie = true;
}

void TApercuImpression::BoutonPrintClick()
{
    if (!ObjetDefini())
        return;
    if (!FImprimanteChoisie)
        FImprimante.ChoisirImprimanteParDefaut();
    const TTextesImpression textes = TextesImpression();
    FImprimante.SetTitre(textes.TitreTravail);
    FImprimante.SetOrientation(QPageLayout::Portrait);
    const auto historique = [this, &textes] {
        if (TExercice *exercice = Exercice())
            exercice->Agenda().AjouterHistorique(textes.Historique);
    };
    try {
        ImprimerCopies(*FProgression, FImprimante, textes.Progression,
                       [this](TCanevas &canevas) { Dessiner(canevas, true); });
    } catch (const ETravailRefuse &refus) {
        // A run that a refusal stopped after some copies printed did print.
        if (refus.CopiesImprimees() > 0)
            historique();
        throw;
    }
    historique();
}
