#pragma once
// The Principal page: the season's own fields and its history of operations.

#include "app/SousVue.h"

class TFichePrincipale : public TSousVue {
    Q_OBJECT
public:
    explicit TFichePrincipale(QWidget *parent = nullptr) : TSousVue(parent)
    {
        setObjectName(QStringLiteral("FichePrincipale"));
    }

    // Refills the history list after a new entry.
    void RafraichirHistorique() {}
};
