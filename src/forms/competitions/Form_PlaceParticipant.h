#pragma once
// The new place of a participant in its category, from 1 to the number of participants.

#include "widgets/FicheModale.h"

class QLineEdit;
class QPushButton;

class TFichePlaceParticipant : public TFicheModale {
    Q_OBJECT
public:
    explicit TFichePlaceParticipant(QWidget *parent = nullptr);

    // Set by the caller: the highest place, and the current place; Place holds the typed one
    // after OK.
    int NbParticipants = 0;
    int Place = 0;

    void BoutonOkClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void EditPlaceChange();
    int PlaceSaisie() const;

    QLineEdit *EditPlace = nullptr;
    QPushButton *BoutonOk = nullptr;
};
