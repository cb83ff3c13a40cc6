#pragma once
// A window's normal position, size and state, saved under a settings section when it closes
// and put back when it is created again.

#include <QString>

class QWidget;

// The rectangle is the one the window returns to when restored, even while it is minimised or
// maximised; the state is 0 normal, 1 minimised, 2 maximised.
void SauverPositionFenetre(const QWidget *fenetre, const QString &section);
// Each value missing from the section keeps the window's present one.
void RestaurerPositionFenetre(QWidget *fenetre, const QString &section);

// Sizes a window that shows pages for its screen and centres it there: wide enough for `largeur`
// pixels of pages beside a vertical scroll bar, as high as the screen allows, and never larger than
// the screen's free area, the window's frame included.
void TaillerSurEcran(QWidget *fenetre, int largeur);
