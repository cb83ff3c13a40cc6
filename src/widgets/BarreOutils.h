#pragma once
// What the windows with a tool bar share (the print previews, the bracket window): a white
// background, the dock at the top holding a tool bar that stays in place, and its buttons, each
// running a command whose unexpected error is shown in the error box.

#include <QString>
#include <QStyle>
#include <functional>

class QAction;
class QImage;
class QToolBar;
class QWidget;

void PeindreEnBlanc(QWidget &fenetre);

struct TBarreOutils {
    QWidget *DockBar;
    QToolBar *Toolbar;
};
TBarreOutils CreerBarreOutils(QWidget *fenetre);

QAction *AjouterCommande(QToolBar *barre, const QString &nom, const QString &bulle, QStyle::StandardPixmap image,
                         std::function<void()> commande);

// A white picture of that many screen pixels at the screen's resolution, so that what a window
// shows draws on it at the size it has on screen.
QImage ImageEcran(int largeur, int hauteur);
