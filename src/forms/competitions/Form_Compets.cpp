/*
 * Shows the season's competitions in a sortable three-column list, each row tied to its TCompet
 * object. The buttons, the context menu and the Return/Enter and Delete keys all lead to the same
 * add, delete and edit commands. Adding and editing go through the competition sheet: it is given
 * the competition with SetCompet before ShowModal and cleared afterwards, and only an OK result
 * changes the season, touches the row and writes a history entry. Single changes update one row in
 * place, while RafraichirVue rebuilds every row from the season and sorts again. The selection
 * decides which commands are enabled.
 */
#include "forms/competitions/Form_Compets.h"

#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "components/ListViewTriable.h"
#include "document/Agenda.h"
#include "document/Exercice.h"
#include "forms/competitions/Form_Compet.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"

#include <QAction>
#include <QBitmap>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 25;
constexpr int HautListe = 24;

// A date of 0 is not converted and is shown as a question mark.
QString TexteDate(double date)
{
    return date == 0 ? QStringLiteral("?") : DateVersTexte(date);
}

// The three cells of a row, in the list's column order: title, start date, end date.
QStringList TextesCompet(const TCompet &c)
{
    return {c.Intitule(), TexteDate(c.DateDebut()), TexteDate(c.DateFin())};
}

} // namespace

TFicheCompets::TFicheCompets(TFenetre<TFicheCompet> ficheCompet, QWidget *parent)
    : TSousVue(parent), FFicheCompet(std::move(ficheCompet)), FImage(IconeAppli(QStringLiteral("competition")))
{
    setObjectName(QStringLiteral("FicheCompets"));
    Label1 = new QLabel(QStringLiteral("Liste des compétitions :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 8);

    ListView = new TListViewTriable(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setIconSize(QSize(16, 16));
    const QStringList dates{DateVersTexte(EncoderDate(2000, 12, 28))};
    ListView->DefinirColonnes({QStringLiteral("Intitulé"), QStringLiteral("Date début"), QStringLiteral("Date fin")},
                              {160, 80, 80}, {{}, dates, dates});
    // Rows sort by the keys CleCompet reads from each row's competition, not by the cell text, so
    // the date columns compare as numbers rather than as displayed strings.
    ListView->SetCle(&TFicheCompets::CleCompet);
    ListView->move(8, HautListe);
    ListView->setContextMenuPolicy(Qt::CustomContextMenu);
    // eventFilter watches this list's key presses to turn Return/Enter into edit and Delete into
    // delete.
    ListView->installEventFilter(this);
    connect(ListView, &TListViewTriable::ColumnClick, this, &TFicheCompets::ListViewColumnClick);
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, &TFicheCompets::MettreAJourBoutons);
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, &TFicheCompets::BoutonEditerClick);

    // Each button is placed at x 0 with a fixed size; AjusterControles later moves it to the right
    // edge and keeps only its height position (24, 52 or 80).
    const auto bouton = [this](const QString &nom, const QString &texte, const QString &bulle, int haut,
                               void (TFicheCompets::*commande)()) {
        QPushButton *b = CreerBouton(nom, texte, bulle, this);
        b->setGeometry(0, haut, LargeurBouton, HauteurBouton);
        connect(b, &QPushButton::clicked, this, commande);
        return b;
    };
    BoutonAjouter = bouton(QStringLiteral("BoutonAjouter"), QStringLiteral("&Ajouter"),
                           QStringLiteral("Ajout d'une compétition"), 24, &TFicheCompets::BoutonAjouterClick);
    BoutonSupprimer = bouton(QStringLiteral("BoutonSupprimer"), QStringLiteral("&Supprimer"),
                             QStringLiteral("Suppression d'une compétition"), 52, &TFicheCompets::BoutonSupprimerClick);
    BoutonEditer = bouton(QStringLiteral("BoutonEditer"), QStringLiteral("&Editer"),
                          QStringLiteral("Edition d'une compétition"), 80, &TFicheCompets::BoutonEditerClick);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    const auto menu = [this](const QString &nom, const QString &texte, void (TFicheCompets::*commande)()) {
        QAction *action = PopupMenu->addAction(texte);
        action->setObjectName(nom);
        connect(action, &QAction::triggered, this, commande);
        return action;
    };
    // The add entry is not kept in a member, as it stays enabled whatever the selection.
    menu(QStringLiteral("Ajouter1"), QStringLiteral("&Ajouter"), &TFicheCompets::BoutonAjouterClick);
    MenuSupprimer =
        menu(QStringLiteral("MenuSupprimer"), QStringLiteral("&Supprimer"), &TFicheCompets::BoutonSupprimerClick);
    MenuEditer = menu(QStringLiteral("MenuEditer"), QStringLiteral("&Editer"), &TFicheCompets::BoutonEditerClick);
    // The requested position is in viewport coordinates and is mapped to the screen for the popup.
    connect(ListView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { PopupMenu->popup(ListView->viewport()->mapToGlobal(position)); });

    resize(427, 273);
    // With the list still empty, this starts the delete and edit commands disabled.
    MettreAJourBoutons();
}

void TFicheCompets::showEvent(QShowEvent *evenement)
{
    TSousVue::showEvent(evenement);
    AjusterControles();
}

void TFicheCompets::resizeEvent(QResizeEvent *evenement)
{
    TSousVue::resizeEvent(evenement);
    AjusterControles();
}

void TFicheCompets::AjusterControles()
{
    // Below the list, the margin that the layouts of the other pages leave under their controls.
    const int marge = style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    // With the initial width of 427 and 75-pixel buttons, the list gets 427 - 75 - 20 = 332 pixels
    // (x 8 to 340), and the buttons move to x 427 - 75 - 10 = 342. qMax keeps each size at 0 or
    // above on a very small page.
    ListView->resize(qMax(0, width() - BoutonAjouter->width() - 20), qMax(0, height() - ListView->y() - marge));
    for (QPushButton *b : {BoutonAjouter, BoutonSupprimer, BoutonEditer})
        b->move(width() - b->width() - 10, b->y());
}

// ---- Rows

void TFicheCompets::RafraichirVue()
{
    // Repaints are held off while the list is cleared and refilled, then allowed again after the
    // sort.
    ListView->setUpdatesEnabled(false);
    ListView->clear();
    // Without a season the list stays empty.
    if (const TExercice *exercice = Exercice())
        for (int i = 0; i < exercice->Compets().NbCompets(); ++i) {
            const TCompet *compet = exercice->Compets().GetCompet(i);
            ListView->AjouterLigne(TextesCompet(*compet), compet)->setIcon(0, FImage);
        }
    // Rows are added in the season's order, so the list is sorted again afterwards.
    ListView->Retrier();
    ListView->setUpdatesEnabled(true);
    MettreAJourBoutons();
}

void TFicheCompets::AjouterItemCompet(const TCompet *compet)
{
    ListView->InsererLigne(TextesCompet(*compet), compet)->setIcon(0, FImage);
}

void TFicheCompets::ModifierItemCompet(QTreeWidgetItem *ligne, const TCompet *compet)
{
    // Only the texts are rewritten; the row keeps its icon and the same competition object.
    ListView->RecrireLigne(*ligne, TextesCompet(*compet));
}

void TFicheCompets::SupprimerItemCompet(QTreeWidgetItem *ligne)
{
    // Deleting the item also removes it from the list.
    delete ligne;
    // No row takes the selection of the row deleted.
    ListView->clearSelection();
}

// Only the first selected row counts; `ligne` may be null when the row itself is not wanted.
TCompet *TFicheCompets::CompetSelectionnee(QTreeWidgetItem **ligne) const
{
    const QList<QTreeWidgetItem *> selection = ListView->selectedItems();
    if (selection.isEmpty())
        return nullptr;
    if (ligne)
        *ligne = selection.first();
    return TListViewTriable::Objet<TCompet>(*selection.first());
}

void TFicheCompets::MettreAJourBoutons()
{
    const bool selection = !ListView->selectedItems().isEmpty();
    BoutonSupprimer->setEnabled(selection);
    BoutonEditer->setEnabled(selection);
    MenuSupprimer->setEnabled(selection);
    MenuEditer->setEnabled(selection);
}

// ---- Commands

void TFicheCompets::BoutonAjouterClick()
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    TFicheCompet &fiche = *FFicheCompet;
    // The new competition stays outside the season while the sheet is open; on any result but OK,
    // the unique_ptr destroys it at return.
    auto compet = std::make_unique<TCompet>(&exercice->Compets());
    fiche.SetCompet(compet.get());
    const int resultat = fiche.ShowModal();
    // Cleared whatever the result, so the sheet keeps no pointer to a competition that may be
    // destroyed next.
    fiche.SetCompet(nullptr);
    if (resultat != TFicheModale::ResultatOk)
        return;
    // The pointer is taken before the move, since `compet` is empty after it.
    TCompet *ajoutee = compet.get();
    exercice->Compets().AjouterCompet(std::move(compet));
    AjouterItemCompet(ajoutee);
    Exercice()->Agenda().AjouterHistorique(QStringLiteral("Ajout de la compétition \"%1\"").arg(ajoutee->Intitule()));
}

void TFicheCompets::BoutonSupprimerClick()
{
    TExercice *exercice = Exercice();
    QTreeWidgetItem *ligne = nullptr;
    TCompet *compet = CompetSelectionnee(&ligne);
    if (!exercice || !compet)
        return;
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer la compétition ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    // Written while the competition, and its title, still exist.
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Suppression de la compétition \"%1\"").arg(compet->Intitule()));
    // The season removes by index, so the competition is first found by its position.
    exercice->Compets().SupprimerCompet(exercice->Compets().IndiceCompet(compet));
    SupprimerItemCompet(ligne);
    // The selection went with the deleted row, so the delete and edit commands become disabled
    // again.
    MettreAJourBoutons();
}

void TFicheCompets::BoutonEditerClick()
{
    QTreeWidgetItem *ligne = nullptr;
    TCompet *compet = CompetSelectionnee(&ligne);
    if (!Exercice() || !compet)
        return;
    TFicheCompet &fiche = *FFicheCompet;
    // The season's own competition is passed; the list's row is rewritten only if the sheet
    // returns OK.
    fiche.SetCompet(compet);
    const int resultat = fiche.ShowModal();
    fiche.SetCompet(nullptr);
    if (resultat != TFicheModale::ResultatOk)
        return;
    ModifierItemCompet(ligne, compet);
    Exercice()->Agenda().AjouterHistorique(
        QStringLiteral("Modification de la compétition \"%1\"").arg(compet->Intitule()));
}

bool TFicheCompets::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == ListView && evenement->type() == QEvent::KeyPress) {
        // The list still sees the key.
        switch (static_cast<QKeyEvent *>(evenement)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            BoutonEditerClick();
            break;
        case Qt::Key_Delete:
            BoutonSupprimerClick();
            break;
        default:
            break;
        }
    }
    return TSousVue::eventFilter(objet, evenement);
}

// ---- Sorting

void TFicheCompets::Trier(int colonne)
{
    ListView->Trier(colonne);
}

void TFicheCompets::ListViewColumnClick(int colonne)
{
    ListView->TrierPuisInverser(colonne);
}

TCleTri TFicheCompets::CleCompet(const QTreeWidgetItem &ligne, int colonne)
{
    const auto *compet = TListViewTriable::Objet<const TCompet>(ligne);
    switch (colonne) {
    // Column 2 and any other index fall to the default and sort by the end date.
    case 0:
        return compet->Intitule();
    case 1:
        return compet->DateDebut();
    default:
        return compet->DateFin();
    }
}
