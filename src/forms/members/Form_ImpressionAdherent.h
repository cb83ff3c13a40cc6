#pragma once
// The print preview of one member's sheet.

#include "forms/printing/ApercuImpression.h"
#include "widgets/Fenetre.h"

class TAdherent;

class TFicheImpressionAdherent : public TApercuImpression {
    Q_OBJECT
public:
    explicit TFicheImpressionAdherent(TFenetre<TFichePrintProgress> progression, QWidget *parent = nullptr);

    // The member to print; the caller's, and kept after the preview closes.
    const TAdherent *Adherent() const { return FAdherent; }
    void SetAdherent(const TAdherent *adherent) { FAdherent = adherent; }

protected:
    bool ObjetDefini() const override { return FAdherent != nullptr; }
    TExercice *Exercice() const override;
    void Dessiner(TCanevas &canevas, bool impression) override;
    TTextesImpression TextesImpression() const override;

private:
    const TAdherent *FAdherent = nullptr;
};
