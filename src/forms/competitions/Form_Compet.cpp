/*
 * Edits a competition, FCompet, through a working copy, FCopie. At each showing the copy takes
 * FCompet's categories and the header fields take its title, dates and flag. Participant commands,
 * the bracket-type radios and the bracket window then change the copy's current category, and the
 * list is kept row for row in that category's order. Only BoutonOkClick writes the fields and
 * copies the categories back, after checking that the title is not another competition's, so
 * Annuler drops every change. Drags only reorder rows within the same list, and TimerDrag scrolls
 * the list while a drag stays near its top or bottom.
 */
#include "forms/competitions/Form_Compet.h"

#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "components/EditDate.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_Participant.h"
#include "forms/competitions/Form_PlaceParticipant.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"
#include "widgets/Gestionnaires.h"
#include "widgets/Palette.h"
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The bracket types in the order of the radios: caption and the participant counts each takes.
struct TTypeTableau {
    // Object name of the radio; Libelle is its caption.
    const char16_t *Nom;
    const char16_t *Libelle;
    // Inclusive bounds of the participant count for which the radio is enabled. The ranges
    // overlap, so 12 participants enable both 9 à 12 and 12 à 20, and counts above 64 enable none.
    int Min;
    int Max;
};
// Entry i belongs to the radio RadiosTableau[i] and to the bracket type i + 1 stored in a
// category.
constexpr TTypeTableau TypesTableau[] = {
    {u"Radio_0_10", u"0 à 10", 0, 10},    {u"Radio_9_12", u"9 à 12", 9, 12},    {u"Radio_12_20", u"12 à 20", 12, 20},
    {u"Radio_18_24", u"18 à 24", 18, 24}, {u"Radio_24_40", u"24 à 40", 24, 40}, {u"Radio_64", u"64", 41, 64},
};

// A drag near the list's top or bottom edge scrolls it, within this many pixels of the edge.
constexpr int MargeDefilement = 20;

// What the rows dragged out of a participant list carry besides the rows: the list's own mark. The
// system names a drag's source only while it runs the drag itself.
const QString FormatParticipants = QStringLiteral("application/x-korvanel-participants");

// The column texts in the header's order, used both to add a row and to refresh an edited one.
QStringList TextesParticipant(const TParticipantCompet &p)
{
    return {p.Nom(), p.Prenom(), p.Club()};
}

TEditDate *EditDate(QWidget *parent, const QString &nom)
{
    auto *edit = new TEditDate(parent);
    edit->setObjectName(nom);
    return edit;
}

} // namespace

// The participant list: its keys and the drag of its rows go to the sheet.
class TListeParticipants : public QTreeWidget {
public:
    TListeParticipants(TFicheCompet &fiche, QWidget *parent) : QTreeWidget(parent), FFiche(fiche)
    {
        setObjectName(QStringLiteral("ListViewParticipants"));
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Rows can be dragged and dropped on the same list; the sheet decides what a drop does.
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // The sheet's timer scrolls during a drag.
        setAutoScroll(false);
        header()->setSectionsClickable(false);
        setColumnCount(3);
        setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Prénom "), QStringLiteral("Club")});
        setColumnWidth(0, 100);
        setColumnWidth(1, 100);
        // The header is part of the list for a drag: over it, the list scrolls up.
        header()->viewport()->setAcceptDrops(true);
        // Drags over the header reach eventFilter below, which treats them like drags over the
        // rows.
        header()->viewport()->installEventFilter(this);
    }

protected:
    // Return, Enter and Delete run the sheet's commands. The tree's own handling still follows, so
    // navigation keys keep working.
    void keyPressEvent(QKeyEvent *evenement) override
    {
        switch (evenement->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FFiche.BoutonEditerParticipantClick();
            break;
        case Qt::Key_Delete:
            FFiche.BoutonSupprimerParticipantClick();
            break;
        default:
            break;
        }
        QTreeWidget::keyPressEvent(evenement);
    }
    // Each step of a drag goes through Survoler, which decides acceptance and keeps the scroll
    // timer up to date.
    void dragEnterEvent(QDragEnterEvent *evenement) override { Survoler(*evenement, viewport()); }
    void dragMoveEvent(QDragMoveEvent *evenement) override { Survoler(*evenement, viewport()); }
    void dragLeaveEvent(QDragLeaveEvent *) override { FFiche.ListViewParticipantsDragLeave(); }
    void dropEvent(QDropEvent *evenement) override
    {
        // itemAt gives the row under the drop point, or null below the last row, where the sheet
        // moves nothing.
        FFiche.ListViewParticipantsDragDrop(Source(*evenement), itemAt(evenement->position().toPoint()));
        // A copy for the drag's own sake: the list moves the participant itself, and a move
        // would have the drag remove the row.
        evenement->setDropAction(Qt::CopyAction);
        evenement->accept();
    }

    QMimeData *mimeData(const QList<QTreeWidgetItem *> &lignes) const override
    {
        // The standard row data plus this list's mark, so a drop can still recognise its own rows
        // when the event names no source.
        QMimeData *donnees = QTreeWidget::mimeData(lignes);
        if (donnees)
            donnees->setData(FormatParticipants, Marque());
        return donnees;
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Only the header's viewport is handled here; every other watched object goes to the base
        // filter.
        if (objet != header()->viewport())
            return QTreeWidget::eventFilter(objet, evenement);
        switch (evenement->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // The event is consumed, so the header does not handle the drag itself.
            Survoler(*static_cast<QDropEvent *>(evenement), header()->viewport());
            return true;
        case QEvent::DragLeave:
            FFiche.ListViewParticipantsDragLeave();
            return true;
        case QEvent::Drop:
            // No row there to drop on.
            FFiche.ListViewParticipantsDragDrop(Source(*static_cast<QDropEvent *>(evenement)), nullptr);
            // The drop is refused, and the sheet only stops the timer and refreshes.
            evenement->ignore();
            return true;
        default:
            return QTreeWidget::eventFilter(objet, evenement);
        }
    }

private:
    QByteArray Marque() const
    {
        // The process id and the list's address: another list, or a list in another process, gives
        // a different mark.
        return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
               QByteArray::number(reinterpret_cast<quintptr>(this));
    }

    // The list for the rows it drags itself, whoever runs the drag.
    const QObject *Source(const QDropEvent &evenement) const
    {
        if (evenement.source() == this ||
            (evenement.mimeData() && evenement.mimeData()->data(FormatParticipants) == Marque()))
            return this;
        return evenement.source();
    }

    void Survoler(QDropEvent &evenement, const QWidget *sous)
    {
        // Mapped into the parent's coordinates, the frame in which PresDuHaut and PresDuBas
        // compare with the list's y(). A point 5 pixels into the header, with the list at y 60,
        // becomes about 65.
        const QPoint position = sous->mapTo(parentWidget(), evenement.position().toPoint());
        if (FFiche.ListViewParticipantsDragOver(Source(evenement), position)) {
            // Accepted as a copy for the same reason as in dropEvent. A refused drag shows no drop
            // here.
            evenement.setDropAction(Qt::CopyAction);
            evenement.accept();
        } else {
            evenement.ignore();
        }
    }

    // The list lives in the sheet's panel, so the sheet outlives it.
    TFicheCompet &FFiche;
};

TFicheCompet::TFicheCompet(TFenetre<TFicheParticipant> ficheParticipant, TFenetre<TFichePlaceParticipant> fichePlace,
                           TFenetre<TFicheTableauCompet> ficheTableau, TFenetre<TFicheImpressionCompet> ficheImpression,
                           QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheCompet"), QStringLiteral("Compétition")),
      FFicheParticipant(ficheParticipant), FFichePlace(fichePlace), FFicheTableau(ficheTableau),
      FFicheImpression(ficheImpression), FImageParticipant(IconeAppli(QStringLiteral("adherent")))
{
    // Widgets are built once here; nothing is loaded until FormShow.
    CreerControles();
}

TFicheCompet::~TFicheCompet() = default;

void TFicheCompet::CreerControles()
{
    QGridLayout *entete = CreerEntete();
    CreerPanneauCategorie();
    // OK goes through BoutonOkClick, which validates before closing. BoutonOk is kept so that the
    // title can enable it.
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;

    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(entete);
    disposition->addWidget(PanneauCategorie, 1);
    disposition->addLayout(boutons.Ligne);
    resize(517, 473);

    // This must come after the panel: the participant menu attaches to ListViewParticipants, and
    // MettreAJourBoutons needs the menu's actions.
    CreerMenus();
    TimerDrag = new QTimer(this);
    TimerDrag->setObjectName(QStringLiteral("TimerDrag"));
    // While a drag stays near an edge, each tick scrolls one step, so about two rows a second.
    TimerDrag->setInterval(500);
    connect(TimerDrag, &QTimer::timeout, this, &TFicheCompet::TimerDragTimer);
}

QGridLayout *TFicheCompet::CreerEntete()
{
    EditIntitule = CreerEdit(QStringLiteral("EditIntitule"), this);
    // Keeps OK enabled only while the title is not empty.
    connect(EditIntitule, &QLineEdit::textChanged, this, &TFicheCompet::EditIntituleChange);
    EditDateDebut = EditDate(this, QStringLiteral("EditDateDebut"));
    EditDateFin = EditDate(this, QStringLiteral("EditDateFin"));
    CheckOfficielle = new QCheckBox(QStringLiteral("Compétition officielle"), this);
    CheckOfficielle->setObjectName(QStringLiteral("CheckOfficielle"));
    auto *entete = new QGridLayout;
    entete->addWidget(CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Intitulé :"), this), 0, 0);
    entete->addWidget(EditIntitule, 0, 1, 1, 3);
    entete->addWidget(CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Date début :"), this), 1, 0);
    entete->addWidget(EditDateDebut, 1, 1);
    entete->addWidget(CreerLibelle(QStringLiteral("Label3"), QStringLiteral("Date fin :"), this), 1, 2);
    entete->addWidget(EditDateFin, 1, 3);
    entete->addWidget(CheckOfficielle, 2, 1, 1, 3);
    return entete;
}

QPushButton *TFicheCompet::CreerBoutonCommande(const QString &nom, const QString &texte, const QString &bulle,
                                               void (TFicheCompet::*commande)())
{
    QPushButton *bouton = CreerBouton(nom, texte, bulle, PanneauCategorie);
    ConnecterGestionnaire(bouton, &QPushButton::clicked, this, commande);
    return bouton;
}

void TFicheCompet::CreerPanneauCategorie()
{
    PanneauCategorie = new QWidget(this);
    PanneauCategorie->setObjectName(QStringLiteral("PanneauCategorie"));
    ComboBoxCategorie = new QComboBox(PanneauCategorie);
    ComboBoxCategorie->setObjectName(QStringLiteral("ComboBoxCategorie"));
    ComboBoxCategorie->setToolTip(QStringLiteral("Choix de la catégorie"));
    ComboBoxCategorie->setMaxVisibleItems(6);
    // No copy exists before the first showing. While RemplirCategories refills the combo its
    // signals are blocked, so FormShow shows the category only once.
    connect(ComboBoxCategorie, &QComboBox::currentIndexChanged, this, [this] {
        if (FCopie)
            AfficherCategorie();
    });

    ListViewParticipants = new TListeParticipants(*this, PanneauCategorie);
    ListViewParticipants->setContextMenuPolicy(Qt::CustomContextMenu);
    // A new selection changes which commands apply and the place shown.
    connect(ListViewParticipants, &QTreeWidget::itemSelectionChanged, this, [this] {
        MettreAJourBoutons();
        AfficherPlace();
    });
    ConnecterGestionnaire(ListViewParticipants, &QTreeWidget::itemDoubleClicked, this,
                          &TFicheCompet::BoutonEditerParticipantClick);

    BoutonAjouterParticipant =
        CreerBoutonCommande(QStringLiteral("BoutonAjouterParticipant"), QStringLiteral("&Ajouter"),
                            QStringLiteral("Ajout d'un participant"), &TFicheCompet::BoutonAjouterParticipantClick);
    BoutonSupprimerParticipant = CreerBoutonCommande(
        QStringLiteral("BoutonSupprimerParticipant"), QStringLiteral("&Supprimer"),
        QStringLiteral("Suppression d'un participant"), &TFicheCompet::BoutonSupprimerParticipantClick);
    BoutonEditerParticipant =
        CreerBoutonCommande(QStringLiteral("BoutonEditerParticipant"), QStringLiteral("&Editer"),
                            QStringLiteral("Edition d'un participant"), &TFicheCompet::BoutonEditerParticipantClick);
    BoutonMonterParticipant = CreerBoutonCommande(QStringLiteral("BoutonMonterParticipant"), QStringLiteral("&Monter"),
                                                  QStringLiteral("Monte le participant d'une place"),
                                                  &TFicheCompet::BoutonMonterParticipantClick);
    BoutonDescendreParticipant = CreerBoutonCommande(
        QStringLiteral("BoutonDescendreParticipant"), QStringLiteral("&Descendre"),
        QStringLiteral("Descend le participant d'une place"), &TFicheCompet::BoutonDescendreParticipantClick);
    BoutonPlacerParticipant =
        CreerBoutonCommande(QStringLiteral("BoutonPlacerParticipant"), QStringLiteral("&Placer"),
                            QStringLiteral("Place le participant"), &TFicheCompet::BoutonPlacerParticipantClick);
    BoutonImprimer =
        CreerBoutonCommande(QStringLiteral("BoutonImprimer"), QStringLiteral("&Imprimer"),
                            QStringLiteral("Imprimer la liste des participants"), &TFicheCompet::BoutonImprimerClick);

    QGroupBox *groupBoxTableau = CreerGroupeTableau();
    BoutonTableau = CreerBoutonCommande(QStringLiteral("BoutonTableau"), QStringLiteral("Tableau"), QString(),
                                        &TFicheCompet::BoutonTableauClick);

    LabelNbParticipants = CreerLibelle(QStringLiteral("LabelNbParticipants"), QString(), PanneauCategorie);
    LabelPlaceParticipant = CreerLibelle(QStringLiteral("LabelPlaceParticipant"), QString(), PanneauCategorie);
    // The two value labels are bold so they stand out from their captions.
    for (QLabel *valeur : {LabelNbParticipants, LabelPlaceParticipant}) {
        QFont police = valeur->font();
        police.setBold(true);
        valeur->setFont(police);
    }

    auto *ligneCategorie = new QHBoxLayout;
    ligneCategorie->addWidget(CreerLibelle(QStringLiteral("Label4"), QStringLiteral("Catégorie :"), PanneauCategorie));
    ligneCategorie->addWidget(ComboBoxCategorie, 1);
    auto *boutonsParticipants = new QVBoxLayout;
    for (QPushButton *b :
         {BoutonAjouterParticipant, BoutonSupprimerParticipant, BoutonEditerParticipant, BoutonMonterParticipant,
          BoutonDescendreParticipant, BoutonPlacerParticipant, BoutonImprimer})
        boutonsParticipants->addWidget(b);
    boutonsParticipants->addStretch();
    auto *liste = new QHBoxLayout;
    liste->addWidget(ListViewParticipants, 1);
    liste->addLayout(boutonsParticipants);
    auto *ligneTableau = new QHBoxLayout;
    ligneTableau->addWidget(groupBoxTableau, 1);
    ligneTableau->addWidget(BoutonTableau, 0, Qt::AlignBottom);
    auto *comptes = new QGridLayout;
    comptes->addWidget(
        CreerLibelle(QStringLiteral("Label6"), QStringLiteral("Nombre de participants : "), PanneauCategorie), 0, 0);
    comptes->addWidget(LabelNbParticipants, 0, 1);
    comptes->addWidget(
        CreerLibelle(QStringLiteral("Label7"), QStringLiteral("Place du participant sélectionné :"), PanneauCategorie),
        1, 0);
    comptes->addWidget(LabelPlaceParticipant, 1, 1);
    comptes->setColumnStretch(2, 1);
    auto *panneau = new QVBoxLayout(PanneauCategorie);
    panneau->addLayout(ligneCategorie);
    panneau->addWidget(CreerLibelle(QStringLiteral("Label5"), QStringLiteral("Participants :"), PanneauCategorie));
    panneau->addLayout(liste, 1);
    panneau->addLayout(comptes);
    panneau->addLayout(ligneTableau);
}

QGroupBox *TFicheCompet::CreerGroupeTableau()
{
    QGroupBox *groupBoxTableau =
        CreerGroupe(QStringLiteral("GroupBoxTableau"), QStringLiteral("Type de tableau "), PanneauCategorie);
    auto *groupeRadios = new QButtonGroup(groupBoxTableau);
    groupeRadios->setExclusive(true);
    auto *radios = new QGridLayout(groupBoxTableau);
    // Radios fill columns of three: i % 3 is the row and i / 3 the column, so 18 à 24 (i = 3)
    // starts the second column.
    for (std::size_t i = 0; i < RadiosTableau.size(); ++i) {
        auto *radio = new QRadioButton(QString::fromUtf16(TypesTableau[i].Libelle), groupBoxTableau);
        radio->setObjectName(QString::fromUtf16(TypesTableau[i].Nom));
        groupeRadios->addButton(radio);
        radios->addWidget(radio, int(i % 3), int(i / 3));
        RadiosTableau[i] = radio;
        // toggled also fires for the radio that becomes unchecked. Only the one that becomes
        // checked writes the type, and not while AfficherCategorie shows the stored type.
        ConnecterGestionnaire(radio, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche && !FAffichageCategorie)
                RadioTypeTableauClick();
        });
    }
    TabulationSurLeChoix(groupeRadios);
    // This first check finds no copy yet, so RadioTypeTableauClick changes nothing.
    RadiosTableau[0]->setChecked(true);
    return groupBoxTableau;
}

void TFicheCompet::CreerMenus()
{
    // Adds an action to m, names it and connects it to the command. The action is returned so the
    // caller can keep it or set its tooltip.
    const auto menu = [this](QMenu *m, const QString &nom, const QString &texte, void (TFicheCompet::*commande)()) {
        QAction *action = m->addAction(texte);
        action->setObjectName(nom);
        ConnecterGestionnaire(action, &QAction::triggered, this, commande);
        return action;
    };

    PopupMenuParticipant = new QMenu(this);
    PopupMenuParticipant->setObjectName(QStringLiteral("PopupMenuParticipant"));
    menu(PopupMenuParticipant, QStringLiteral("MenuAjouterParticipant"), QStringLiteral("&Ajouter"),
         &TFicheCompet::BoutonAjouterParticipantClick);
    // These four are kept so MettreAJourBoutons can enable them with their buttons; Ajouter always
    // applies.
    MenuSupprimerParticipant = menu(PopupMenuParticipant, QStringLiteral("MenuSupprimerParticipant"),
                                    QStringLiteral("&Supprimer"), &TFicheCompet::BoutonSupprimerParticipantClick);
    MenuEditerParticipant = menu(PopupMenuParticipant, QStringLiteral("MenuEditerParticipant"),
                                 QStringLiteral("&Editer"), &TFicheCompet::BoutonEditerParticipantClick);
    MenuMonterParticipant = menu(PopupMenuParticipant, QStringLiteral("MenuMonterParticipant"),
                                 QStringLiteral("&Monter"), &TFicheCompet::BoutonMonterParticipantClick);
    MenuDescendreParticipant = menu(PopupMenuParticipant, QStringLiteral("MenuDescendreParticipant"),
                                    QStringLiteral("&Descendre"), &TFicheCompet::BoutonDescendreParticipantClick);
    connect(ListViewParticipants, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // The request's position is in the viewport's coordinates, hence the viewport's mapping.
        PopupMenuParticipant->popup(ListViewParticipants->viewport()->mapToGlobal(position));
    });

    PopupMenuImprimer = new QMenu(this);
    PopupMenuImprimer->setObjectName(QStringLiteral("PopupMenuImprimer"));
    PopupMenuImprimer->setToolTipsVisible(true);
    menu(PopupMenuImprimer, QStringLiteral("MenuImprimerCategorieCourante"),
         QStringLiteral("Participants de la catégorie courante..."), &TFicheCompet::MenuImprimerCategorieCouranteClick)
        ->setToolTip(QStringLiteral("Imprime les participants de la catégorie courante..."));
    menu(PopupMenuImprimer, QStringLiteral("MenuImprimerToutesCategories"),
         QStringLiteral("Participants de toutes les catégories..."), &TFicheCompet::MenuImprimerToutesCategoriesClick)
        ->setToolTip(QStringLiteral("Imprime les participants de toutes les catégories..."));
}

// ---- Showing

void TFicheCompet::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Only showings the application asks for reload the sheet; a restore by the window system
    // keeps the edits.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheCompet::FormShow()
{
    EditIntitule->setFocus();
    if (!FCompet)
        return;
    // The copy is kept across showings while it belongs to the same competition list.
    // AfficherCompet overwrites its categories anyway, so edits left by Annuler do not survive.
    if (!FCopie || FCopie->Compets() != FCompet->Compets())
        FCopie = std::make_unique<TCompet>(FCompet->Compets());
    // The combo goes back to the first category, the header and the copy are loaded, and only then
    // is that category shown.
    RemplirCategories();
    AfficherCompet();
    AfficherCategorie();
}

void TFicheCompet::RemplirCategories()
{
    // Blocked so that the combo's index change shows nothing before AfficherCompet has refreshed
    // the copy.
    const QSignalBlocker bloque(ComboBoxCategorie);
    ComboBoxCategorie->clear();
    for (int i = 0; i < TCompet::NbCategories; ++i)
        ComboBoxCategorie->addItem(TCompet::NomCategorie(i));
    ComboBoxCategorie->setCurrentIndex(0);
}

void TFicheCompet::AfficherCompet()
{
    for (int i = 0; i < TCompet::NbCategories; ++i)
        FCopie->GetCategorie(i)->Copier(*FCompet->GetCategorie(i), FCopie.get());
    EditIntitule->setText(FCompet->Intitule());
    EditDateDebut->SetDate(FCompet->DateDebut());
    EditDateFin->SetDate(FCompet->DateFin());
    CheckOfficielle->setChecked(FCompet->Officielle());
    // textChanged fires only when the text differs, so the OK button is set here for a title equal
    // to the last one.
    EditIntituleChange();
}

void TFicheCompet::EnregistrerCompet(TCompet &compet) const
{
    compet.SetIntitule(EditIntitule->text());
    // The masked edits show their blanks: an empty or impossible date reads as 0.
    compet.SetDateDebut(EditDateDebut->Date());
    compet.SetDateFin(EditDateFin->Date());
    compet.SetOfficielle(CheckOfficielle->isChecked());
}

TCategorieCompet *TFicheCompet::CategorieCourante() const
{
    // Null until the first showing creates the copy.
    return FCopie ? FCopie->GetCategorie(ComboBoxCategorie->currentIndex()) : nullptr;
}

void TFicheCompet::AfficherCategorie()
{
    const TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    // Repainting is off while the rows are rebuilt, and the selection signal of the clear is
    // blocked. The buttons and labels are refreshed once afterwards.
    ListViewParticipants->setUpdatesEnabled(false);
    {
        const QSignalBlocker bloque(ListViewParticipants);
        ListViewParticipants->clear();
    }
    for (int i = 0; i < categorie->NbParticipants(); ++i)
        AjouterItemParticipant(categorie->GetParticipant(i));
    ListViewParticipants->setUpdatesEnabled(true);
    MettreAJourBoutons();
    AfficherNbParticipants();
    AfficherPlace();
    // Only shows the stored type: showing a category never changes its bracket.
    FAffichageCategorie = true;
    // ActiverTypesTableau may move the check to the first enabled radio; with FAffichageCategorie
    // set, that move does not write the type. A stored type outside the radios' range, such as 0,
    // leaves the check where it is. With 15 participants and type 3 stored, only 12 à 20 is
    // enabled and checked.
    ActiverTypesTableau();
    const int type = categorie->TypeTableau();
    if (type >= 1 && type <= int(RadiosTableau.size()))
        Cocher(type);
    FAffichageCategorie = false;
}

void TFicheCompet::EditIntituleChange()
{
    BoutonOk->setEnabled(!EditIntitule->text().isEmpty());
}

// ---- Participant rows

void TFicheCompet::AjouterItemParticipant(TParticipantCompet *participant)
{
    auto *ligne = new QTreeWidgetItem(TextesParticipant(*participant));
    // The row keeps the participant's address, which deletion reads back. Edit, move and place
    // instead take the row index as the participant's index, so the rows must stay in the
    // category's order.
    ligne->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(participant)));
    ligne->setIcon(0, FImageParticipant);
    ligne->setFlags(ligne->flags() | Qt::ItemIsDragEnabled);
    ListViewParticipants->addTopLevelItem(ligne);
}

void TFicheCompet::ModifierItemParticipant(int ligne, const TParticipantCompet *participant)
{
    QTreeWidgetItem *item = ListViewParticipants->topLevelItem(ligne);
    // A row out of range changes nothing.
    if (!item)
        return;
    const QStringList textes = TextesParticipant(*participant);
    for (int c = 0; c < textes.size(); ++c)
        item->setText(c, textes[c]);
}

void TFicheCompet::SupprimerItemParticipant(int ligne)
{
    // takeTopLevelItem gives null for a row out of range, and deleting null does nothing.
    delete ListViewParticipants->takeTopLevelItem(ligne);
    // No row takes the selection of the row deleted.
    ListViewParticipants->clearSelection();
}

void TFicheCompet::DeplacerItemParticipant(int de, int vers)
{
    const int nb = ListViewParticipants->topLevelItemCount();
    // Rows out of range, or a move onto the same row, change nothing.
    if (vers == de || vers < 0 || vers >= nb || de < 0 || de >= nb)
        return;
    QTreeWidgetItem *item = ListViewParticipants->takeTopLevelItem(de);
    ListViewParticipants->insertTopLevelItem(vers, item);
    // The moved row stays current and selected, so pressing Monter again moves the same
    // participant. Moved from 4 to 1, the row ends at index 1 and the place shown becomes 2.
    ListViewParticipants->setCurrentItem(item);
    item->setSelected(true);
    ListViewParticipants->scrollToItem(item);
}

void TFicheCompet::DeplacerParticipant(int de, int vers)
{
    TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    // The category first, then the row, with the same indices, so both orders stay alike.
    categorie->DeplacerParticipant(de, vers);
    DeplacerItemParticipant(de, vers);
}

void TFicheCompet::MettreAJourBoutons()
{
    const int ligne = LigneSelectionnee(ListViewParticipants);
    const bool selection = ligne >= 0;
    const bool monter = selection && ligne > 0;
    // With 5 rows and row 4 selected, Monter is enabled and Descendre is not. With no row selected
    // the row is negative, and every command but Ajouter and Imprimer is off.
    const bool descendre = selection && ligne < ListViewParticipants->topLevelItemCount() - 1;
    BoutonSupprimerParticipant->setEnabled(selection);
    BoutonEditerParticipant->setEnabled(selection);
    BoutonPlacerParticipant->setEnabled(selection);
    MenuSupprimerParticipant->setEnabled(selection);
    MenuEditerParticipant->setEnabled(selection);
    BoutonMonterParticipant->setEnabled(monter);
    MenuMonterParticipant->setEnabled(monter);
    BoutonDescendreParticipant->setEnabled(descendre);
    MenuDescendreParticipant->setEnabled(descendre);
}

void TFicheCompet::AfficherNbParticipants()
{
    const TCategorieCompet *categorie = CategorieCourante();
    LabelNbParticipants->setText(QString::number(categorie ? categorie->NbParticipants() : 0));
}

void TFicheCompet::AfficherPlace()
{
    const int ligne = LigneSelectionnee(ListViewParticipants);
    // The place is the row plus one, and it is blank without a selection.
    LabelPlaceParticipant->setText(ligne >= 0 ? QString::number(ligne + 1) : QString());
}

// ---- Bracket type

void TFicheCompet::Cocher(int type)
{
    // type is 1-based: type 1 checks RadiosTableau[0]. The caller keeps it within the radios'
    // range.
    RadiosTableau[std::size_t(type - 1)]->setChecked(true);
}

void TFicheCompet::ActiverTypesTableau()
{
    const TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    const int n = categorie->NbParticipants();
    int coche = -1;
    int premierActif = -1;
    for (std::size_t i = 0; i < RadiosTableau.size(); ++i) {
        // A radio is enabled when the count is within its bounds: with 11 participants only 9 à 12
        // is, and with 12 both 9 à 12 and 12 à 20 are.
        const bool actif = n >= TypesTableau[i].Min && n <= TypesTableau[i].Max;
        RadiosTableau[i]->setEnabled(actif);
        if (actif && premierActif < 0)
            premierActif = int(i);
        if (RadiosTableau[i]->isChecked())
            coche = int(i);
    }
    // A checked radio that became disabled gives way to the first enabled one. Outside
    // AfficherCategorie this check fires toggled and writes the new type, so adding an eleventh
    // participant with 0 à 10 checked switches the category to type 2. With no radio enabled, as
    // above 64 participants, the check stays.
    if (coche >= 0 && !RadiosTableau[std::size_t(coche)]->isEnabled() && premierActif >= 0)
        Cocher(premierActif + 1);
}

void TFicheCompet::RadioTypeTableauClick()
{
    TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    // The stored type is the checked radio's index plus one.
    for (std::size_t i = 0; i < RadiosTableau.size(); ++i)
        if (RadiosTableau[i]->isChecked()) {
            // The same type keeps the bracket and its results; another one starts afresh.
            categorie->SetTypeTableau(int(i) + 1);
            return;
        }
}

void TFicheCompet::BoutonTableauClick()
{
    TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    // With no bracket yet, the checked type is written first. If the category still has none,
    // nothing opens.
    if (!categorie->Tableau())
        RadioTypeTableauClick();
    TTableauCompet *tableau = categorie->Tableau();
    if (!tableau)
        return;
    // The bracket's header shows the title and dates as typed.
    EnregistrerCompet(*FCopie);
    // Both run on the copy's bracket at each opening, before the window shows it. Its changes
    // reach FCompet only through OK.
    tableau->PlacerPremierTour();
    tableau->PropagerResultats();
    FFicheTableau->SetTableau(tableau);
    FFicheTableau->ShowModal();
}

// ---- Participants

void TFicheCompet::BoutonAjouterParticipantClick()
{
    TCategorieCompet *categorie = CategorieCourante();
    if (!categorie)
        return;
    // The new participant is owned here until it is added. On Annuler it is destroyed on return.
    auto participant = std::make_unique<TParticipantCompet>(categorie);
    FFicheParticipant->SetParticipant(participant.get());
    const int resultat = FFicheParticipant->ShowModal();
    // The dialog's pointer is cleared whatever the result, so it never keeps a participant that
    // may be destroyed.
    FFicheParticipant->SetParticipant(nullptr);
    if (resultat != TFicheModale::ResultatOk)
        return;
    TParticipantCompet *ajoute = participant.get();
    categorie->AjouterParticipant(std::move(participant));
    AjouterItemParticipant(ajoute);
    // The count changed, so the enabled types change too, and perhaps the checked type with them.
    ActiverTypesTableau();
    AfficherNbParticipants();
    MettreAJourBoutons();
}

void TFicheCompet::BoutonSupprimerParticipantClick()
{
    TCategorieCompet *categorie = CategorieCourante();
    const int ligne = LigneSelectionnee(ListViewParticipants);
    if (!categorie || ligne < 0)
        return;
    // Nothing is deleted unless the user answers Yes.
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer le participant ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    const auto *participant = reinterpret_cast<const TParticipantCompet *>(
        ListViewParticipants->topLevelItem(ligne)->data(0, Qt::UserRole).value<quintptr>());
    // The index comes from the participant stored in the row, not from the row number.
    categorie->SupprimerParticipant(categorie->IndiceParticipant(participant));
    SupprimerItemParticipant(ligne);
    // The selection was cleared, so this turns the row commands off.
    MettreAJourBoutons();
    ActiverTypesTableau();
    AfficherNbParticipants();
    AfficherPlace();
}

void TFicheCompet::BoutonEditerParticipantClick()
{
    TCategorieCompet *categorie = CategorieCourante();
    const int ligne = LigneSelectionnee(ListViewParticipants);
    if (!categorie || ligne < 0)
        return;
    // The row index is the participant's index in the category.
    TParticipantCompet *participant = categorie->GetParticipant(ligne);
    FFicheParticipant->SetParticipant(participant);
    const int resultat = FFicheParticipant->ShowModal();
    FFicheParticipant->SetParticipant(nullptr);
    // The row's text is refreshed from the participant only on OK.
    if (resultat == TFicheModale::ResultatOk)
        ModifierItemParticipant(ligne, participant);
}

void TFicheCompet::BoutonMonterParticipantClick()
{
    const int ligne = LigneSelectionnee(ListViewParticipants);
    // The first row cannot move up; the buttons are refreshed anyway.
    if (ligne > 0)
        DeplacerParticipant(ligne, ligne - 1);
    MettreAJourBoutons();
    AfficherPlace();
}

void TFicheCompet::BoutonDescendreParticipantClick()
{
    const int ligne = LigneSelectionnee(ListViewParticipants);
    if (ligne >= 0 && ligne < ListViewParticipants->topLevelItemCount() - 1)
        DeplacerParticipant(ligne, ligne + 1);
    MettreAJourBoutons();
    AfficherPlace();
}

void TFicheCompet::BoutonPlacerParticipantClick()
{
    const TCategorieCompet *categorie = CategorieCourante();
    const int ligne = LigneSelectionnee(ListViewParticipants);
    if (!categorie || ligne < 0)
        return;
    // The place dialog reads and returns a 1-based place. For the third row it shows 3, and an
    // answer of 1 moves the participant from row 2 to row 0.
    FFichePlace->NbParticipants = categorie->NbParticipants();
    FFichePlace->Place = ligne + 1;
    if (FFichePlace->ShowModal() != TFicheModale::ResultatOk)
        return;
    DeplacerParticipant(ligne, FFichePlace->Place - 1);
    MettreAJourBoutons();
    AfficherPlace();
}

// ---- Drag and drop of rows

bool TFicheCompet::PresDuHaut(QPoint position) const
{
    // The header counts as the list's top edge, however high this system's font makes it.
    const int haut = ListViewParticipants->y();
    const int entete = ListViewParticipants->header()->geometry().bottom() + 1;
    // Positions are in the panel's coordinates. With the list at y 60 and the header ending at 23,
    // the band runs from 40 to 60 + max(20, 24) = 84.
    return position.y() >= haut - MargeDefilement && position.y() <= haut + qMax(MargeDefilement, entete);
}

bool TFicheCompet::PresDuBas(QPoint position) const
{
    // Within 20 pixels either side of y() plus the viewport's height: with y 60 and a 200-pixel
    // viewport, from 240 to 280.
    const int bas = ListViewParticipants->y() + ListViewParticipants->viewport()->height();
    return std::abs(bas - position.y()) <= MargeDefilement;
}

bool TFicheCompet::ListViewParticipantsDragOver(const QObject *source, QPoint position)
{
    // Only this list's own rows are accepted; any other drag is refused.
    if (source != ListViewParticipants)
        return false;
    FPositionDrag = position;
    if (PresDuHaut(position) || PresDuBas(position)) {
        // A running timer is not restarted, so mouse moves do not reset its rhythm.
        if (!TimerDrag->isActive())
            TimerDrag->start();
    } else {
        TimerDrag->stop();
    }
    return true;
}

void TFicheCompet::ListViewParticipantsDragLeave()
{
    // A drag that leaves the list, or ends elsewhere, no longer scrolls it.
    TimerDrag->stop();
}

void TFicheCompet::TimerDragTimer()
{
    QScrollBar *barre = ListViewParticipants->verticalScrollBar();
    // The top band is tested first, and each tick scrolls one single step. The repaint refreshes
    // the drop indicator.
    if (PresDuHaut(FPositionDrag))
        barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (PresDuBas(FPositionDrag))
        barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ListViewParticipants->viewport()->update();
}

void TFicheCompet::ListViewParticipantsDragDrop(const QObject *source, QTreeWidgetItem *cible)
{
    TimerDrag->stop();
    ListViewParticipants->viewport()->update();
    // With single selection, the selected row is the one being dragged.
    const int de = LigneSelectionnee(ListViewParticipants);
    // A drop below the last row, on the header or from elsewhere moves nothing, but the timer is
    // still stopped and the list refreshed.
    if (source == ListViewParticipants && cible && de >= 0)
        DeplacerParticipant(de, ListViewParticipants->indexOfTopLevelItem(cible));
    MettreAJourBoutons();
    AfficherPlace();
}

// ---- OK and printing

void TFicheCompet::BoutonOkClick()
{
    if (!FCompet || !FCopie || EditIntitule->text().isEmpty())
        return;
    const TCompets *compets = FCompet->Compets();
    const int propre = compets ? compets->IndiceCompet(FCompet) : -1;
    const int trouve = compets ? compets->IndiceCompetParIntitule(EditIntitule->text()) : -1;
    // The title may match only the competition itself. Editing the one at index 2 and keeping its
    // title finds 2 and passes; if another competition at index 5 has that title, the error shows.
    // Without a competition list, no check is made.
    if (trouve >= 0 && trouve != propre) {
        AfficherMessage(QStringLiteral("La compétition \"%1\" existe déjà !").arg(EditIntitule->text()),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // The header fields first, then every category is copied back into FCompet, with FCompet as
    // the target competition.
    EnregistrerCompet(*FCompet);
    for (int i = 0; i < TCompet::NbCategories; ++i)
        FCompet->GetCategorie(i)->Copier(*FCopie->GetCategorie(i), FCompet);
    done(ResultatOk);
}

void TFicheCompet::BoutonImprimerClick()
{
    // The print menu opens below the button's bottom-left corner.
    PopupMenuImprimer->popup(BoutonImprimer->mapToGlobal(BoutonImprimer->rect().bottomLeft()));
}

void TFicheCompet::ImprimerParticipants(bool toutes)
{
    if (!FCopie)
        return;
    // The names as the sheet shows them, confirmed or not.
    EnregistrerCompet(*FCopie);
    FFicheImpression->SetCompet(FCopie.get());
    // Either every category or the one shown in the combo.
    FFicheImpression->SetCategorie(toutes ? TFicheImpressionCompet::ToutesCategories
                                          : ComboBoxCategorie->currentIndex());
    FFicheImpression->ShowModal();
}
