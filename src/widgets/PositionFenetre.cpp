#include "widgets/PositionFenetre.h"

#include "common/Registre.h"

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
