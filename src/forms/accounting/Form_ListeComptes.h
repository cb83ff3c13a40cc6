#pragma once
// Asks for the product account that receives an automatic posting when no usable default
// account is set. Without any product account only Annuler is possible.

#include "widgets/FicheModale.h"

class QComboBox;
class QPushButton;
class TComptabilite;

class TFicheListeComptes : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheListeComptes(QWidget *parent = nullptr);

    // The book-keeping whose product accounts are offered; set by the caller before each showing.
    void SetComptabilite(const TComptabilite *comptabilite) { FComptabilite = comptabilite; }
    // The number of the account chosen.
    QString CompteChoisi() const;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void MettreAJourBoutonOk();

    const TComptabilite *FComptabilite = nullptr;
    QComboBox *ComboBoxCompte = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
