#pragma once
// The accounting page: the charge accounts on one tab and the product accounts on the other,
// each with its accounts' totals and the tab's sum. Accounts are added, changed and deleted
// here, edited in the account sheet; each confirmed command makes a history entry.

#include "widgets/Fenetre.h"
#include "widgets/SousVue.h"

#include <QIcon>
#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TComptabilite;
class TCompte;
class TFicheCompte;

class TFicheCompta : public TSousVue {
    Q_OBJECT
public:
    // The account sheet edits the accounts.
    explicit TFicheCompta(TFenetre<TFicheCompte> ficheCompte, QWidget *parent = nullptr);
    ~TFicheCompta() override;

    void RafraichirVue() override;
    // Nothing to write: the page keeps no pending edit.
    void ValiderVue() override {}
    void Rafraichir() { RafraichirVue(); }

    void FormShow();
    void ListViewChargesChange();
    void ListViewProduitsChange();
    void BoutonAjouterCompteChargeClick();
    void BoutonSupprimerCompteChargeClick();
    void BoutonEditerCompteChargeClick();
    void BoutonAjouterCompteProduitClick();
    void BoutonSupprimerCompteProduitClick();
    void BoutonEditerCompteProduitClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    struct TCote;
    enum { Charges = 0, Produits = 1 };

    // `nom` names the tab and its amounts' column ("Charges"), `suffixe` its buttons ("CompteCharge").
    QWidget *CreerOnglet(TCote &cote, const QString &nom, const QString &suffixe, const QString &titreTotal);
    void RemplirComptes();
    void ActualiserComptes();
    void AjouterItemCompte(TCote &cote, TCompte *compte);
    void MettreAJourItemCompte(TCote &cote, int index, TCompte *compte);
    static void EcrireItemCompte(QTreeWidgetItem *item, const TCompte *compte);
    void MettreAJourBoutons(TCote &cote);
    void AfficherTotal(TCote &cote);
    static TCompte *CompteDe(const QTreeWidgetItem *item);
    TCompte *CompteSelectionne(const TCote &cote) const;
    void Ajouter(TCote &cote);
    void Supprimer(TCote &cote);
    void Editer(TCote &cote);

    QTabWidget *PageControl = nullptr;
    QWidget *PageCharges = nullptr;
    QWidget *PageProduits = nullptr;
    QTreeWidget *ListViewCharges = nullptr;
    QTreeWidget *ListViewProduits = nullptr;
    QLineEdit *EditTotalCharges = nullptr;
    QLineEdit *EditTotalProduits = nullptr;
    QIcon ImageCompte;
    std::array<std::unique_ptr<TCote>, 2> FCotes;
    TFenetre<TFicheCompte> FicheCompte;
};
