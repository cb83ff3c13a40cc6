/*
 * Works out where a window's frame lies and keeps windows inside the free area of their screen.
 * CadreFenetre supplies the frame margins that RectangleDansEcran, PlacerCadre and TaillerSurEcran
 * add around the client rectangle, and ZoneEcran picks the screen area they are held to. A
 * placement is saved as a rectangle plus a state number, which RestaurerPositionFenetre compares
 * with the window's present one before changing anything.
 */
#include "widgets/PositionFenetre.h"

#include "common/Registre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// Minimised wins when both flags are set, giving the 0/1/2 numbering that RestaurerPositionFenetre
// reads back.
int Etat(Qt::WindowStates etats)
{
    if (etats & Qt::WindowMinimized)
        return 1;
    if (etats & Qt::WindowMaximized)
        return 2;
    return 0;
}

// Null when geometry and frameGeometry coincide, which CadreFenetre takes as no frame known yet.
QMargins Cadre(const QWidget &fenetre)
{
    const QRect dedans = fenetre.geometry();
    const QRect dehors = fenetre.frameGeometry();
    return {dedans.left() - dehors.left(), dedans.top() - dehors.top(), dehors.right() - dedans.right(),
            dehors.bottom() - dedans.bottom()};
}

// `valeur` moved back so that `longueur` from it ends by `fin`, but never before `min`.
int DansIntervalle(int valeur, int longueur, int min, int fin)
{
    // For valeur 900, longueur 300, min 0, fin 1024, qMin(900, 724) gives 724; when longueur
    // exceeds the span, min wins and the start is kept.
    return qMax(min, qMin(valeur, fin - longueur));
}

TPlacementFenetre Placement(const QRect &r, Qt::WindowStates etats)
{
    return {r.left(), r.top(), r.width(), r.height(), Etat(etats)};
}

} // namespace

QMargins CadreFenetre(const QWidget &fenetre)
{
    QMargins cadre = Cadre(fenetre);
    if (cadre.isNull() && fenetre.parentWidget())
        cadre = Cadre(*fenetre.parentWidget()->window());
    if (cadre.isNull()) {
        // Last resort: the style's subwindow border on every side plus a title bar on top.
        const int bord = fenetre.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &fenetre);
        cadre = QMargins(bord, bord + fenetre.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenetre), bord,
                         bord);
    }
    return cadre;
}

QRect ZoneEcran(const QWidget &fenetre, const QRect &rectangle)
{
    // An invalid rectangle, the default, skips screenAt and falls to the owner's screen, then the
    // window's, then the primary one.
    const QScreen *ecran = rectangle.isValid() ? QGuiApplication::screenAt(rectangle.center()) : nullptr;
    if (!ecran)
        ecran = fenetre.parentWidget() ? fenetre.parentWidget()->window()->screen() : fenetre.screen();
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

QRect RectangleDansEcran(const QWidget &fenetre, const QRect &rectangle)
{
    const QRect zone = ZoneEcran(fenetre, rectangle);
    if (zone.isEmpty())
        return rectangle;
    const QMargins cadre = CadreFenetre(fenetre);
    // Capped to the free area less the frame, but never below the minimum size, so a window with a
    // large minimum can still overflow.
    const QSize taille = rectangle.size().boundedTo(zone.size().shrunkBy(cadre)).expandedTo(fenetre.minimumSize());
    const QSize dehors = taille.grownBy(cadre);
    // right()+1 and bottom()+1 are the exclusive ends, since QRect's right and bottom are the last
    // pixel.
    const QPoint coin(DansIntervalle(rectangle.left() - cadre.left(), dehors.width(), zone.left(), zone.right() + 1),
                      DansIntervalle(rectangle.top() - cadre.top(), dehors.height(), zone.top(), zone.bottom() + 1));
    return {coin + QPoint(cadre.left(), cadre.top()), taille};
}

void SauverPositionFenetre(const QWidget *fenetre, const QString &section)
{
    SauverPlacementFenetre(section, Placement(fenetre->normalGeometry(), fenetre->windowState()));
}

void RestaurerPositionFenetre(QWidget *fenetre, const QString &section)
{
    // The present geometry is the default, so a section with nothing saved compares equal and
    // nothing moves.
    const TPlacementFenetre actuel = Placement(fenetre->geometry(), fenetre->windowState());
    const TPlacementFenetre lu = LirePlacementFenetre(section, actuel);
    // A window left where it stands keeps the place the desktop chooses for it.
    if (lu.Left != actuel.Left || lu.Top != actuel.Top || lu.Width != actuel.Width || lu.Height != actuel.Height)
        fenetre->setGeometry(RectangleDansEcran(*fenetre, QRect(lu.Left, lu.Top, lu.Width, lu.Height)));
    if (lu.WindowState != actuel.WindowState)
        fenetre->setWindowState(lu.WindowState == 1   ? Qt::WindowMinimized
                                : lu.WindowState == 2 ? Qt::WindowMaximized
                                                      : Qt::WindowNoState);
}

void PlacerCadre(QWidget *fenetre, const QPoint &coin)
{
    // Not move(): Qt places by it the frame of a window it has seen framed, but the client area of
    // one it has not, so the same point would open a dialog a title bar lower from its second
    // showing on.
    const QMargins cadre = CadreFenetre(*fenetre);
    fenetre->setGeometry(QRect(coin + QPoint(cadre.left(), cadre.top()), fenetre->size()));
}

void TaillerSurEcran(QWidget *fenetre, int largeur)
{
    const QRect zone = ZoneEcran(*fenetre, QRect());
    if (zone.isEmpty())
        return;
    const QMargins cadre = CadreFenetre(*fenetre);
    const QSize place = zone.size().shrunkBy(cadre);
    const int barre = fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fenetre);
    // For largeur 800 and a 17-pixel scroll bar, the width asked is 817 and the height the full
    // free height, then minimumSizeHint may grow both back.
    fenetre->resize(QSize(largeur + barre, place.height()).boundedTo(place).expandedTo(fenetre->minimumSizeHint()));
    const QSize exterieur = fenetre->size().grownBy(cadre);
    // Negative slack is clamped to 0, so an oversized frame starts at the area's top-left corner.
    PlacerCadre(fenetre, QPoint(zone.left() + qMax(0, (zone.width() - exterieur.width()) / 2),
                                zone.top() + qMax(0, (zone.height() - exterieur.height()) / 2)));
}
