#pragma once
// The choice of the member fields added to each line of the member query list; each box stands
// for one of the user's display preferences.

#include "widgets/FicheModale.h"

#include <vector>

class QCheckBox;
class QPushButton;

class TFicheChoixChamps : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheChoixChamps(QWidget *parent = nullptr);

    // 1 when the choice was confirmed (and the preferences set), 2 when cancelled.
    void BoutonOkClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    struct TCase {
        QCheckBox *Case = nullptr;
        bool *Preference = nullptr;
    };
    void AfficherPreferences();

    std::vector<TCase> FCases;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
