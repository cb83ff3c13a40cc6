#pragma once
// The main window's status bar; other controls can be placed in it.

#include <QStatusBar>

class TAStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TAStatusBar(QWidget *parent = nullptr) : QStatusBar(parent) {}
};
