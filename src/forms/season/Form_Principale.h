#pragma once
// The Principal page: the season's own fields (title, comments, contact specialities, currency),
// the club's bank identity and default accounts, and the history of operations. Every field is
// written into the document when its control is left; nothing here makes a history entry.

#include "widgets/Fenetre.h"
#include "widgets/SousVue.h"

#include <QIcon>
#include <QList>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class TCleTri;
class TComptabilite;
class TEditMonetaire;
class TFicheSpecialite;
class TLigneAgenda;
class TListViewTriable;
class TMemo;

class TFichePrincipale : public TSousVue {
    Q_OBJECT
public:
    // The speciality dialog asks for a speciality's name.
    explicit TFichePrincipale(TFenetre<TFicheSpecialite> ficheSpecialite, QWidget *parent = nullptr);

    void RafraichirVue() override;
    // Writes every field that differs from the document; each is also written when its control is left.
    void ValiderVue() override;
    void Rafraichir();
    void RafraichirHistorique();

    void FormShow();
    void EditIntituleExit();
    void EditCommentairesExit();
    void CheckBoxEuroClick();
    void EditTitulaireCompteExit();
    void EditNomBanqueExit();
    void EditCodeBanqueExit();
    void EditCodeGuichetExit();
    void EditNumeroCompteExit();
    void EditCleRIBExit();
    void ComboCompteLicenceExit();
    void ComboCompteCautionCombiExit();
    void ComboCompteLocationCombiExit();
    void ComboCompteForfaitLeconExit();
    void ListBoxSpecialitesCorrespondantsClick();
    void BoutonAjouterSpecialiteClick();
    void BoutonSupprimerSpecialiteClick();
    void BoutonRenommerSpecialiteClick();
    void ListViewAgendaColumnClick(int colonne);
    // The ascending order of two history rows by a column, from the entries behind them.
    // What a history row sorts by in a column: the date as a number, or a text.
    static TCleTri CleEntree(const QTreeWidgetItem &ligne, int colonne);

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    // A default account of the automatic postings: its combo box and its two fields.
    struct TCompteParDefaut {
        QComboBox *Combo = nullptr;
        bool (TComptabilite::*Defini)() const = nullptr;
        QString (TComptabilite::*Numero)() const = nullptr;
        void (TComptabilite::*SetDefini)(bool) = nullptr;
        void (TComptabilite::*SetNumero)(const QString &) = nullptr;
    };

    void CreerControles();
    QWidget *CreerPageInfosGenerales();
    QWidget *CreerPageInfosBdD();
    QWidget *CreerPageInfosCompta();
    QWidget *CreerPageAgenda();

    void MettreAJourBoutonsSpecialites();
    int SpecialiteSelectionnee() const;
    void ValiderEntier(const TEditMonetaire *edit, void (TComptabilite::*setter)(int));
    std::array<TCompteParDefaut, 4> ComptesParDefaut() const;
    // Writes the choice of the default account of that rank when it changed since it was shown or written.
    void ValiderCompteParDefaut(std::size_t rang);
    void RemplirComptesParDefaut();
    void SelectionnerComptesParDefaut();
    void RemplirHistorique();
    static QStringList TextesEntree(const TLigneAgenda &entree);
    void TrierHistorique(int colonne);

    QTabWidget *PageControl = nullptr;
    QWidget *PageInfosGenerales = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *EditIntitule = nullptr;
    TMemo *EditCommentaires = nullptr;
    QWidget *PageInfosBdD = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QListWidget *ListBoxSpecialitesCorrespondants = nullptr;
    QPushButton *BoutonAjouterSpecialite = nullptr;
    QPushButton *BoutonSupprimerSpecialite = nullptr;
    QPushButton *BoutonRenommerSpecialite = nullptr;
    QWidget *PageInfosCompta = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *CheckBoxEuro = nullptr;
    QGroupBox *GroupBoxInfosCompte = nullptr;
    QLineEdit *EditTitulaireCompte = nullptr;
    QLineEdit *EditNomBanque = nullptr;
    TEditMonetaire *EditCodeBanque = nullptr;
    TEditMonetaire *EditCodeGuichet = nullptr;
    TEditMonetaire *EditNumeroCompte = nullptr;
    TEditMonetaire *EditCleRIB = nullptr;
    QGroupBox *GroupBoxCompteEnrAutomatique = nullptr;
    QComboBox *ComboCompteLicence = nullptr;
    QComboBox *ComboCompteCautionCombi = nullptr;
    QComboBox *ComboCompteLocationCombi = nullptr;
    QComboBox *ComboCompteForfaitLecon = nullptr;
    QWidget *PageAgenda = nullptr;
    TListViewTriable *ListViewAgenda = nullptr;
    QList<QIcon> ImageList;
    // The item each default-account combo box showed when it was last filled from the document, or
    // chose when its choice was last written.
    std::array<int, 4> FChoixAffiches{-1, -1, -1, -1};

    TFenetre<TFicheSpecialite> FicheSpecialite;
};
