#pragma once
// The member sheet, where a member is created or changed. Its ordinary fields go into the
// member only at Ok. The four fees (licence, wetsuit deposit, wetsuit rental, lesson package)
// are posted into product accounts, or taken back out, at once, by their buttons; Ok then
// follows a change of name or fee into the posted lines. Annuler takes the postings of a member
// being created back out; those of an existing member stay, with its posted flags and accounts.
//
// The caller sets the member and whether it is new, shows the sheet modally and reads 1 (Ok,
// the member holds the sheet's values) or 2 (Annuler); it adds a new member to the document, or
// frees it, itself.

#include "document/Adherents.h"
#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TEditDate;
class TEditMasque;
class TEditMonetaire;
class TFicheEcriture;
class TFicheImpressionAdherent;
class TFicheListeComptes;
class TMemo;

class TFicheAdherent : public TFicheModale {
    Q_OBJECT
public:
    TFicheAdherent(TFenetre<TFicheEcriture> ficheEcriture, TFenetre<TFicheListeComptes> ficheListeComptes,
                   TFenetre<TFicheImpressionAdherent> ficheImpression, QWidget *parent = nullptr);
    ~TFicheAdherent() override;

    // Both set before each showing; the member belongs to the document's list (a new one is in
    // no list yet, but has the list as its owner).
    void SetAdherent(TAdherent *adherent) { Adherent = adherent; }
    void SetNouveau(bool nouveau) { Nouveau = nouveau; }

    void EditNomChange();
    void EditPrenomChange();
    void EditNomExit();
    void EditPrenomExit();
    void EditSexeChange();
    void EditDateNaissanceExit();
    void CheckLicenceCompetClick();
    void EditClassementExit();
    void BoutonImprimerClick();
    void BoutonEnrComptaLicenceClick();
    void BoutonEnrComptaCautionCombiClick();
    void BoutonEnrComptaLocationCombiClick();
    void BoutonEnrComptaForfaitLeconClick();
    void BoutonOkClick();
    void BoutonAnnulerClick();

    // Escape and the close box are Annuler.
    void reject() override;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    struct TBoutonPoste;
    // The sheet's numbers, converted before anything is written.
    struct TValeurs {
        int Classement = 0;
        std::array<double, 4> Montants{};
    };

    // The four postings in the order licence, deposit, rental, lessons.
    std::array<TBoutonPoste, 4> BoutonsPostes() const;
    QWidget *CreerEtatCivil();
    QWidget *CreerFFS();
    QWidget *CreerClub();
    QWidget *CreerDivers();

    void FormShow();
    void AfficherAdherent();
    // Throws the conversion error of the first number that does not convert.
    TValeurs ConvertirValeurs() const;
    void EnregistrerAdherent(TAdherent &adherent, const TValeurs &valeurs);
    void AfficherCategorie();
    void ActiverClassement();
    void MettreAJourBoutonsCompta();
    void AfficherBouton(const TBoutonPoste &poste);
    void PosterEnCompta(const TBoutonPoste &poste);
    void Desenregistrer(const TBoutonPoste &poste);
    void BoutonEnrComptaClick(int poste);
    // Whether the names typed differ from the stored ones (letter case aside).
    void MettreAJourMontant(TPoste poste, double montant);

    TFenetre<TFicheEcriture> FicheEcriture;
    TFenetre<TFicheListeComptes> FicheListeComptes;
    TFenetre<TFicheImpressionAdherent> FicheImpressionAdherent;
    TAdherent *Adherent = nullptr;
    bool Nouveau = false;
    bool FVerificationClassement = false;

    QTabWidget *PageControl = nullptr;
    QLineEdit *EditNom = nullptr;
    QLineEdit *EditPrenom = nullptr;
    QLineEdit *EditSexe = nullptr;
    TEditDate *EditDateNaissance = nullptr;
    QLineEdit *EditCategorie = nullptr;
    QLineEdit *EditLieuNaissance = nullptr;
    TMemo *EditAdresse = nullptr;
    TEditMasque *EditCodePostal = nullptr;
    QLineEdit *EditVille = nullptr;
    TEditMasque *EditTel1 = nullptr;
    TEditMasque *EditTel2 = nullptr;
    QLineEdit *EditNumeroLicence = nullptr;
    TEditDate *EditDateDelivrance = nullptr;
    QCheckBox *CheckCertificatMedical = nullptr;
    QCheckBox *CheckLicenceCompet = nullptr;
    QLabel *LabelClassement = nullptr;
    QLineEdit *EditClassement = nullptr;
    QCheckBox *CheckLicenceDirigeant = nullptr;
    TEditMonetaire *EditMontantLicence = nullptr;
    QPushButton *BoutonEnrComptaLicence = nullptr;
    TEditMonetaire *EditCautionCombinaison = nullptr;
    QPushButton *BoutonEnrComptaCautionCombi = nullptr;
    TEditMonetaire *EditLocationCombinaison = nullptr;
    QPushButton *BoutonEnrComptaLocationCombi = nullptr;
    TEditMonetaire *EditForfaitLecon = nullptr;
    QPushButton *BoutonEnrComptaForfaitLecon = nullptr;
    TMemo *EditComplement = nullptr;
    TMemo *EditInformationsComplementaires = nullptr;
    QPushButton *BoutonImprimer = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
