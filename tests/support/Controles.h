#pragma once
// A window's control found by its object name; a control that is not there fails the test at
// the line that looks for it.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

template <class T> T *Controle(const QWidget &fenetre, const QString &nom)
{
    T *controle = fenetre.findChild<T *>(nom);
    EXPECT_NE(controle, nullptr) << nom.toStdString();
    return controle;
}
