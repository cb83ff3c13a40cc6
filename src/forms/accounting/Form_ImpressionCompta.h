#pragma once
// The print preview of the accounting reports: the income statement, the movements of the
// accounts and the bank deposits.

#include "accounting/RapportsComptables.h"
#include "forms/printing/ApercuImpression.h"
#include "widgets/Fenetre.h"

class TComptabilite;

class TFicheImpressionCompta : public TApercuImpression {
    Q_OBJECT
public:
    // The report shown, as TypeEdition.
    static constexpr int EditionCompteExploitation = 0;
    static constexpr int EditionMouvements = 1;
    static constexpr int EditionDepotsBancaires = 2;

    explicit TFicheImpressionCompta(TFenetre<TFichePrintProgress> progression, QWidget *parent = nullptr);

    // Set by the caller before each showing and kept after the preview closes.
    void SetComptabilite(const TComptabilite *comptabilite) { FComptabilite = comptabilite; }
    void SetTypeEdition(int type) { FTypeEdition = type; }
    void SetEditionMouvements(const TEditionMouvements &edition) { FEditionMouvements = edition; }
    void SetEditionDepotsBancaires(const TEditionDepotsBancaires &edition) { FEditionDepotsBancaires = edition; }
    const TComptabilite *Comptabilite() const { return FComptabilite; }
    int TypeEdition() const { return FTypeEdition; }

    // What the history entry says of the report: the accounts and the period.
    QString TexteHistorique() const;

protected:
    bool ObjetDefini() const override;
    int CompterPages() override;
    void Dessiner(TCanevas &canevas, bool impression) override;
    TTextesImpression TextesImpression() const override;
    TExercice *Exercice() const override;

private:
    // The title and currency of the document whose accounts are shown.
    TSaisonImprimee Saison() const;

    const TComptabilite *FComptabilite = nullptr;
    int FTypeEdition = EditionCompteExploitation;
    TEditionMouvements FEditionMouvements;
    TEditionDepotsBancaires FEditionDepotsBancaires;
};
