#include "widgets/BarreOutils.h"

#include "widgets/Gestionnaires.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

void PeindreEnBlanc(QWidget &fenetre)
{
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
}

TBarreOutils CreerBarreOutils(QWidget *fenetre)
{
    TBarreOutils barre;
    barre.DockBar = new QWidget(fenetre);
    barre.DockBar->setObjectName(QStringLiteral("DockBar"));
    barre.Toolbar = new QToolBar(barre.DockBar);
    barre.Toolbar->setObjectName(QStringLiteral("Toolbar"));
    barre.Toolbar->setMovable(false);
    barre.Toolbar->setFloatable(false);
    barre.Toolbar->setIconSize(QSize(16, 16));
    auto *dock = new QVBoxLayout(barre.DockBar);
    dock->setContentsMargins(2, 2, 2, 2);
    dock->addWidget(barre.Toolbar);
    return barre;
}

QAction *AjouterCommande(QToolBar *barre, const QString &nom, const QString &bulle, QStyle::StandardPixmap image,
                         std::function<void()> commande)
{
    return AjouterCommande(barre, nom, bulle, barre->style()->standardIcon(image), std::move(commande));
}

QAction *AjouterCommande(QToolBar *barre, const QString &nom, const QString &bulle, const QIcon &image,
                         std::function<void()> commande)
{
    QAction *action = barre->addAction(image, bulle);
    action->setObjectName(nom);
    action->setToolTip(bulle);
    ConnecterGestionnaire(action, &QAction::triggered, barre, std::move(commande));
    return action;
}

void AjouterCommandesImpression(QToolBar *barre, std::function<void()> configurer, std::function<void()> imprimer)
{
    AjouterCommande(barre, QStringLiteral("BoutonPrintSetup"), QStringLiteral("Configuration de l'imprimante..."),
                    QStyle::SP_FileDialogDetailedView, std::move(configurer));
    AjouterCommande(barre, QStringLiteral("BoutonPrint"), QStringLiteral("Imprimer"), IconeImprimante(),
                    std::move(imprimer));
}

namespace {

// The printer, on the grid of 16 x 16 with the outline pen set.
void DessinImprimante(QPainter &peintre, const QPen &trait)
{
    // The blank sheet going in at the back.
    peintre.setBrush(Qt::white);
    peintre.drawRect(QRectF(4.5, 0.5, 7, 6));
    // The body, with its green light.
    peintre.setBrush(QColor(192, 192, 192));
    peintre.drawRoundedRect(QRectF(0.5, 5.5, 15, 7), 1.5, 1.5);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(0, 204, 0));
    peintre.drawRect(QRectF(12, 7, 2, 1.5));
    // The printed sheet coming out at the front, with two lines of text.
    peintre.setPen(trait);
    peintre.setBrush(Qt::white);
    peintre.drawRect(QRectF(3.5, 9.5, 9, 6));
    peintre.setPen(QPen(QColor(102, 102, 102), 1));
    peintre.drawLine(QPointF(5, 11.5), QPointF(11, 11.5));
    peintre.drawLine(QPointF(5, 13.5), QPointF(9, 13.5));
}

// A page with its corner folded, three lines written and a pencil writing the fourth.
void DessinPageCrayon(QPainter &peintre, const QPen &trait)
{
    peintre.setBrush(Qt::white);
    peintre.drawPolygon(
        QPolygonF({QPointF(1.5, 0.5), QPointF(8.5, 0.5), QPointF(11.5, 3.5), QPointF(11.5, 15.5), QPointF(1.5, 15.5)}));
    peintre.drawPolyline(QPolygonF({QPointF(8.5, 0.5), QPointF(8.5, 3.5), QPointF(11.5, 3.5)}));
    peintre.setPen(QPen(QColor(102, 102, 102), 1));
    peintre.drawLine(QPointF(3, 5.5), QPointF(10, 5.5));
    peintre.drawLine(QPointF(3, 7.5), QPointF(10, 7.5));
    peintre.drawLine(QPointF(3, 9.5), QPointF(8, 9.5));
    peintre.drawLine(QPointF(3, 11.5), QPointF(5, 11.5));
    // The pencil, its point on the end of the last line, drawn along its own axis.
    peintre.translate(6, 13);
    peintre.rotate(-45);
    peintre.setPen(trait);
    peintre.setBrush(QColor(255, 204, 0));
    peintre.drawRect(QRectF(3, -1.5, 7, 3));
    peintre.setBrush(QColor(230, 160, 160));
    peintre.drawRect(QRectF(10, -1.5, 1.5, 3));
    peintre.setBrush(QColor(240, 210, 170));
    peintre.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3, -1.5), QPointF(3, 1.5)}));
}

// The drawing at every size a tool bar or a button asks for: drawn on a grid of 16 x 16,
// scaled to each picture's size, the outline pen set.
QIcon IconeDessinee(void (*dessin)(QPainter &peintre, const QPen &trait))
{
    QIcon icone;
    for (const int taille : {16, 24, 32, 48}) {
        QPixmap image(taille, taille);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.scale(taille / 16.0, taille / 16.0);
        QPen trait(QColor(51, 51, 51), 1);
        trait.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(trait);
        dessin(peintre, trait);
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}

} // namespace

QIcon IconeImprimante()
{
    return IconeDessinee(DessinImprimante);
}

QIcon IconeEditionDocument()
{
    return IconeDessinee(DessinPageCrayon);
}

QImage ImageEcran(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        image.setDotsPerMeterX(qRound(ecran->logicalDotsPerInchX() / 0.0254));
        image.setDotsPerMeterY(qRound(ecran->logicalDotsPerInchY() / 0.0254));
    }
    return image;
}
