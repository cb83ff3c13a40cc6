#pragma once
// The account sheet: an account's number, title and notes and its entry lines, with the
// account's movements report and the calculator and converter buttons. The lines are edited in
// a working copy of the sheet's own and go back into the account only when the sheet is
// confirmed; Annuler leaves the account as it was.

#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

#include <QIcon>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCompte;
class TEditMonetaire;
class TFicheEcriture;
class TFicheImpressionCompta;
class TLigneEcriture;
class TMemo;

class TFicheCompte : public TFicheModale {
    Q_OBJECT
public:
    TFicheCompte(TFenetre<TFicheEcriture> ficheEcriture, TFenetre<TFicheImpressionCompta> ficheImpression,
                 QWidget *parent = nullptr);
    ~TFicheCompte() override;

    // Set by the caller before each showing; a new account is in no list of its accounting yet.
    // Answers 1 only once number, title, notes and (when touched) the lines are in the account.
    void SetCompte(TCompte *compte) { Compte = compte; }

    void BoutonOkClick();
    void BoutonAjouterClick();
    void BoutonSupprimerClick();
    void BoutonEditerClick();
    void BoutonToutSupprimerClick();
    void BoutonMouvementsClick();
    void BoutonCalculetteClick();
    void BoutonValutorbexClick();
    void ListViewEcrituresChange();
    void EditNumeroChange();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void AfficherCompte();
    void EnregistrerCompte();
    void RemplirEcritures();
    void AjouterItemEcriture(TLigneEcriture *ligne);
    void MettreAJourItemEcriture(QTreeWidgetItem *item);
    QTreeWidgetItem *NouvelItemEcriture(TLigneEcriture *ligne);
    // The row's texts from its line, without the total.
    static void EcrireItemEcriture(QTreeWidgetItem *item);
    void SupprimerItemEcriture(int index);
    void AfficherTotal();
    TLigneEcriture *LigneSelectionneeEcriture() const;

    TFenetre<TFicheEcriture> FicheEcriture;
    TFenetre<TFicheImpressionCompta> FicheImpressionCompta;
    QIcon FImageEcriture;
    TCompte *Compte = nullptr;
    // The lines being edited, owned by the sheet; its change flag tells whether they were touched.
    std::unique_ptr<TCompte> CopieCompte;

    QLabel *Banniere = nullptr;
    TEditMonetaire *EditNumero = nullptr;
    QLineEdit *EditIntitule = nullptr;
    TMemo *EditInfos = nullptr;
    QWidget *PanneauEcritures = nullptr;
    QTreeWidget *ListViewEcritures = nullptr;
    QPushButton *BoutonAjouter = nullptr;
    QPushButton *BoutonSupprimer = nullptr;
    QPushButton *BoutonEditer = nullptr;
    QPushButton *BoutonToutSupprimer = nullptr;
    QPushButton *BoutonMouvements = nullptr;
    QLineEdit *EditTotalCompte = nullptr;
    QPushButton *BoutonCalculette = nullptr;
    QPushButton *BoutonValutorbex = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *MenuAjouter = nullptr;
    QAction *MenuSupprimer = nullptr;
    QAction *MenuEditer = nullptr;
};

// The warning about an account that holds automatic postings, before `action` ("En le
// supprimant", "En le renommant") drops them.
QString AvertissementCompteAutomatique(const QString &action);
