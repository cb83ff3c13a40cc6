#include "widgets/BarreOutils.h"

#include "widgets/Gestionnaires.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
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
    QAction *action = barre->addAction(barre->style()->standardIcon(image), bulle);
    action->setObjectName(nom);
    action->setToolTip(bulle);
    ConnecterGestionnaire(action, &QAction::triggered, barre, std::move(commande));
    return action;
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
