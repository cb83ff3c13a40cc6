#pragma once
// The choice of the members a query lists: all, those who have not paid a fee, those of an age
// category, those of a licence type. The criteria and the choice stay from one query to the
// next; the member query list and the mail merge both read them.

#include "document/Adherents.h"
#include "widgets/FicheModale.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TFicheCriteresRequete : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheCriteresRequete(QWidget *parent = nullptr);

    const TCriteresRequete &Criteres() const { return FCriteres; }
    // 1 after OK, 2 after Annuler or closing.

    // The text of the current criteria, from the combo boxes as they stand.
    QString Description() const;

    void MettreAJourEtat();
    void RadioButtonClick();
    void BoutonOkClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    TCriteresRequete FCriteres;

    QGroupBox *GroupBoxCriteres = nullptr;
    QRadioButton *RadioButtonTous = nullptr;
    QRadioButton *RadioButtonRelance = nullptr;
    QComboBox *ComboBoxRelance = nullptr;
    QRadioButton *RadioButtonCategorie = nullptr;
    QComboBox *ComboBoxCategorie = nullptr;
    QRadioButton *RadioButtonLicence = nullptr;
    QComboBox *ComboBoxLicence = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
