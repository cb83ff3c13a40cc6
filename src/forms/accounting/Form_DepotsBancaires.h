#pragma once
// The bank deposit's dialog: the cheques received over a period on all product accounts or one
// of them, with the deposit's date (today when none is typed) and number.

#include "forms/accounting/RapportCompta.h"
#include "widgets/Fenetre.h"

class QLineEdit;

class TFicheDepotsBancaires : public TFicheRapportCompta {
    Q_OBJECT
public:
    explicit TFicheDepotsBancaires(TFenetre<TFicheImpressionCompta> apercu, QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void RemplirComptes() override;
    void MettreAJourEtat() override;
    void PreparerApercu(TFicheImpressionCompta &apercu) override;

private:
    QGroupBox *GroupBoxDivers = nullptr;
    TEditDate *EditDateEdition = nullptr;
    QLineEdit *EditNumeroDepot = nullptr;
};
