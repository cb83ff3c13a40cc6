/*
 * Shows the charge and product accounts of the current exercise on two tabs, with one row per
 * account and the tab's total under the list. One TCote record per side holds that side's widgets
 * and the TComptabilite member pointers for its operations, so filling, refreshing, adding,
 * deleting and editing are each written once and run on either side. Rows keep a raw pointer to
 * their account, which RemplirComptes rebuilds from the accounting and ActualiserComptes rewrites
 * in place. Adding and editing go through the shared account sheet FicheCompte, and each confirmed
 * command writes an entry to the exercise's history.
 */
#include "forms/accounting/Form_Compta.h"

#include "accounting/Comptabilite.h"
#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "document/Agenda.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compte.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Default widths for the article, title and amount columns. They are used when the lists are built
// and again by FormShow to give a zero-width column its width back.
constexpr int LargeursColonnes[] = {70, 200, 100};
}

// What differs between the two tabs; everything else is done once for both.
struct TFicheCompta::TCote {
    QString Genre; // "charge" or "produit", as the history names it
    QTreeWidget *Liste = nullptr;
    QPushButton *BoutonAjouter = nullptr;
    QPushButton *BoutonSupprimer = nullptr;
    QPushButton *BoutonEditer = nullptr;
    QMenu *Popup = nullptr;
    QAction *MenuSupprimer = nullptr;
    QAction *MenuEditer = nullptr;
    QLineEdit *EditTotal = nullptr;
    // These member pointers choose the charge or the product version of each accounting operation.
    // They are called as (compta.*cote->Nb)(), so the same code serves both tabs.
    int (TComptabilite::*Nb)() const = nullptr;
    TCompte *(TComptabilite::*Get)(int) const = nullptr;
    int (TComptabilite::*AjouterCompte)(std::unique_ptr<TCompte>) = nullptr;
    int (TComptabilite::*Indice)(const TCompte *) const = nullptr;
    bool (TComptabilite::*SupprimerCompte)(int) = nullptr;
    double (TComptabilite::*Total)() const = nullptr;
};

TFicheCompta::TFicheCompta(TFenetre<TFicheCompte> ficheCompte, QWidget *parent)
    : TSousVue(parent), FicheCompte(std::move(ficheCompte))
{
    setObjectName(QStringLiteral("FicheCompta"));
    ImageCompte =
        QIcon(ImageAppli(QStringLiteral("compta")).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The records must exist before CreerOnglet runs, because CreerOnglet stores each tab's
    // widgets into its record.
    FCotes[Charges] = std::make_unique<TCote>(TCote{.Genre = QStringLiteral("charge"),
                                                    .Nb = &TComptabilite::NbComptesCharges,
                                                    .Get = &TComptabilite::GetCompteCharge,
                                                    .AjouterCompte = &TComptabilite::AjouterCompteCharge,
                                                    .Indice = &TComptabilite::IndiceCompteCharge,
                                                    .SupprimerCompte = &TComptabilite::SupprimerCompteCharge,
                                                    .Total = &TComptabilite::TotalCharges});
    FCotes[Produits] = std::make_unique<TCote>(TCote{.Genre = QStringLiteral("produit"),
                                                     .Nb = &TComptabilite::NbComptesProduits,
                                                     .Get = &TComptabilite::GetCompteProduit,
                                                     .AjouterCompte = &TComptabilite::AjouterCompteProduit,
                                                     .Indice = &TComptabilite::IndiceCompteProduit,
                                                     .SupprimerCompte = &TComptabilite::SupprimerCompteProduit,
                                                     .Total = &TComptabilite::TotalProduits});

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageCharges = CreerOnglet(*FCotes[Charges], QStringLiteral("Charges"), QStringLiteral("CompteCharge"),
                              QStringLiteral("Total charges : "));
    PageProduits = CreerOnglet(*FCotes[Produits], QStringLiteral("Produits"), QStringLiteral("CompteProduit"),
                               QStringLiteral("Total produits : "));
    PageControl->addTab(PageCharges, QStringLiteral("Charges"));
    PageControl->addTab(PageProduits, QStringLiteral("Produits"));
    // These named members are only aliases of widgets owned by the records. The records stay the
    // single source used by every method.
    ListViewCharges = FCotes[Charges]->Liste;
    ListViewProduits = FCotes[Produits]->Liste;
    EditTotalCharges = FCotes[Charges]->EditTotal;
    EditTotalProduits = FCotes[Produits]->EditTotal;
    // The products list comes with no widths: its columns get theirs when the page is shown.
    for (int i = 0; i < 3; ++i)
        ListViewProduits->setColumnWidth(i, 0);

    TCote &charges = *FCotes[Charges];
    TCote &produits = *FCotes[Produits];
    // Wires one side to its four slots. The edit and delete slots are reached in four ways each:
    // button, menu entry, double-click (edit only) and keys handled by SurTouchesListe.
    const auto brancher = [this](TCote &cote, void (TFicheCompta::*ajouter)(), void (TFicheCompta::*supprimer)(),
                                 void (TFicheCompta::*editer)(), void (TFicheCompta::*change)()) {
        connect(cote.BoutonAjouter, &QPushButton::clicked, this, ajouter);
        connect(cote.BoutonSupprimer, &QPushButton::clicked, this, supprimer);
        connect(cote.BoutonEditer, &QPushButton::clicked, this, editer);
        const QList<QAction *> actions = cote.Popup->actions();
        // The indices 0, 1 and 2 rely on CreerOnglet adding the menu entries in the order Ajouter,
        // Supprimer, Editer.
        connect(actions[0], &QAction::triggered, this, ajouter);
        connect(actions[1], &QAction::triggered, this, supprimer);
        connect(actions[2], &QAction::triggered, this, editer);
        // itemDoubleClicked passes an item and a column, but editer takes no arguments. Qt drops
        // the extra arguments, and the slot acts on the selected row.
        connect(cote.Liste, &QTreeWidget::itemDoubleClicked, this, editer);
        connect(cote.Liste, &QTreeWidget::itemSelectionChanged, this, change);
        SurTouchesListe(
            cote.Liste, [this, editer] { (this->*editer)(); }, [this, supprimer] { (this->*supprimer)(); });
    };
    brancher(charges, &TFicheCompta::BoutonAjouterCompteChargeClick, &TFicheCompta::BoutonSupprimerCompteChargeClick,
             &TFicheCompta::BoutonEditerCompteChargeClick, &TFicheCompta::ListViewChargesChange);
    brancher(produits, &TFicheCompta::BoutonAjouterCompteProduitClick, &TFicheCompta::BoutonSupprimerCompteProduitClick,
             &TFicheCompta::BoutonEditerCompteProduitClick, &TFicheCompta::ListViewProduitsChange);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(PageControl);
    // No row is selected yet, so this disables Supprimer and Editer on both tabs.
    MettreAJourBoutons(charges);
    MettreAJourBoutons(produits);
}

TFicheCompta::~TFicheCompta() = default;

QWidget *TFicheCompta::CreerOnglet(TCote &cote, const QString &nom, const QString &suffixe, const QString &titreTotal)
{
    // The tab is created without a parent; addTab in the constructor makes it a child of
    // PageControl.
    auto *onglet = new QWidget;
    onglet->setObjectName(QStringLiteral("Page") + nom);
    cote.Liste = CreerListeColonnes(QStringLiteral("ListView") + nom,
                                    {QStringLiteral("Articles"), QStringLiteral("Intitulés"), nom},
                                    {LargeursColonnes[0], LargeursColonnes[1], LargeursColonnes[2]}, 2, onglet);
    const QString &genre = cote.Genre;
    cote.BoutonAjouter = CreerBouton(QStringLiteral("BoutonAjouter") + suffixe, QStringLiteral("&Ajouter"),
                                     QStringLiteral("Ajout d'un compte ") + genre, onglet);
    cote.BoutonSupprimer = CreerBouton(QStringLiteral("BoutonSupprimer") + suffixe, QStringLiteral("&Supprimer"),
                                       QStringLiteral("Suppression d'un compte ") + genre, onglet);
    cote.BoutonEditer = CreerBouton(QStringLiteral("BoutonEditer") + suffixe, QStringLiteral("&Editer"),
                                    QStringLiteral("Edition d'un compte ") + genre, onglet);
    // The menu is parented to the tab, so it is destroyed with the tab.
    cote.Popup = new QMenu(onglet);
    cote.Popup->setObjectName(QStringLiteral("PopupMenu") + nom);
    // The lambda captures locals by reference, which is fine because it is only called during this
    // function.
    const auto item = [&cote, &suffixe](const QString &action, const QString &texte) {
        QAction *a = cote.Popup->addAction(texte);
        a->setObjectName(QStringLiteral("Menu") + action + suffixe);
        return a;
    };
    item(QStringLiteral("Ajouter"), QStringLiteral("&Ajouter"));
    // The Ajouter entry is not kept: it is always enabled, while MettreAJourBoutons toggles only
    // these two entries.
    cote.MenuSupprimer = item(QStringLiteral("Supprimer"), QStringLiteral("&Supprimer"));
    cote.MenuEditer = item(QStringLiteral("Editer"), QStringLiteral("&Editer"));
    cote.Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The connected lambda holds a reference to cote. The record is heap-allocated in FCotes and
    // lives as long as the page, so the reference stays valid. The point arrives in viewport
    // coordinates, which is why it is mapped from the viewport.
    connect(cote.Liste, &QWidget::customContextMenuRequested, this,
            [&cote](const QPoint &point) { cote.Popup->popup(cote.Liste->viewport()->mapToGlobal(point)); });
    cote.EditTotal = new QLineEdit(onglet);
    cote.EditTotal->setObjectName(QStringLiteral("EditTotal") + nom);
    FaireAffichageTotal(cote.EditTotal);

    auto *boutons = new QVBoxLayout;
    boutons->addWidget(cote.BoutonAjouter);
    boutons->addWidget(cote.BoutonSupprimer);
    boutons->addWidget(cote.BoutonEditer);
    boutons->addStretch();
    auto *total = new QHBoxLayout;
    total->addWidget(CreerLibelle(QStringLiteral("LabelTotal") + nom, titreTotal, onglet));
    total->addWidget(cote.EditTotal);
    total->addStretch();
    // The list sits at cell (0,0) with the buttons to its right, and the total row spans both
    // columns beneath them.
    auto *grille = new QGridLayout(onglet);
    grille->addWidget(cote.Liste, 0, 0);
    grille->addLayout(boutons, 0, 1);
    grille->addLayout(total, 1, 0, 1, 2);
    return onglet;
}

// ---- Document to page

void TFicheCompta::RafraichirVue()
{
    RemplirComptes();
}

// Rebuilds both lists from the exercise's accounting. Without an exercise the lists keep whatever
// they showed before.
void TFicheCompta::RemplirComptes()
{
    if (!Exercice())
        return;
    const TComptabilite &compta = Exercice()->Comptabilite();
    for (auto &cote : FCotes) {
        // Repainting is paused while the rows are added, so the list is redrawn once instead of
        // once per account.
        cote->Liste->setUpdatesEnabled(false);
        cote->Liste->clear();
        for (int i = 0; i < (compta.*cote->Nb)(); ++i)
            AjouterItemCompte(*cote, (compta.*cote->Get)(i));
        cote->Liste->setUpdatesEnabled(true);
    }
    // This runs after both lists are filled. The cleared lists have no selection, so their edit
    // and delete controls are disabled, and the totals are read again.
    for (auto &cote : FCotes) {
        MettreAJourBoutons(*cote);
        AfficherTotal(*cote);
    }
}

// Refreshes the text of each existing row through the account pointer it stores. It relies on the
// rows still matching the accounting; RemplirComptes is the call that re-syncs them.
void TFicheCompta::ActualiserComptes()
{
    // Totals may have changed elsewhere (a member sheet's postings); the rows stay as they are.
    for (auto &cote : FCotes) {
        AfficherTotal(*cote);
        for (int i = 0; i < cote->Liste->topLevelItemCount(); ++i)
            MettreAJourItemCompte(*cote, i, CompteDe(cote->Liste->topLevelItem(i)));
    }
}

void TFicheCompta::AjouterItemCompte(TCote &cote, TCompte *compte)
{
    // Constructing the item with the list as parent appends the row at the end.
    auto *item = new QTreeWidgetItem(cote.Liste);
    item->setIcon(0, ImageCompte);
    // The account's address is stored as an integer in column 0's user data, and CompteDe reads it
    // back. The row does not own the account.
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(compte)));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    EcrireItemCompte(item, compte);
}

void TFicheCompta::MettreAJourItemCompte(TCote &cote, int index, TCompte *compte)
{
    EcrireItemCompte(cote.Liste->topLevelItem(index), compte);
}

void TFicheCompta::EcrireItemCompte(QTreeWidgetItem *item, const TCompte *compte)
{
    // topLevelItem returns null for an index out of range, such as -1 when nothing is selected, so
    // such a call does nothing.
    if (!item || !compte)
        return;
    item->setText(0, compte->Numero());
    item->setText(1, compte->Intitule());
    item->setText(2, ReelVersTexte(compte->Total()));
}

TCompte *TFicheCompta::CompteDe(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<TCompte *>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

TCompte *TFicheCompta::CompteSelectionne(const TCote &cote) const
{
    // With no selection, LigneSelectionnee gives a negative row, topLevelItem gives null, and the
    // result is null. Supprimer and Editer test for that null.
    return CompteDe(cote.Liste->topLevelItem(LigneSelectionnee(cote.Liste)));
}

// Supprimer and Editer, both as buttons and as menu entries, need a selected row. Ajouter is
// always available.
void TFicheCompta::MettreAJourBoutons(TCote &cote)
{
    const bool selection = LigneSelectionnee(cote.Liste) >= 0;
    cote.BoutonSupprimer->setEnabled(selection);
    cote.BoutonEditer->setEnabled(selection);
    cote.MenuSupprimer->setEnabled(selection);
    cote.MenuEditer->setEnabled(selection);
}

void TFicheCompta::AfficherTotal(TCote &cote)
{
    // Without an exercise the field keeps its earlier text.
    if (Exercice())
        cote.EditTotal->setText(ReelVersTexte((Exercice()->Comptabilite().*cote.Total)()));
}

// ---- Showing and layout

void TFicheCompta::showEvent(QShowEvent *evenement)
{
    TSousVue::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

// The products list starts with all three columns at width 0, so its first show gives each column
// a width. For example, column 1 gets LargeurColonne(list, 1, 200).
void TFicheCompta::FormShow()
{
    // A column dragged to nothing gets its width back.
    for (auto &cote : FCotes)
        for (int i = 0; i < 3; ++i)
            if (cote->Liste->columnWidth(i) == 0)
                cote->Liste->setColumnWidth(i, LargeurColonne(*cote->Liste, i, LargeursColonnes[i]));
    // Totals and row amounts are refreshed on each show, because postings made elsewhere can
    // change them while this page is hidden.
    ActualiserComptes();
}

void TFicheCompta::ListViewChargesChange()
{
    MettreAJourBoutons(*FCotes[Charges]);
}

void TFicheCompta::ListViewProduitsChange()
{
    MettreAJourBoutons(*FCotes[Produits]);
}

// ---- Commands

void TFicheCompta::Ajouter(TCote &cote)
{
    // Adding needs an exercise, because the new account belongs to its accounting.
    if (!Exercice())
        return;
    TFicheCompte &fiche = *FicheCompte;
    TComptabilite &compta = Exercice()->Comptabilite();
    // The account is created against the accounting but is not yet in either of its lists. If the
    // sheet is cancelled, the unique_ptr destroys it when the function returns.
    auto compte = std::make_unique<TCompte>(&compta);
    fiche.SetCompte(compte.get());
    if (fiche.ShowModal() != TFicheModale::ResultatOk)
        return;
    // The raw pointer is taken before the move. Once the unique_ptr is passed by value, the
    // accounting owns the account and compte is null.
    TCompte *ajoute = compte.get();
    (compta.*cote.AjouterCompte)(std::move(compte));
    AjouterItemCompte(cote, ajoute);
    // For example, a new charge account numbered 606 logs: Ajout du compte charge "606".
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Ajout du compte %1 \"%2\"").arg(cote.Genre, ajoute->Numero()));
    AfficherTotal(cote);
}

void TFicheCompta::Supprimer(TCote &cote)
{
    // Nothing is done unless there is an exercise and a selected row.
    TCompte *compte = CompteSelectionne(cote);
    if (!Exercice() || !compte)
        return;
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer le compte ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    // Accounts holding automatic entries need a second confirmation.
    // AvertissementCompteAutomatique builds its text with "En le supprimant" as the opening of its
    // middle sentence.
    if (compte->ContientEcrituresAutomatiques() &&
        AfficherMessage(AvertissementCompteAutomatique(QStringLiteral("En le supprimant")),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    // The entry names the account while it still exists.
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Suppression du compte %1 \"%2\"").arg(cote.Genre, compte->Numero()));
    // The row is noted before the account is removed, since the row index is what SupprimerLigne
    // needs.
    const int ligne = LigneSelectionnee(cote.Liste);
    TComptabilite &compta = Exercice()->Comptabilite();
    (compta.*cote.SupprimerCompte)((compta.*cote.Indice)(compte));
    SupprimerLigne(cote.Liste, ligne);
    // After the row is removed, the selection may have moved or gone, so the controls are
    // re-checked.
    MettreAJourBoutons(cote);
    AfficherTotal(cote);
}

void TFicheCompta::Editer(TCote &cote)
{
    TCompte *compte = CompteSelectionne(cote);
    if (!Exercice() || !compte)
        return;
    TFicheCompte &fiche = *FicheCompte;
    // The sheet is given the existing account, so Ok writes straight into it. Cancel leaves it
    // unchanged.
    fiche.SetCompte(compte);
    if (fiche.ShowModal() != TFicheModale::ResultatOk)
        return;
    // The row is rewritten because the number, title and total may all have changed.
    MettreAJourItemCompte(cote, LigneSelectionnee(cote.Liste), compte);
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Modification du compte %1 \"%2\"").arg(cote.Genre, compte->Numero()));
    AfficherTotal(cote);
}

// Each of the six slots ties one command to its side. The constructor connects them to the
// buttons, the menu entries, double-click and the list keys.
void TFicheCompta::BoutonAjouterCompteChargeClick()
{
    Ajouter(*FCotes[Charges]);
}

void TFicheCompta::BoutonSupprimerCompteChargeClick()
{
    Supprimer(*FCotes[Charges]);
}

void TFicheCompta::BoutonEditerCompteChargeClick()
{
    Editer(*FCotes[Charges]);
}

void TFicheCompta::BoutonAjouterCompteProduitClick()
{
    Ajouter(*FCotes[Produits]);
}

void TFicheCompta::BoutonSupprimerCompteProduitClick()
{
    Supprimer(*FCotes[Produits]);
}

void TFicheCompta::BoutonEditerCompteProduitClick()
{
    Editer(*FCotes[Produits]);
}
