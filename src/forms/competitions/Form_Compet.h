#pragma once
// A competition's sheet: its title, dates and official flag, and category by category the
// participants in seeding order and the kind of bracket. Participants and brackets are edited
// on a working copy of the six categories, which goes back into the competition only on OK.

#include "widgets/Fenetre.h"
#include "widgets/FicheModale.h"

#include <QIcon>
#include <QPoint>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TEditDate;
class TCategorieCompet;
class TCompet;
class TFicheImpressionCompet;
class TFicheParticipant;
class TFichePlaceParticipant;
class TFicheTableauCompet;
class TListeParticipants;
class TParticipantCompet;

class TFicheCompet : public TFicheModale {
    Q_OBJECT
public:
    TFicheCompet(TFenetre<TFicheParticipant> ficheParticipant, TFenetre<TFichePlaceParticipant> fichePlace,
                 TFenetre<TFicheTableauCompet> ficheTableau, TFenetre<TFicheImpressionCompet> ficheImpression,
                 QWidget *parent = nullptr);
    ~TFicheCompet() override;

    // Set by the caller before each showing; the sheet does not own it.
    void SetCompet(TCompet *compet) { FCompet = compet; }
    TCompet *Compet() const { return FCompet; }
    // The working copy, from the first showing on.
    TCompet *Copie() const { return FCopie.get(); }
    TCategorieCompet *CategorieCourante() const;

    void BoutonOkClick();
    void BoutonAjouterParticipantClick();
    void BoutonSupprimerParticipantClick();
    void BoutonEditerParticipantClick();
    void BoutonMonterParticipantClick();
    void BoutonDescendreParticipantClick();
    void BoutonPlacerParticipantClick();
    void BoutonTableauClick();
    void BoutonImprimerClick();
    void MenuImprimerCategorieCouranteClick() { ImprimerParticipants(false); }
    void MenuImprimerToutesCategoriesClick() { ImprimerParticipants(true); }

    // The drag of a row inside the participant list, `position` in the coordinates of the
    // category panel; the first answers whether the drag is accepted.
    bool ListViewParticipantsDragOver(const QObject *source, QPoint position);
    void ListViewParticipantsDragDrop(const QObject *source, QTreeWidgetItem *cible);
    void ListViewParticipantsDragLeave();
    void TimerDragTimer();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    // The sheet is built panel by panel: the header of the competition, the category panel
    // with its participants and bracket type, then the pop-up menus.
    void CreerControles();
    QGridLayout *CreerEntete();
    void CreerPanneauCategorie();
    QGroupBox *CreerGroupeTableau();
    void CreerMenus();
    // A button of the category panel running `commande`.
    QPushButton *CreerBoutonCommande(const QString &nom, const QString &texte, const QString &bulle,
                                     void (TFicheCompet::*commande)());
    void FormShow();
    void RemplirCategories();
    void AfficherCompet();
    void EnregistrerCompet(TCompet &compet) const;
    void AfficherCategorie();
    void AjouterItemParticipant(TParticipantCompet *participant);
    void ModifierItemParticipant(int ligne, const TParticipantCompet *participant);
    void SupprimerItemParticipant(int ligne);
    void DeplacerItemParticipant(int de, int vers);
    void DeplacerParticipant(int de, int vers);
    void MettreAJourBoutons();
    void ActiverTypesTableau();
    void AfficherNbParticipants();
    void AfficherPlace();
    void ImprimerParticipants(bool toutes);
    void EditIntituleChange();
    void RadioTypeTableauClick();
    void Cocher(int type);
    bool PresDuHaut(QPoint position) const;
    bool PresDuBas(QPoint position) const;

    TFenetre<TFicheParticipant> FFicheParticipant;
    TFenetre<TFichePlaceParticipant> FFichePlace;
    TFenetre<TFicheTableauCompet> FFicheTableau;
    TFenetre<TFicheImpressionCompet> FFicheImpression;
    QIcon FImageParticipant;

    QLineEdit *EditIntitule = nullptr;
    TEditDate *EditDateDebut = nullptr;
    TEditDate *EditDateFin = nullptr;
    QCheckBox *CheckOfficielle = nullptr;
    QWidget *PanneauCategorie = nullptr;
    QComboBox *ComboBoxCategorie = nullptr;
    TListeParticipants *ListViewParticipants = nullptr;
    QPushButton *BoutonAjouterParticipant = nullptr;
    QPushButton *BoutonSupprimerParticipant = nullptr;
    QPushButton *BoutonEditerParticipant = nullptr;
    QPushButton *BoutonMonterParticipant = nullptr;
    QPushButton *BoutonDescendreParticipant = nullptr;
    QPushButton *BoutonPlacerParticipant = nullptr;
    QPushButton *BoutonImprimer = nullptr;
    std::array<QRadioButton *, 6> RadiosTableau{};
    QPushButton *BoutonTableau = nullptr;
    QLabel *LabelNbParticipants = nullptr;
    QLabel *LabelPlaceParticipant = nullptr;
    QPushButton *BoutonOk = nullptr;
    QMenu *PopupMenuParticipant = nullptr;
    QAction *MenuSupprimerParticipant = nullptr;
    QAction *MenuEditerParticipant = nullptr;
    QAction *MenuMonterParticipant = nullptr;
    QAction *MenuDescendreParticipant = nullptr;
    QTimer *TimerDrag = nullptr;
    QMenu *PopupMenuImprimer = nullptr;

    TCompet *FCompet = nullptr;
    std::unique_ptr<TCompet> FCopie;
    // While a category is shown, checking a radio only shows its type.
    bool FAffichageCategorie = false;
    QPoint FPositionDrag;
};
