#pragma once
// The user's preferences: the club logo of the accounting reports with its preview, the lycra
// colours of the heat lines and the half-page printing of a heat. Every opening shows the
// values in force; "Fermer" keeps the colours and the flag, any other closing leaves them. The
// logo changes at once with its two buttons.

#include "widgets/DialoguesFichier.h"
#include "widgets/FicheModale.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFichePreferences : public TFicheModale {
    Q_OBJECT
public:
    explicit TFichePreferences(QWidget *parent = nullptr);

    // The open dialog of the logo; tests choose in its place.
    void SetOpenDialogLogo(TChoixFichier choix) { OpenDialogLogo = std::move(choix); }

    void FormShow();
    void BoutonOkClick();
    void BoutonChangerLogoClick();
    void BoutonEffacerLogoClick();
    void ChargerPreferences();
    void SauverPreferences();
    void AfficherLogo();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    QTabWidget *PageControl = nullptr;
    QWidget *PageCompta = nullptr;
    QWidget *PageCompetition = nullptr;
    QLineEdit *EditFichierLogo = nullptr;
    QLabel *ImageLogo = nullptr;
    QPushButton *BoutonChangerLogo = nullptr;
    QPushButton *BoutonEffacerLogo = nullptr;
    QLabel *LabelRatio = nullptr;
    std::array<QLineEdit *, 5> EditCouleurLycra{};
    QCheckBox *CheckPrintSerieDemiA4 = nullptr;
    QPushButton *BoutonOk = nullptr;
    TChoixFichier OpenDialogLogo;
};
