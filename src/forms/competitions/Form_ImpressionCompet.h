#pragma once
// The print preview of a competition's participant list, one category or all six, headed by
// the comment of the comment dialog; it also copies the list to the clipboard as a picture.

#include "forms/printing/ApercuImpression.h"
#include "widgets/Fenetre.h"

#include <QImage>

class TCompet;
class TFicheSaisieCommentaire;

class TFicheImpressionCompet : public TApercuImpression {
    Q_OBJECT
public:
    static constexpr int ToutesCategories = -1;

    TFicheImpressionCompet(TFenetre<TFichePrintProgress> progression,
                           TFenetre<TFicheSaisieCommentaire> saisieCommentaire, QWidget *parent = nullptr);

    // Set by the caller before each showing and kept after the preview closes.
    void SetCompet(const TCompet *compet) { FCompet = compet; }
    // The index of one category (0 to 5), or ToutesCategories.
    void SetCategorie(int categorie) { FCategorie = categorie; }
    const TCompet *Compet() const { return FCompet; }
    int Categorie() const { return FCategorie; }

    // The list as the preview shows it, on a picture of its pages' size in screen pixels.
    QImage ImageListe();

    void BoutonCopierClick();
    void BoutonCommentaireClick();

protected:
    bool ObjetDefini() const override { return FCompet != nullptr; }
    TExercice *Exercice() const override;
    int CompterPages() override;
    void Dessiner(TCanevas &canevas, bool impression) override;
    TTextesImpression TextesImpression() const override;

private:
    TFenetre<TFicheSaisieCommentaire> FSaisieCommentaire;
    const TCompet *FCompet = nullptr;
    int FCategorie = ToutesCategories;
};
