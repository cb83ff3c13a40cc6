#pragma once
// The converter's one window.

#include <QDialog>

class TValutorbexMainFrame : public QDialog {
    Q_OBJECT
public:
    explicit TValutorbexMainFrame(QWidget *parent = nullptr);
};

int ExecuterValutorbex(int argc, char **argv);
