#pragma once
// What to print of a bracket: the whole of it, one of its pages, or one heat enlarged.

#include "widgets/FicheModale.h"

class QComboBox;
class TTableauCompet;

class TFicheChoixImpressionCompet : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheChoixImpressionCompet(QWidget *parent = nullptr);

    // Set by the caller before each showing.
    void SetTableau(const TTableauCompet *tableau) { FTableau = tableau; }
    // The page argument of the bracket's drawing for the chosen item: 0 the whole bracket, -k
    // its page k, n > 0 heat n enlarged.
    int GetPage() const;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();

    QComboBox *ComboBox = nullptr;
    const TTableauCompet *FTableau = nullptr;
};
