#pragma once
// The contact sheet: every field of one contact, its speciality among the season's, its mail
// address and web site opened on the desktop, and the print of what is being typed. The contact
// changes only at OK; nothing goes into the history here.

#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCorrespondant;
class TEditMasque;
class TFicheImpressionCorrespondant;
class TMemo;
class TURLLabel;

class TFicheCorrespondant : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheCorrespondant(TFenetre<TFicheImpressionCorrespondant> impression, QWidget *parent = nullptr);

    // The contact shown, set before each showing: one of its owner's list, or a new one not in it yet.
    TCorrespondant *Correspondant() const { return FCorrespondant; }
    void SetCorrespondant(TCorrespondant *correspondant) { FCorrespondant = correspondant; }
    // 1 after OK, 2 after Annuler or closing.

    void AfficherCorrespondant();
    void RemplirSpecialites();
    // Every field of `correspondant` from the controls.
    void EnregistrerCorrespondant(TCorrespondant &correspondant) const;

    void EditNomChange();
    void BoutonOkClick();
    void BoutonEnvoyerEMailClick();
    void BoutonOuvrirSiteWebClick();
    void BoutonImprimerClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    QWidget *CreerPageGeneral();
    QWidget *CreerPageDivers();

    TFenetre<TFicheImpressionCorrespondant> FImpression;
    TCorrespondant *FCorrespondant = nullptr;

    QTabWidget *PageControl = nullptr;
    QWidget *PageGeneral = nullptr;
    QLineEdit *EditNom = nullptr;
    TMemo *EditAdresse = nullptr;
    TEditMasque *EditCodePostal = nullptr;
    QLineEdit *EditVille = nullptr;
    TEditMasque *EditTel1 = nullptr;
    TEditMasque *EditTel2 = nullptr;
    TEditMasque *EditFax = nullptr;
    QLineEdit *EditEMail = nullptr;
    QPushButton *BoutonEnvoyerEMail = nullptr;
    QLineEdit *EditSiteWeb = nullptr;
    QPushButton *BoutonOuvrirSiteWeb = nullptr;
    TURLLabel *URLMail = nullptr;
    TURLLabel *URLSiteWeb = nullptr;
    QComboBox *ComboBoxSpecialite = nullptr;
    QWidget *PageDivers = nullptr;
    TMemo *EditInformationsComplementaires = nullptr;
    QPushButton *BoutonImprimer = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
