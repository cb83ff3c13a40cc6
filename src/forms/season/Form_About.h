#pragma once
// The About box: the program's name and version, the club's name, the mail and web links, and
// five pictures that follow each other while the box is open, always starting with the first.

#include "widgets/FicheModale.h"

#include <array>

class QLabel;
class QTimer;
class TURLLabel;

class TAboutForm : public TFicheModale {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    // The number of picture changes since the box was shown.
    int ImageCourante() const { return FImageCourante; }

    void FormShow();
    void FormHide();
    void TimerImagesTimer();
    void AfficherImage();

protected:
    void showEvent(QShowEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    std::array<QLabel *, 5> FImages{};
    QLabel *LabelNomClub = nullptr;
    TURLLabel *URLLabel = nullptr;
    TURLLabel *URLSiteWeb = nullptr;
    QTimer *TimerImages = nullptr;
    int FImageCourante = 0;
};
