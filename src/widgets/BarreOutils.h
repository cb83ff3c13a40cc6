#pragma once
// What the windows with a tool bar share (the print previews, the bracket window): a white
// background, the dock at the top holding a tool bar that stays in place, and its buttons, each
// running a command whose unexpected error is shown in the error box; and the pictures that the
// program draws for its buttons.

#include <QString>
#include <QStyle>
#include <functional>

class QAction;
class QIcon;
class QImage;
class QToolBar;
class QWidget;

void PeindreEnBlanc(QWidget &fenetre);

struct TBarreOutils {
    QWidget *DockBar = nullptr;
    QToolBar *Toolbar = nullptr;
};
TBarreOutils CreerBarreOutils(QWidget *fenetre);

QAction *AjouterCommande(QToolBar *barre, const QString &nom, const QString &bulle, const QIcon &image,
                         std::function<void()> commande);
QAction *AjouterCommande(QToolBar *barre, const QString &nom, const QString &bulle, QStyle::StandardPixmap image,
                         std::function<void()> commande);

// The first two buttons of every window that prints: BoutonPrintSetup, which opens the print
// dialog, and BoutonPrint, with the printer picture.
void AjouterCommandesImpression(QToolBar *barre, std::function<void()> configurer, std::function<void()> imprimer);

// The picture of the print buttons: a printer with its sheet, drawn here at every size a tool
// bar asks for, since the desktop's icons offer none that reads as printing rather than saving.
QIcon IconeImprimante();
// The picture of the buttons that open a document to edit it: a page with a pencil, drawn here
// for the same reason.
QIcon IconeEditionDocument();

// A white picture of that many screen pixels at the screen's resolution, so that what a window
// shows draws on it at the size it has on screen.
QImage ImageEcran(int largeur, int hauteur);
