#pragma once
// Pages and dialogs write a field into their record when its control loses the keyboard focus:
// when the user goes to another control or another window, and when a save moves the focus
// away and back. The focus going to the control's own pop-up (a combo box's list, a context
// menu) is no exit.

#include <QObject>
#include <QWidget>
#include <functional>

// Runs `gestionnaire` at each exit of `controle`, for as long as the control lives.
void SurSortie(QWidget *controle, std::function<void()> gestionnaire);

// Runs `gestionnaire` of `fenetre` at each exit of `controle`. A window whose own part is already
// destroyed (its controls losing the focus as the base class takes them down) takes no exit.
template <class TFenetre> void SurSortie(QWidget *controle, TFenetre *fenetre, void (TFenetre::*gestionnaire)())
{
    QObject *objet = fenetre;
    SurSortie(controle, [objet, gestionnaire] {
        if (TFenetre *vivante = qobject_cast<TFenetre *>(objet))
            (vivante->*gestionnaire)();
    });
}
