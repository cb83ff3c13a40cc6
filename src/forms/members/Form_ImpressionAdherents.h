#pragma once
// The print preview of the member query list: the members that meet the criteria, one line
// each with the fields chosen in the field chooser, sorted by name, under the criteria.

#include "forms/printing/ApercuImpression.h"
#include "widgets/Fenetre.h"

#include <QStringList>

class TAdherent;
class TAdherents;
class TCriteresRequete;
class TFicheChoixChamps;

class TFicheImpressionAdherents : public TApercuImpression {
    Q_OBJECT
public:
    TFicheImpressionAdherents(TFenetre<TFichePrintProgress> progression, TFenetre<TFicheChoixChamps> choixChamps,
                              QWidget *parent = nullptr);

    // Set by the caller before each showing and kept after the preview closes.
    void SetAdherents(const TAdherents *adherents) { FAdherents = adherents; }
    void SetCriteres(const TCriteresRequete *criteres) { FCriteres = criteres; }
    const TAdherents *Adherents() const { return FAdherents; }
    const TCriteresRequete *Criteres() const { return FCriteres; }

    // The lines printed: the criteria, then the members' lines. Rebuilt at every opening.
    const QStringList &Lignes() const { return FLignes; }

    // A member's name and first name, then each field chosen for display, labelled.
    static QString LigneAdherent(const TAdherent &adherent);

    void PreparerApercu();
    void RemplirLignes();
    void BoutonChoixChampsClick();

protected:
    bool ObjetDefini() const override { return FAdherents != nullptr; }
    TExercice *Exercice() const override;
    int CompterPages() override;
    void Dessiner(TCanevas &canevas, bool impression) override;
    TTextesImpression TextesImpression() const override;
    void FormShow() override;

private:
    TFenetre<TFicheChoixChamps> FChoixChamps;
    const TAdherents *FAdherents = nullptr;
    const TCriteresRequete *FCriteres = nullptr;
    QStringList FLignes;
};
