#pragma once
// The database page: the season's members and contacts, each in a sortable list on a tab of its
// own with a status line of counts, the one place where single members and contacts are added,
// edited and deleted (each operation journalled), and the member query.

#include "widgets/Fenetre.h"
#include "widgets/SousVue.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TAdherent;
class TCorrespondant;
class TFicheAdherent;
class TFicheCorrespondant;
class TFicheCriteresRequete;
class TFicheImpressionAdherents;
class TCleTri;
class TListViewTriable;

class TFicheBDD : public TSousVue {
    Q_OBJECT
public:
    // The windows the page opens: the member and contact sheets, the query criteria and the query preview.
    TFicheBDD(TFenetre<TFicheAdherent> ficheAdherent, TFenetre<TFicheCorrespondant> ficheCorrespondant,
              TFenetre<TFicheCriteresRequete> ficheCriteresRequete,
              TFenetre<TFicheImpressionAdherents> ficheImpressionAdherents, QWidget *parent = nullptr);

    void RafraichirVue() override;
    // Nothing is pending: the sheets write their records at OK.
    void ValiderVue() override;
    void Rafraichir();

    void AjouterItemAdherent(const TAdherent &adherent);
    void MettreAJourItemAdherent(int index, const TAdherent &adherent);
    void SupprimerItemAdherent(int index);
    void AjouterItemCorrespondant(const TCorrespondant &correspondant);
    void MettreAJourItemCorrespondant(int index, const TCorrespondant &correspondant);
    void SupprimerItemCorrespondant(int index);
    void MettreAJourBoutonsAdherents();
    void MettreAJourBoutonsCorrespondants();
    void AfficherNombreAdherents();
    void AfficherNombreCorrespondants();

    void BoutonAjouterAdherentClick();
    void BoutonEditerAdherentClick();
    void BoutonSupprimerAdherentClick();
    void BoutonAjouterCorrespondantClick();
    void BoutonEditerCorrespondantClick();
    void BoutonSupprimerCorrespondantClick();
    void BoutonRequeteClick();
    void ListViewAdherentsChange();
    void ListViewCorrespondantsChange();
    // Enter edits the selected record, Delete deletes it; the key still goes to the list.
    void ListViewAdherentsKeyDown(int touche);
    void ListViewCorrespondantsKeyDown(int touche);
    void ListViewAdherentsColumnClick(int colonne);
    void ListViewCorrespondantsColumnClick(int colonne);
    // What a row sorts by in a column, from the record behind it.
    static TCleTri CleAdherent(const QTreeWidgetItem &ligne, int colonne);
    static TCleTri CleCorrespondant(const QTreeWidgetItem &ligne, int colonne);
    // The texts of a member's row (name, first name, licence) and of a contact's (name, speciality).
    static QStringList TextesAdherent(const TAdherent &adherent);
    static QStringList TextesCorrespondant(const TCorrespondant &correspondant);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // What the two tabs share: a list with its buttons, its pop-up menu and its status line.
    struct TOngletListe {
        QWidget *Page = nullptr;
        QLabel *Titre = nullptr;
        TListViewTriable *Liste = nullptr;
        QPushButton *BoutonAjouter = nullptr;
        QPushButton *BoutonSupprimer = nullptr;
        QPushButton *BoutonEditer = nullptr;
        QVBoxLayout *Boutons = nullptr;
        QMenu *Menu = nullptr;
        QAction *MenuAjouter = nullptr;
        QAction *MenuSupprimer = nullptr;
        QAction *MenuEditer = nullptr;
        QLabel *Infos = nullptr;
    };

    // `genre` names the controls ("Adherent"), `complement` ends the hints ("d'un adhérent").
    TOngletListe CreerOnglet(const QString &genre, const QString &nomTitre, const QString &titre,
                             const QString &complement, void (TFicheBDD::*ajouter)(), void (TFicheBDD::*supprimer)(),
                             void (TFicheBDD::*editer)());
    static void MettreAJourBoutons(const TOngletListe &onglet);
    // Shows the member sheet on `adherent` (`nouveau` when the member is being created) and answers its
    // modal result: 1 after OK, when the sheet has written its values into the member.
    int OuvrirFicheAdherent(TAdherent &adherent, bool nouveau);

    TFenetre<TFicheAdherent> FFicheAdherent;
    TFenetre<TFicheCorrespondant> FFicheCorrespondant;
    TFenetre<TFicheCriteresRequete> FFicheCriteresRequete;
    TFenetre<TFicheImpressionAdherents> FFicheImpressionAdherents;
    QList<QIcon> ImageList;

    QTabWidget *PageControl = nullptr;
    TOngletListe FAdherents;
    TOngletListe FCorrespondants;
    QPushButton *BoutonRequete = nullptr;
    // The names the page's controls are known by.
    QWidget *PageAdherents = nullptr;
    TListViewTriable *ListViewAdherents = nullptr;
    QLabel *LabelInfosAdherents = nullptr;
    QWidget *PageCorrespondants = nullptr;
    TListViewTriable *ListViewCorrespondants = nullptr;
    QLabel *LabelInfosCorrespondants = nullptr;
};
