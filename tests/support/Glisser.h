#pragma once
// A drag over a window, delivered as Qt delivers one: to the deepest control under the cursor that
// takes drops, or to none.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// The control of `fenetre` that a drag at `point` (in the window's coordinates) reaches.
inline QWidget *CibleDuGlisser(QWidget &fenetre, QPoint point)
{
    QWidget *cible = fenetre.childAt(point);
    if (!cible)
        cible = &fenetre;
    while (!cible->isWindow() && !cible->acceptDrops())
        cible = cible->parentWidget();
    return cible->acceptDrops() ? cible : nullptr;
}

// Enters and moves the drag to `point` of `fenetre`; answers the control reached, none when the
// drag was refused there.
inline QWidget *SurvolerEn(QWidget &fenetre, QPoint point, const QMimeData &donnees)
{
    QWidget *cible = CibleDuGlisser(fenetre, point);
    if (!cible)
        return nullptr;
    const QPoint local = cible->mapFrom(&fenetre, point);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent entree(local, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entree);
    if (!entree.isAccepted())
        return nullptr;
    QDragMoveEvent deplacement(local, actions, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &deplacement);
    return deplacement.isAccepted() ? cible : nullptr;
}

// Drags `donnees` to `point` of `fenetre` and drops them there; answers whether the drop was taken.
inline bool DeposerEn(QWidget &fenetre, QPoint point, const QMimeData &donnees)
{
    QWidget *cible = SurvolerEn(fenetre, point, donnees);
    if (!cible)
        return false;
    QDropEvent depot(QPointF(cible->mapFrom(&fenetre, point)), Qt::CopyAction, &donnees, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(cible, &depot);
    QCoreApplication::processEvents();
    return depot.isAccepted();
}

// Drops on the middle of `controle`, wherever it stands in its window.
inline bool DeposerSurControle(QWidget &controle, const QMimeData &donnees)
{
    QWidget &fenetre = *controle.window();
    return DeposerEn(fenetre, controle.mapTo(&fenetre, controle.rect().center()), donnees);
}
