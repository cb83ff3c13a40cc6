#pragma once
// The print preview of one contact's sheet.

#include "forms/printing/ApercuImpression.h"
#include "widgets/Fenetre.h"

class TCorrespondant;

class TFicheImpressionCorrespondant : public TApercuImpression {
    Q_OBJECT
public:
    explicit TFicheImpressionCorrespondant(TFenetre<TFichePrintProgress> progression, QWidget *parent = nullptr);

    // The contact to print; the caller's, and kept after the preview closes.
    const TCorrespondant *Correspondant() const { return FCorrespondant; }
    void SetCorrespondant(const TCorrespondant *correspondant) { FCorrespondant = correspondant; }

protected:
    bool ObjetDefini() const override { return FCorrespondant != nullptr; }
    TExercice *Exercice() const override;
    void Dessiner(TCanevas &canevas, bool impression) override;
    TTextesImpression TextesImpression() const override;

private:
    const TCorrespondant *FCorrespondant = nullptr;
};
