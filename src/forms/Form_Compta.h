#pragma once
// The accounting page: the charge and product accounts.

#include "app/SousVue.h"

class TFicheCompta : public TSousVue {
    Q_OBJECT
public:
    explicit TFicheCompta(QWidget *parent = nullptr) : TSousVue(parent) { setObjectName(QStringLiteral("FicheCompta")); }
};
