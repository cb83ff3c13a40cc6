#pragma once
// The competitions page: the season's competitions, sortable by title and dates, added, edited
// through the competition sheet and deleted, each operation entered in the history.

#include "widgets/SousVue.h"

#include <QIcon>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class TCompet;
class TFicheCompet;
class TListViewTriable;

class TFicheCompets : public TSousVue {
    Q_OBJECT
public:
    explicit TFicheCompets(QWidget *parent = nullptr);

    // The sheet that adds and edits, from the program's windows, which build it when first
    // asked; none until set.
    void SetFicheCompet(std::function<TFicheCompet *()> fiche) { FFicheCompet = std::move(fiche); }

    void RafraichirVue() override;
    void ValiderVue() override {}
    // After an import.
    void Rafraichir() { RafraichirVue(); }

    void BoutonAjouterClick();
    void BoutonSupprimerClick();
    void BoutonEditerClick();
    void ListViewColumnClick(int colonne);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void AjouterItemCompet(const TCompet *compet);
    void ModifierItemCompet(QTreeWidgetItem *ligne, const TCompet *compet);
    void SupprimerItemCompet(QTreeWidgetItem *ligne);
    void MettreAJourBoutons();
    void Trier(int colonne);
    void AjusterControles();
    int ListViewCompare(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2, int colonne) const;
    TCompet *CompetSelectionnee(QTreeWidgetItem **ligne = nullptr) const;

    QLabel *Label1;
    TListViewTriable *ListView;
    QPushButton *BoutonAjouter;
    QPushButton *BoutonSupprimer;
    QPushButton *BoutonEditer;
    QMenu *PopupMenu;
    QAction *MenuSupprimer;
    QAction *MenuEditer;
    QIcon FImage;
    std::function<TFicheCompet *()> FFicheCompet;
};
