#pragma once
// Acts on a window of class T once it is shown modally. A window still open ten seconds later
// is closed with a failure, so that a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class T> T *FenetreVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *fenetre = qobject_cast<T *>(w); fenetre && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

template <class T> void QuandVisible(std::function<void(T &)> agir)
{
    QTimer::singleShot(0, [agir] {
        if (T *fenetre = FenetreVisible<T>())
            agir(*fenetre);
        else
            ADD_FAILURE() << "the window is not shown";
    });
    QTimer::singleShot(10000, [] {
        if (T *fenetre = FenetreVisible<T>()) {
            ADD_FAILURE() << "the window is still open";
            fenetre->reject();
        }
    });
}
