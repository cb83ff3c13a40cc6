#pragma once
// The competitions page: the season's competitions, sortable by title and dates, added, edited
// through the competition sheet and deleted, each operation entered in the history.

#include "widgets/Fenetre.h"
#include "widgets/SousVue.h"

#include <QIcon>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class TCleTri;
class TCompet;
class TFicheCompet;
class TListViewTriable;

class TFicheCompets : public TSousVue {
    Q_OBJECT
public:
    // The competition sheet adds and edits.
    explicit TFicheCompets(TFenetre<TFicheCompet> ficheCompet, QWidget *parent = nullptr);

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
    // What a row sorts by in a column: the title, or a date as a number.
    static TCleTri CleCompet(const QTreeWidgetItem &ligne, int colonne);
    TCompet *CompetSelectionnee(QTreeWidgetItem **ligne = nullptr) const;

    QLabel *Label1 = nullptr;
    TListViewTriable *ListView = nullptr;
    QPushButton *BoutonAjouter = nullptr;
    QPushButton *BoutonSupprimer = nullptr;
    QPushButton *BoutonEditer = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *MenuSupprimer = nullptr;
    QAction *MenuEditer = nullptr;
    TFenetre<TFicheCompet> FFicheCompet;
    QIcon FImage;
};
