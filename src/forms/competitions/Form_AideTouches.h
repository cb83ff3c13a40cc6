#pragma once
// The keys of the bracket window's result entry, listed for the user.

#include "widgets/FicheModale.h"

class TFicheAideTouches : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheAideTouches(QWidget *parent = nullptr);
};
