#pragma once
// The database page: the members and the contacts.

#include "app/SousVue.h"

class TFicheBDD : public TSousVue {
    Q_OBJECT
public:
    explicit TFicheBDD(QWidget *parent = nullptr) : TSousVue(parent) { setObjectName(QStringLiteral("FicheBDD")); }
};
