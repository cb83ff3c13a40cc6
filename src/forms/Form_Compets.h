/*
 * A TSousVue subclass whose only addition is its object name.
 */
#pragma once
// The competitions page.

#include "app/SousVue.h"

class TFicheCompets : public TSousVue {
    Q_OBJECT
public:
    explicit TFicheCompets(QWidget *parent = nullptr) : TSousVue(parent)
    {
        setObjectName(QStringLiteral("FicheCompets"));
    }
};
