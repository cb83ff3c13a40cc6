#pragma once
// What the movements and bank deposits dialogs share: a period, the choice of the accounts to
// report on, and the Edition button that opens the accounting preview on them, as often as
// the user wants, until Fermer. The dates and the choice list keep the user's last values
// between openings; the list is rebuilt and reset to its first item at each.

#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class TComptabilite;
class TCompte;
class TEditDate;
class TFicheImpressionCompta;

class TFicheRapportCompta : public TFicheModale {
    Q_OBJECT
public:
    // Set by the caller before each showing.
    void SetComptabilite(TComptabilite *comptabilite) { Comptabilite = comptabilite; }

    void BoutonEditionClick();

protected:
    TFicheRapportCompta(TFenetre<TFicheImpressionCompta> apercu, const QString &nom, const QString &titre,
                        const QString &nomDebut, const QString &nomFin, QWidget *parent);

    void showEvent(QShowEvent *evenement) override;
    virtual void FormShow();
    // The combo's items for this report.
    virtual void RemplirComptes() = 0;
    // Edition is possible exactly when every date the report needs reads as a date.
    virtual void MettreAJourEtat();
    // Hands the preview this report's parameters.
    virtual void PreparerApercu(TFicheImpressionCompta &apercu) = 0;

    // Appends an item carrying `compte` (nothing for the fixed items).
    void AjouterItem(const QString &texte, TCompte *compte);
    // The chosen item and the account it carries.
    int ItemChoisi() const;
    TCompte *CompteChoisi() const;

    TComptabilite *Comptabilite = nullptr;
    QGroupBox *GroupBoxPeriode = nullptr;
    TEditDate *EditDebut = nullptr;
    TEditDate *EditFin = nullptr;
    QGroupBox *GroupBoxCompte = nullptr;
    QComboBox *ComboCompte = nullptr;
    QPushButton *BoutonEdition = nullptr;
    QPushButton *BoutonFermer = nullptr;
    // Where a dialog adds its own groups, below the account's.
    QVBoxLayout *Groupes = nullptr;

private:
    TFenetre<TFicheImpressionCompta> FicheImpressionCompta;
};
