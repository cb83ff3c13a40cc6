#pragma once
// A window's normal position, size and state, saved under a settings section when it closes
// and put back when it is created again.

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

// The rectangle is the one the window returns to when restored, even while it is minimised or
// maximised; the state is 0 normal, 1 minimised, 2 maximised.
void SauverPositionFenetre(const QWidget *fenetre, const QString &section);
// Each value missing from the section keeps the window's present one. A place saved on a larger
// screen, or before the scale changed, is brought inside this screen's free area.
void RestaurerPositionFenetre(QWidget *fenetre, const QString &section);

// The frame that the desktop puts around the window: its own once the window has been on screen;
// before, its owner's, or else the style's title bar and border.
QMargins CadreFenetre(const QWidget &fenetre);
// The free area of the screen that the window is on, or that holds the middle of `rectangle`.
QRect ZoneEcran(const QWidget &fenetre, const QRect &rectangle = {});
// The client rectangle `rectangle` of the window moved into the screen's free area, its frame
// included, and made smaller only where it does not fit there.
QRect RectangleDansEcran(const QWidget &fenetre, const QRect &rectangle);

// Puts the window's frame, its title bar included, at `coin`. Placed by its client area, with the
// frame that CadreFenetre gives: a window that has not been on screen yet lands where it lands
// once the desktop has framed it, so that a dialog opens at one place at each of its showings.
void PlacerCadre(QWidget *fenetre, const QPoint &coin);

// Sizes a window that shows pages for its screen and centres it there: wide enough for `largeur`
// pixels of pages beside a vertical scroll bar, as high as the screen allows, and never larger than
// the screen's free area, the window's frame included.
void TaillerSurEcran(QWidget *fenetre, int largeur);
