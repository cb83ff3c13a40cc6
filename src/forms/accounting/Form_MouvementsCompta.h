#pragma once
// The movements report's dialog: a period, and all accounts, all charge accounts, all product
// accounts or one account.

#include "forms/accounting/RapportCompta.h"
#include "widgets/Fenetre.h"

class TFicheMouvementsCompta : public TFicheRapportCompta {
    Q_OBJECT
public:
    explicit TFicheMouvementsCompta(TFenetre<TFicheImpressionCompta> apercu, QWidget *parent = nullptr);

protected:
    void RemplirComptes() override;
    void PreparerApercu(TFicheImpressionCompta &apercu) override;
};
