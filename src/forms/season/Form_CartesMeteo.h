#pragma once
// Opens the wave-height forecast chart of an ocean region, for a forecast hour or all hours on
// one page, from a public chart site in the default browser. The two choices stay from one
// opening to the next.

#include "widgets/FicheModale.h"

class QLabel;
class QPushButton;
class TRadioGroup;
class TURLLabel;

class TFicheCartesMeteo : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheCartesMeteo(QWidget *parent = nullptr);

    // The folder of the chart site that holds the charts and their pages.
    static QString AdresseSite();
    // The address of the chart chosen in the two groups; throws std::out_of_range when a group
    // holds no item of its table.
    QString AdresseCarte() const;

    void FormShow();
    void BoutonRecupererCarteClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    QLabel *LabelIntro = nullptr;
    TRadioGroup *RadioGroupSituation = nullptr;
    TRadioGroup *RadioGroupPrevisions = nullptr;
    QPushButton *BoutonRecupererCarte = nullptr;
    QPushButton *BoutonOk = nullptr;
    TURLLabel *URLLabel = nullptr;
};
