#pragma once
// A participant's name, first name and club; the same name and first name may appear only once
// in a category.

#include "widgets/FicheModale.h"

class QLineEdit;
class QPushButton;
class TParticipantCompet;

class TFicheParticipant : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheParticipant(QWidget *parent = nullptr);

    // Set by the caller before each showing: a participant of its category's list, or one being
    // added, whose category is set but which is not yet in it.
    void SetParticipant(TParticipantCompet *participant) { FParticipant = participant; }
    TParticipantCompet *Participant() const { return FParticipant; }

    void BoutonOkClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void AfficherParticipant();
    void EnregistrerParticipant();
    void EditChange();

    QLineEdit *EditNom = nullptr;
    QLineEdit *EditPrenom = nullptr;
    QLineEdit *EditClub = nullptr;
    QPushButton *BoutonOk = nullptr;
    TParticipantCompet *FParticipant = nullptr;
};
