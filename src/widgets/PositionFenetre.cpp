#include "widgets/PositionFenetre.h"

#include "common/Registre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

int Etat(Qt::WindowStates etats)
{
    if (etats & Qt::WindowMinimized)
        return 1;
    if (etats & Qt::WindowMaximized)
        return 2;
    return 0;
}

QMargins Cadre(const QWidget &fenetre)
{
    const QRect dedans = fenetre.geometry();
    const QRect dehors = fenetre.frameGeometry();
    return {dedans.left() - dehors.left(), dedans.top() - dehors.top(), dehors.right() - dedans.right(),
            dehors.bottom() - dedans.bottom()};
}

TPlacementFenetre Placement(const QRect &r, Qt::WindowStates etats)
{
    return {r.left(), r.top(), r.width(), r.height(), Etat(etats)};
}

} // namespace

void SauverPositionFenetre(const QWidget *fenetre, const QString &section)
{
    SauverPlacementFenetre(section, Placement(fenetre->normalGeometry(), fenetre->windowState()));
}

void RestaurerPositionFenetre(QWidget *fenetre, const QString &section)
{
    const TPlacementFenetre actuel = Placement(fenetre->geometry(), fenetre->windowState());
    const TPlacementFenetre lu = LirePlacementFenetre(section, actuel);
    // A window left where it stands keeps the place the desktop chooses for it.
    if (lu.Left != actuel.Left || lu.Top != actuel.Top || lu.Width != actuel.Width || lu.Height != actuel.Height)
        fenetre->setGeometry(lu.Left, lu.Top, lu.Width, lu.Height);
    if (lu.WindowState != actuel.WindowState)
        fenetre->setWindowState(lu.WindowState == 1   ? Qt::WindowMinimized
                                : lu.WindowState == 2 ? Qt::WindowMaximized
                                                      : Qt::WindowNoState);
}

void TaillerSurEcran(QWidget *fenetre, int largeur)
{
    const QScreen *ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    // The frame that the desktop adds is known once the window has been on screen; before, its
    // owner's frame stands for it, or else the style's title bar and border.
    QMargins cadre = Cadre(*fenetre);
    const bool estime = cadre.isNull();
    if (estime && fenetre->parentWidget())
        cadre = Cadre(*fenetre->parentWidget()->window());
    if (cadre.isNull()) {
        const int bord = fenetre->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fenetre);
        cadre = QMargins(bord, bord + fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre), bord,
                         bord);
    }
    const QSize place = zone.size().shrunkBy(cadre);
    const int barre = fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fenetre);
    fenetre->resize(QSize(largeur + barre, place.height()).boundedTo(place).expandedTo(fenetre->minimumSizeHint()));
    const QSize exterieur = fenetre->size().grownBy(cadre);
    QPoint coin(zone.left() + qMax(0, (zone.width() - exterieur.width()) / 2),
                zone.top() + qMax(0, (zone.height() - exterieur.height()) / 2));
    // A window that has not been on screen yet is placed by its client area, below its title bar.
    if (estime)
        coin += QPoint(cadre.left(), cadre.top());
    fenetre->move(coin);
}
