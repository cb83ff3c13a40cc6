#pragma once
// The entry sheet: one entry line's label, date, payment type, cheque number and amount. It is
// opened by the account sheet on the lines of its working copy and by the member sheet on the
// lines of its automatic postings, whose label and amount it shows read-only.

#include "widgets/FicheModale.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TEditDate;
class TEditMonetaire;
class TLigneEcriture;
class TRadioGroup;

class TFicheEcriture : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheEcriture(QWidget *parent = nullptr);

    // Set by the caller before each showing: the line (its account set, in that account's list
    // or not yet), and whether the amount shown is the caller's `ValeurMontant` instead of the
    // line's own. Every caller sets `MontantImpose`.
    void SetLigne(TLigneEcriture *ligne) { Ligne = ligne; }
    void SetMontantImpose(bool impose) { MontantImpose = impose; }
    void SetValeurMontant(double valeur) { ValeurMontant = valeur; }

    void BoutonOkClick();
    void EditLibelleChange();
    void GroupTypePaiementClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void AfficherEcriture();
    // Answers false, with the conversion error shown, when the amount is no number.
    bool EnregistrerEcriture();

    TLigneEcriture *Ligne = nullptr;
    bool MontantImpose = false;
    double ValeurMontant = 0;

    QLabel *Banniere = nullptr;
    QLineEdit *EditLibelle = nullptr;
    TEditDate *EditDate = nullptr;
    TRadioGroup *GroupTypePaiement = nullptr;
    QLineEdit *EditNumeroCheque = nullptr;
    TEditMonetaire *EditMontant = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
