/*
 * Shows the open season's members and contacts as two sortable tabbed lists and runs adding,
 * editing, deleting and querying on them. CreerOnglet builds both tabs alike, and each row keeps a
 * pointer to its document object, which the sort keys and the handlers read back. An add or edit
 * opens a modal sheet and acts only on Ok: it changes the document, updates that one row, writes
 * an entry in the agenda's history and refreshes the counts. A deletion asks for confirmation
 * first, then removes the object and its row together. RafraichirVue rebuilds both lists from the
 * season, and the selection decides which buttons and menu entries are enabled.
 */
#include "forms/members/Form_BDD.h"

#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "document/Agenda.h"
#include "document/Exercice.h"
#include "forms/members/Form_Adherent.h"
#include "forms/members/Form_Correspondant.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Adds one context-menu entry with a findable object name. The action comes from QMenu::addAction,
// so it belongs to the menu.
QAction *Commande(QMenu *menu, const QString &nom, const QString &texte)
{
    QAction *action = menu->addAction(texte);
    action->setObjectName(nom);
    return action;
}

} // namespace

// Builds both tabs, then the tab widget that holds them, then sets the button states. Every list
// handler goes through the members filled from each TOngletListe.
TFicheBDD::TFicheBDD(TFenetre<TFicheAdherent> ficheAdherent, TFenetre<TFicheCorrespondant> ficheCorrespondant,
                     TFenetre<TFicheCriteresRequete> ficheCriteresRequete,
                     TFenetre<TFicheImpressionAdherents> ficheImpressionAdherents, QWidget *parent)
    : TSousVue(parent), FFicheAdherent(std::move(ficheAdherent)), FFicheCorrespondant(std::move(ficheCorrespondant)),
      FFicheCriteresRequete(std::move(ficheCriteresRequete)),
      FFicheImpressionAdherents(std::move(ficheImpressionAdherents))
{
    setObjectName(QStringLiteral("FicheBDD"));
    ImageList.append(IconeAppli(QStringLiteral("adherent")));

    // CreerOnglet returns the tab's widgets, copied into named members here. FAdherents is kept
    // whole so MettreAJourBoutons can reach its buttons and menu entries.
    FAdherents =
        CreerOnglet(QStringLiteral("Adherent"), QStringLiteral("Label1"), QStringLiteral("Liste des adhérents :"),
                    QStringLiteral("d'un adhérent"), &TFicheBDD::BoutonAjouterAdherentClick,
                    &TFicheBDD::BoutonSupprimerAdherentClick, &TFicheBDD::BoutonEditerAdherentClick);
    PageAdherents = FAdherents.Page;
    ListViewAdherents = FAdherents.Liste;
    LabelInfosAdherents = FAdherents.Infos;
    ListViewAdherents->DefinirColonnes({QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Licence")},
                                       {160, 160, 70}, {{}, {}, QStringList(TypesLicence.begin(), TypesLicence.end())});
    // Sorting asks CleAdherent for each row's key, and that key is read from the member the row
    // points to.
    ListViewAdherents->SetCle(&TFicheBDD::CleAdherent);
    connect(ListViewAdherents, &TListViewTriable::ColumnClick, this, &TFicheBDD::ListViewAdherentsColumnClick);
    connect(ListViewAdherents, &QTreeWidget::itemSelectionChanged, this, &TFicheBDD::ListViewAdherentsChange);
    BoutonRequete = CreerBouton(QStringLiteral("BoutonRequete"), QStringLiteral("&Requête"),
                                QStringLiteral("Requête sur les adhérents"), PageAdherents);
    connect(BoutonRequete, &QPushButton::clicked, this, &TFicheBDD::BoutonRequeteClick);
    // Index 3 places Requête after Ajouter, Supprimer and Editer, which hold indices 0 to 2, and
    // before the stretch added last by CreerOnglet.
    FAdherents.Boutons->insertWidget(3, BoutonRequete);

    FCorrespondants = CreerOnglet(
        QStringLiteral("Correspondant"), QStringLiteral("Label2"), QStringLiteral("Liste des correspondants :"),
        QStringLiteral("d'un correspondant"), &TFicheBDD::BoutonAjouterCorrespondantClick,
        &TFicheBDD::BoutonSupprimerCorrespondantClick, &TFicheBDD::BoutonEditerCorrespondantClick);
    PageCorrespondants = FCorrespondants.Page;
    ListViewCorrespondants = FCorrespondants.Liste;
    LabelInfosCorrespondants = FCorrespondants.Infos;
    ListViewCorrespondants->DefinirColonnes({QStringLiteral("Nom"), QStringLiteral("Spécialité")}, {200, 120});
    ListViewCorrespondants->SetCle(&TFicheBDD::CleCorrespondant);
    connect(ListViewCorrespondants, &TListViewTriable::ColumnClick, this,
            &TFicheBDD::ListViewCorrespondantsColumnClick);
    connect(ListViewCorrespondants, &QTreeWidget::itemSelectionChanged, this, &TFicheBDD::ListViewCorrespondantsChange);

    // The pages were made without a parent, so addTab hands them to the tab widget, which then
    // owns them.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(PageAdherents, QStringLiteral("Adhérents"));
    PageControl->addTab(PageCorrespondants, QStringLiteral("Correspondants"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(PageControl);

    // No row is selected yet, so this disables Supprimer and Editer on both tabs.
    MettreAJourBoutonsAdherents();
    MettreAJourBoutonsCorrespondants();
}

// ajouter, supprimer and editer are each connected to a button and to the matching menu entry.
// editer also runs on a double-click, so every way of acting on a row reaches the same handler.
TFicheBDD::TOngletListe TFicheBDD::CreerOnglet(const QString &genre, const QString &nomTitre, const QString &titre,
                                               const QString &complement, void (TFicheBDD::*ajouter)(),
                                               void (TFicheBDD::*supprimer)(), void (TFicheBDD::*editer)())
{
    // With genre "Adherent", pluriel is "Adherents", which gives object names such as
    // "PageAdherents", "ListViewAdherents", "PopupMenuAdherents" and "LabelInfosAdherents".
    const QString pluriel = genre + u's';
    TOngletListe onglet;
    onglet.Page = new QWidget;
    onglet.Page->setObjectName(QStringLiteral("Page") + pluriel);
    onglet.Titre = new QLabel(titre, onglet.Page);
    onglet.Titre->setObjectName(nomTitre);

    onglet.Liste = new TListViewTriable(onglet.Page);
    onglet.Liste->setObjectName(QStringLiteral("ListView") + pluriel);
    onglet.Liste->setIconSize(QSize(16, 16));
    onglet.Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sends the list's key presses to eventFilter, which turns Enter into Editer and Delete into
    // Supprimer.
    onglet.Liste->installEventFilter(this);
    connect(onglet.Liste, &QTreeWidget::itemDoubleClicked, this, editer);

    onglet.BoutonAjouter = CreerBouton(QStringLiteral("BoutonAjouter") + genre, QStringLiteral("&Ajouter"),
                                       QStringLiteral("Ajout ") + complement, onglet.Page);
    onglet.BoutonSupprimer = CreerBouton(QStringLiteral("BoutonSupprimer") + genre, QStringLiteral("&Supprimer"),
                                         QStringLiteral("Suppression ") + complement, onglet.Page);
    onglet.BoutonEditer = CreerBouton(QStringLiteral("BoutonEditer") + genre, QStringLiteral("&Editer"),
                                      QStringLiteral("Edition ") + complement, onglet.Page);
    connect(onglet.BoutonAjouter, &QPushButton::clicked, this, ajouter);
    connect(onglet.BoutonSupprimer, &QPushButton::clicked, this, supprimer);
    connect(onglet.BoutonEditer, &QPushButton::clicked, this, editer);

    // The menu is a child of the list, so it is destroyed with the list.
    onglet.Menu = new QMenu(onglet.Liste);
    onglet.Menu->setObjectName(QStringLiteral("PopupMenu") + pluriel);
    onglet.MenuAjouter = Commande(onglet.Menu, QStringLiteral("MenuAjouter") + genre, QStringLiteral("&Ajouter"));
    onglet.MenuSupprimer = Commande(onglet.Menu, QStringLiteral("MenuSupprimer") + genre, QStringLiteral("&Supprimer"));
    onglet.MenuEditer = Commande(onglet.Menu, QStringLiteral("MenuEditer") + genre, QStringLiteral("&Editer"));
    connect(onglet.MenuAjouter, &QAction::triggered, this, ajouter);
    connect(onglet.MenuSupprimer, &QAction::triggered, this, supprimer);
    connect(onglet.MenuEditer, &QAction::triggered, this, editer);
    QMenu *menu = onglet.Menu;
    TListViewTriable *liste = onglet.Liste;
    // The requested position is in viewport coordinates, so it is mapped to the screen before the
    // popup. Using the menu as the receiver ends the connection when the menu goes.
    connect(liste, &QWidget::customContextMenuRequested, menu,
            [menu, liste](const QPoint &position) { menu->popup(liste->viewport()->mapToGlobal(position)); });

    // The count label sits in bold black type under the list, and AfficherNombreAdherents or
    // AfficherNombreCorrespondants fills it.
    onglet.Infos = new QLabel(onglet.Page);
    onglet.Infos->setObjectName(QStringLiteral("LabelInfos") + pluriel);
    QFont gras = onglet.Infos->font();
    gras.setBold(true);
    onglet.Infos->setFont(gras);
    QPalette noir = onglet.Infos->palette();
    noir.setColor(QPalette::WindowText, Qt::black);
    onglet.Infos->setPalette(noir);

    onglet.Boutons = new QVBoxLayout;
    onglet.Boutons->addWidget(onglet.BoutonAjouter);
    onglet.Boutons->addWidget(onglet.BoutonSupprimer);
    onglet.Boutons->addWidget(onglet.BoutonEditer);
    onglet.Boutons->addStretch();
    auto *milieu = new QHBoxLayout;
    milieu->addWidget(onglet.Liste, 1);
    milieu->addLayout(onglet.Boutons);
    auto *page = new QVBoxLayout(onglet.Page);
    page->addWidget(onglet.Titre);
    page->addLayout(milieu, 1);
    page->addWidget(onglet.Infos);
    return onglet;
}

// ---- The member sheet

int TFicheBDD::OuvrirFicheAdherent(TAdherent &adherent, bool nouveau)
{
    // Used by both add and edit. The result is 1 for Ok or 2 for Annuler, and the caller acts only
    // on ResultatOk.
    TFicheAdherent &fiche = *FFicheAdherent;
    fiche.SetNouveau(nouveau);
    fiche.SetAdherent(&adherent);
    const int resultat = fiche.ShowModal();
    // The sheet keeps no member: a new one cancelled is freed here, and the sheet's fields still
    // take their exits when the hidden sheet loses the focus to the window brought back in front.
    fiche.SetAdherent(nullptr);
    return resultat;
}

// ---- Document to page

void TFicheBDD::RafraichirVue()
{
    // With no season open, both lists stay as they were.
    const TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // Every row first, then one sort.
    ListViewAdherents->setUpdatesEnabled(false);
    ListViewAdherents->clear();
    for (int i = 0; i < exercice->Adherents().NbAdherents(); ++i) {
        const TAdherent &adherent = *exercice->Adherents().GetAdherent(i);
        // The row stores the member's address, and TListViewTriable::Objet gives it back later.
        // Rows therefore point into the season's lists and must go when their object goes.
        ListViewAdherents->AjouterLigne(TextesAdherent(adherent), &adherent)->setIcon(0, ImageList.value(0));
    }
    ListViewAdherents->Retrier();
    ListViewAdherents->setUpdatesEnabled(true);
    MettreAJourBoutonsAdherents();

    ListViewCorrespondants->setUpdatesEnabled(false);
    ListViewCorrespondants->clear();
    for (int i = 0; i < exercice->Correspondants().NbCorrespondants(); ++i) {
        const TCorrespondant &correspondant = *exercice->Correspondants().GetCorrespondant(i);
        ListViewCorrespondants->AjouterLigne(TextesCorrespondant(correspondant), &correspondant)
            ->setIcon(0, ImageList.value(0));
    }
    ListViewCorrespondants->Retrier();
    ListViewCorrespondants->setUpdatesEnabled(true);
    MettreAJourBoutonsCorrespondants();

    AfficherNombreAdherents();
    AfficherNombreCorrespondants();
}

// Nothing is written back here, because each change reaches the document at once through a sheet's
// Ok or a deletion.
void TFicheBDD::ValiderVue()
{
}

// A full rebuild of both lists and both counts.
void TFicheBDD::Rafraichir()
{
    RafraichirVue();
}

// ---- Rows

QStringList TFicheBDD::TextesAdherent(const TAdherent &adherent)
{
    // The order must match the columns set in the constructor and the numbers in CleAdherent: 0
    // for the surname, 1 for the first name, 2 for the licence type.
    return {adherent.Nom(), adherent.Prenom(), adherent.GetTypeLicence()};
}

QStringList TFicheBDD::TextesCorrespondant(const TCorrespondant &correspondant)
{
    return {correspondant.Nom(), correspondant.Specialite()};
}

void TFicheBDD::AjouterItemAdherent(const TAdherent &adherent)
{
    ListViewAdherents->InsererLigne(TextesAdherent(adherent), &adherent)->setIcon(0, ImageList.value(0));
}

void TFicheBDD::MettreAJourItemAdherent(int index, const TAdherent &adherent)
{
    // index is a row position in the list, not an index into the season's list. A row number out
    // of range gives no item, and nothing happens.
    if (QTreeWidgetItem *ligne = ListViewAdherents->topLevelItem(index))
        ListViewAdherents->RecrireLigne(*ligne, TextesAdherent(adherent));
}

void TFicheBDD::SupprimerItemAdherent(int index)
{
    SupprimerLigne(ListViewAdherents, index);
}

void TFicheBDD::AjouterItemCorrespondant(const TCorrespondant &correspondant)
{
    ListViewCorrespondants->InsererLigne(TextesCorrespondant(correspondant), &correspondant)
        ->setIcon(0, ImageList.value(0));
}

void TFicheBDD::MettreAJourItemCorrespondant(int index, const TCorrespondant &correspondant)
{
    if (QTreeWidgetItem *ligne = ListViewCorrespondants->topLevelItem(index))
        ListViewCorrespondants->RecrireLigne(*ligne, TextesCorrespondant(correspondant));
}

void TFicheBDD::SupprimerItemCorrespondant(int index)
{
    SupprimerLigne(ListViewCorrespondants, index);
}

void TFicheBDD::MettreAJourBoutons(const TOngletListe &onglet)
{
    // LigneSelectionnee gives a negative value when no row is selected, so both actions are
    // disabled.
    const bool selection = LigneSelectionnee(onglet.Liste) >= 0;
    onglet.BoutonSupprimer->setEnabled(selection);
    onglet.BoutonEditer->setEnabled(selection);
    onglet.MenuSupprimer->setEnabled(selection);
    onglet.MenuEditer->setEnabled(selection);
}

void TFicheBDD::MettreAJourBoutonsAdherents()
{
    MettreAJourBoutons(FAdherents);
}

void TFicheBDD::MettreAJourBoutonsCorrespondants()
{
    MettreAJourBoutons(FCorrespondants);
}

void TFicheBDD::AfficherNombreAdherents()
{
    const TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // CompterParType fills these three counters through references, while the total comes from
    // NbAdherents. For example, 12 members split 7, 4 and 1 read "Nb adhérents : 12 - Loisir : 7 -
    // Compétition : 4 - Dirigeant : 1".
    int loisir = 0;
    int compet = 0;
    int dirigeant = 0;
    exercice->Adherents().CompterParType(loisir, compet, dirigeant);
    LabelInfosAdherents->setText(QStringLiteral("Nb adhérents : %1 - Loisir : %2 - Compétition : %3 - Dirigeant : %4")
                                     .arg(exercice->Adherents().NbAdherents())
                                     .arg(loisir)
                                     .arg(compet)
                                     .arg(dirigeant));
}

void TFicheBDD::AfficherNombreCorrespondants()
{
    if (const TExercice *exercice = Exercice())
        LabelInfosCorrespondants->setText(
            QStringLiteral("Nb correspondants : %1").arg(exercice->Correspondants().NbCorrespondants()));
}

// ---- Members

void TFicheBDD::BoutonAjouterAdherentClick()
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // The new member belongs to the season's list before it is in it, so the sheet can post its fees.
    auto adherent = std::make_unique<TAdherent>(&exercice->Adherents());
    // On Annuler the unique_ptr frees the member when this returns. Per the sheet's rules, the
    // sheet has already taken back the fees it posted for a new member.
    if (OuvrirFicheAdherent(*adherent, true) != TFicheModale::ResultatOk)
        return;
    // The reference is taken before the move because the unique_ptr is empty afterwards. The
    // member stays at the same address, now owned by the list.
    TAdherent &ajoute = *adherent;
    exercice->Adherents().AjouterAdherent(std::move(adherent));
    AjouterItemAdherent(ajoute);
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Ajout de l'adhérent \"%1 %2\"").arg(ajoute.Nom(), ajoute.Prenom()));
    // The counts change because the new member adds to one of the licence types.
    AfficherNombreAdherents();
}

void TFicheBDD::BoutonEditerAdherentClick()
{
    const int ligne = LigneSelectionnee(ListViewAdherents);
    if (!Exercice() || ligne < 0)
        return;
    // The pointer is the document's own member, so the sheet changes it in place and no copy is
    // written back.
    auto *adherent = TListViewTriable::Objet<TAdherent>(*ListViewAdherents->topLevelItem(ligne));
    // On Annuler the row is left alone, but postings made by the fee buttons for an existing
    // member stay in the accounts.
    if (OuvrirFicheAdherent(*adherent, false) != TFicheModale::ResultatOk)
        return;
    // The sheet was modal, so ligne still names the same row. Name, first name and licence are
    // rewritten from the member.
    MettreAJourItemAdherent(ligne, *adherent);
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Modification de l'adhérent \"%1 %2\"").arg(adherent->Nom(), adherent->Prenom()));
    // Recounted because the sheet may have changed the licence type.
    AfficherNombreAdherents();
}

void TFicheBDD::BoutonSupprimerAdherentClick()
{
    TExercice *exercice = Exercice();
    const int ligne = LigneSelectionnee(ListViewAdherents);
    if (!exercice || ligne < 0)
        return;
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer l'adhérent ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    // The name is read for the history entry while the member still exists.
    const auto *adherent = TListViewTriable::Objet<const TAdherent>(*ListViewAdherents->topLevelItem(ligne));
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Suppression de l'adhérent \"%1 %2\"").arg(adherent->Nom(), adherent->Prenom()));
    // The row goes with the member: it would point at nothing.
    exercice->Adherents().SupprimerAdherent(exercice->Adherents().IndiceAdherent(adherent));
    SupprimerItemAdherent(ligne);
    // The removed row may have been the selected one, so the button states are checked again.
    MettreAJourBoutonsAdherents();
    AfficherNombreAdherents();
}

// ---- Contacts

void TFicheBDD::BoutonAjouterCorrespondantClick()
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // Built with the season's contact list as its owner, as for a new member, and freed on return
    // if the sheet is cancelled.
    auto correspondant = std::make_unique<TCorrespondant>(&exercice->Correspondants());
    TFicheCorrespondant &fiche = *FFicheCorrespondant;
    fiche.SetCorrespondant(correspondant.get());
    const int resultat = fiche.ShowModal();
    // The sheet's pointer is cleared whatever the result, so it never keeps a contact that this
    // method is about to free.
    fiche.SetCorrespondant(nullptr);
    if (resultat != TFicheModale::ResultatOk)
        return;
    TCorrespondant &ajoute = *correspondant;
    exercice->Correspondants().AjouterCorrespondant(std::move(correspondant));
    AjouterItemCorrespondant(ajoute);
    Exercice()->Agenda().AjouterHistorique(QStringLiteral("Ajout du correspondant \"%1\"").arg(ajoute.Nom()));
    AfficherNombreCorrespondants();
}

void TFicheBDD::BoutonEditerCorrespondantClick()
{
    const int ligne = LigneSelectionnee(ListViewCorrespondants);
    if (!Exercice() || ligne < 0)
        return;
    auto *correspondant = TListViewTriable::Objet<TCorrespondant>(*ListViewCorrespondants->topLevelItem(ligne));
    TFicheCorrespondant &fiche = *FFicheCorrespondant;
    fiche.SetCorrespondant(correspondant);
    const int resultat = fiche.ShowModal();
    fiche.SetCorrespondant(nullptr);
    if (resultat != TFicheModale::ResultatOk)
        return;
    // No count update is needed, since editing a contact leaves the number of contacts unchanged.
    MettreAJourItemCorrespondant(ligne, *correspondant);
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Modification du correspondant \"%1\"").arg(correspondant->Nom()));
}

void TFicheBDD::BoutonSupprimerCorrespondantClick()
{
    TExercice *exercice = Exercice();
    const int ligne = LigneSelectionnee(ListViewCorrespondants);
    if (!exercice || ligne < 0)
        return;
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer le correspondant ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    const auto *correspondant =
        TListViewTriable::Objet<const TCorrespondant>(*ListViewCorrespondants->topLevelItem(ligne));
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Suppression du correspondant \"%1\"").arg(correspondant->Nom()));
    // As for members, the pointer finds the contact's place in the season's list, which the row's
    // sorted position does not give.
    exercice->Correspondants().SupprimerCorrespondant(exercice->Correspondants().IndiceCorrespondant(correspondant));
    SupprimerItemCorrespondant(ligne);
    MettreAJourBoutonsCorrespondants();
    AfficherNombreCorrespondants();
}

// ---- Query

void TFicheBDD::BoutonRequeteClick()
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    TFicheCriteresRequete &criteres = *FFicheCriteresRequete;
    // Annuler on the criteria sheet shows no preview at all.
    if (criteres.ShowModal() != TFicheModale::ResultatOk)
        return;
    TFicheImpressionAdherents &apercu = *FFicheImpressionAdherents;
    apercu.SetAdherents(&exercice->Adherents());
    // The preview gets pointers to the season's list and to the criteria kept inside the criteria
    // sheet, and both outlive the modal preview.
    apercu.SetCriteres(&criteres.Criteres());
    apercu.ShowModal();
}

// ---- Selection, keys and sorting

void TFicheBDD::ListViewAdherentsChange()
{
    MettreAJourBoutonsAdherents();
}

void TFicheBDD::ListViewCorrespondantsChange()
{
    MettreAJourBoutonsCorrespondants();
}

void TFicheBDD::ListViewAdherentsKeyDown(int touche)
{
    // Return and the keypad's Enter both open the selected row. Each handler does nothing when no
    // row is selected.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
        BoutonEditerAdherentClick();
    else if (touche == Qt::Key_Delete)
        BoutonSupprimerAdherentClick();
}

void TFicheBDD::ListViewCorrespondantsKeyDown(int touche)
{
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
        BoutonEditerCorrespondantClick();
    else if (touche == Qt::Key_Delete)
        BoutonSupprimerCorrespondantClick();
}

// Installed on both lists by CreerOnglet. The key is acted on, then still handed to the base
// filter, so it is not eaten here.
bool TFicheBDD::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (objet == ListViewAdherents)
            ListViewAdherentsKeyDown(touche);
        else if (objet == ListViewCorrespondants)
            ListViewCorrespondantsKeyDown(touche);
    }
    return TSousVue::eventFilter(objet, evenement);
}

void TFicheBDD::ListViewAdherentsColumnClick(int colonne)
{
    // Sorts in the column's direction, then turns it round for the next click.
    ListViewAdherents->TrierPuisInverser(colonne);
}

void TFicheBDD::ListViewCorrespondantsColumnClick(int colonne)
{
    // Same behaviour as the member list.
    ListViewCorrespondants->TrierPuisInverser(colonne);
}

TCleTri TFicheBDD::CleAdherent(const QTreeWidgetItem &ligne, int colonne)
{
    const auto *adherent = TListViewTriable::Objet<const TAdherent>(ligne);
    switch (colonne) {
    case 0:
        return adherent->Nom();
    case 1:
        return adherent->Prenom();
    // Column 2, and any other number, sorts by licence type.
    default:
        return adherent->GetTypeLicence();
    }
}

TCleTri TFicheBDD::CleCorrespondant(const QTreeWidgetItem &ligne, int colonne)
{
    const auto *correspondant = TListViewTriable::Objet<const TCorrespondant>(ligne);
    // Any column other than 0 sorts by speciality.
    return colonne == 0 ? correspondant->Nom() : correspondant->Specialite();
}
