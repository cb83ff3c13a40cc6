#pragma once
// Acts on a window of class T once it is shown modally. A window still open ten seconds later
// is closed with a failure, so that a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

template <class T> T *FenetreVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *fenetre = qobject_cast<T *>(w); fenetre && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

template <class T> void QuandVisible(std::function<void(T &)> agir)
{
    // The window acted on is the one closed at the end, not one of that class that a later test shows.
    auto vue = std::make_shared<std::optional<QPointer<T>>>();
    QTimer::singleShot(0, [agir, vue] {
        if (T *fenetre = FenetreVisible<T>()) {
            *vue = QPointer<T>(fenetre);
            agir(*fenetre);
        } else {
            ADD_FAILURE() << "the window is not shown";
        }
    });
    QTimer::singleShot(10000, [vue] {
        // A window shown too late to be acted on is closed too, so that the test ends.
        if (T *fenetre = vue->has_value() ? (*vue)->data() : FenetreVisible<T>(); fenetre && fenetre->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            fenetre->reject();
        }
    });
}
