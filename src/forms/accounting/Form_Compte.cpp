/*
 * Provides a modal sheet for one account: its number, title, notes and its entry lines. The caller
 * sets the account with SetCompte, then calls ShowModal. Each show clones the account's lines into
 * a working copy CopieCompte, and every line command acts only on that copy and on list rows that
 * point into it. Ok refuses a number already used by another charge or product account and asks
 * again before renaming an account with automatic entries. It then writes the fields, and replaces
 * the account's lines with clones of the copy only if the copy was touched. Cancel leaves the
 * account unchanged.
 */
#include "forms/accounting/Form_Compte.h"

#include "accounting/Comptabilite.h"
#include "accounting/Compte.h"
#include "accounting/RapportsComptables.h"
#include "common/Utilitaires.h"
#include "components/Memo.h"
#include "forms/accounting/Form_Ecriture.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "input/EditMonetaire.h"
#include "platform/qt/ProgrammesExternes.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"
#include "widgets/Saisie1252.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Confirmation = QStringLiteral("Confirmation");
const QString Continuer = QStringLiteral("Etes vous sûr de vouloir continuer ?");

// Returns true only when the user answers Yes to the confirmation box.
bool Confirmer(const QString &texte)
{
    return AfficherMessage(texte, Confirmation, Mb::Confirmation) == Mb::IdYes;
}

QIcon ImageEcriture()
{
    return QIcon(ImageAppli(QStringLiteral("compta")).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// This text is shared with the accounting page. The action opens the middle sentence; for example,
// "En le renommant" gives "En le renommant, ces lignes seront inaccessibles par les objets qui ont
// fait ces enregistrements."
QString AvertissementCompteAutomatique(const QString &action)
{
    return Phrases(
        {QStringLiteral(
             "ATTENTION ! Ce compte contient des lignes d'écriture créées par des enregistrements automatiques !"),
         action + QStringLiteral(", ces lignes seront inaccessibles par les objets qui ont fait ces enregistrements."),
         Continuer});
}

// The entry sheet and the report dialog come from the caller and are reused for every line and
// every report.
TFicheCompte::TFicheCompte(TFenetre<TFicheEcriture> ficheEcriture, TFenetre<TFicheImpressionCompta> ficheImpression,
                           QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheCompte"), QStringLiteral("Fiche Compte")), FicheEcriture(ficheEcriture),
      FicheImpressionCompta(ficheImpression), FImageEcriture(ImageEcriture())
{
    Banniere = new QLabel(this);
    Banniere->setObjectName(QStringLiteral("Banniere"));
    Banniere->setPixmap(ImageAppli(QStringLiteral("compta")).scaled(48, 48, Qt::KeepAspectRatio));
    EditNumero = new TEditMonetaire(this);
    EditNumero->setObjectName(QStringLiteral("EditNumero"));
    // The number is a text of the file: what is pasted is held to what the file can hold.
    RefuserHors1252(EditNumero);
    // Each change to the number re-checks whether Ok may be pressed.
    connect(EditNumero, &QLineEdit::textChanged, this, &TFicheCompte::EditNumeroChange);
    EditIntitule = CreerEdit(QStringLiteral("EditIntitule"), this);
    EditInfos = new TMemo(this);
    EditInfos->setObjectName(QStringLiteral("EditInfos"));
    EditInfos->setFixedHeight(60);

    PanneauEcritures = new QWidget(this);
    PanneauEcritures->setObjectName(QStringLiteral("PanneauEcritures"));
    ListViewEcritures = CreerListeColonnes(
        QStringLiteral("ListViewEcritures"),
        {QStringLiteral("Libellé"), QStringLiteral("Date"), QStringLiteral("N° chèque"), QStringLiteral("Montant")},
        {150, 70, 100, 70}, 3, PanneauEcritures, {{}, {DateVersTexte(EncoderDate(2000, 12, 28))}});
    connect(ListViewEcritures, &QTreeWidget::itemSelectionChanged, this, &TFicheCompte::ListViewEcrituresChange);
    connect(ListViewEcritures, &QTreeWidget::itemDoubleClicked, this, &TFicheCompte::BoutonEditerClick);
    // Keys in the list lead to the same edit and delete commands as the buttons.
    SurTouchesListe(
        ListViewEcritures, [this] { BoutonEditerClick(); }, [this] { BoutonSupprimerClick(); });
    BoutonAjouter = CreerBouton(QStringLiteral("BoutonAjouter"), QStringLiteral("&Ajouter"),
                                QStringLiteral("Ajout d'une ligne décriture"), PanneauEcritures);
    BoutonSupprimer = CreerBouton(QStringLiteral("BoutonSupprimer"), QStringLiteral("&Supprimer"),
                                  QStringLiteral("Suppression d'une ligne d'écriture"), PanneauEcritures);
    BoutonEditer = CreerBouton(QStringLiteral("BoutonEditer"), QStringLiteral("&Editer"),
                               QStringLiteral("Edition d'une ligne d'écriture"), PanneauEcritures);
    BoutonToutSupprimer = CreerBouton(QStringLiteral("BoutonToutSupprimer"), QStringLiteral("&Tout Suppr."),
                                      QStringLiteral("Suppression de toutes les lignes d'écriture"), PanneauEcritures);
    BoutonMouvements = CreerBouton(QStringLiteral("BoutonMouvements"), QStringLiteral("&Mouvements"),
                                   QStringLiteral("Affiche les mouvements du compte"), PanneauEcritures);
    connect(BoutonAjouter, &QPushButton::clicked, this, &TFicheCompte::BoutonAjouterClick);
    connect(BoutonSupprimer, &QPushButton::clicked, this, &TFicheCompte::BoutonSupprimerClick);
    connect(BoutonEditer, &QPushButton::clicked, this, &TFicheCompte::BoutonEditerClick);
    connect(BoutonToutSupprimer, &QPushButton::clicked, this, &TFicheCompte::BoutonToutSupprimerClick);
    connect(BoutonMouvements, &QPushButton::clicked, this, &TFicheCompte::BoutonMouvementsClick);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The menu entries call the same slots as the buttons, and ListViewEcrituresChange enables or
    // disables the menu entries together with the buttons.
    MenuAjouter = PopupMenu->addAction(QStringLiteral("&Ajouter"), this, &TFicheCompte::BoutonAjouterClick);
    MenuAjouter->setObjectName(QStringLiteral("MenuAjouter"));
    MenuSupprimer = PopupMenu->addAction(QStringLiteral("&Supprimer"), this, &TFicheCompte::BoutonSupprimerClick);
    MenuSupprimer->setObjectName(QStringLiteral("MenuSupprimer"));
    MenuEditer = PopupMenu->addAction(QStringLiteral("&Editer"), this, &TFicheCompte::BoutonEditerClick);
    MenuEditer->setObjectName(QStringLiteral("MenuEditer"));
    ListViewEcritures->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListViewEcritures, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { PopupMenu->popup(ListViewEcritures->viewport()->mapToGlobal(point)); });

    EditTotalCompte = new QLineEdit(this);
    EditTotalCompte->setObjectName(QStringLiteral("EditTotalCompte"));
    FaireAffichageTotal(EditTotalCompte);
    BoutonCalculette = CreerBouton(QStringLiteral("BoutonCalculette"), QStringLiteral("&Calculette"), {}, this);
    BoutonValutorbex = CreerBouton(QStringLiteral("BoutonValutorbex"), QStringLiteral("Convertisseur &Euro"), {}, this);
    connect(BoutonCalculette, &QPushButton::clicked, this, &TFicheCompte::BoutonCalculetteClick);
    connect(BoutonValutorbex, &QPushButton::clicked, this, &TFicheCompte::BoutonValutorbexClick);
    // Ok runs BoutonOkClick, which closes the sheet only when its checks pass.
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;

    auto *champs = new QGridLayout;
    champs->addWidget(CreerLibelle(QStringLiteral("Label1"), QStringLiteral("N° article :"), this), 0, 0);
    champs->addWidget(EditNumero, 0, 1);
    champs->addWidget(CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Intitulé :"), this), 1, 0);
    champs->addWidget(EditIntitule, 1, 1);
    champs->addWidget(CreerLibelle(QStringLiteral("Label3"), QStringLiteral("Infos :"), this), 2, 0, Qt::AlignTop);
    champs->addWidget(EditInfos, 2, 1);
    champs->setColumnStretch(1, 1);
    auto *haut = new QHBoxLayout;
    haut->addWidget(Banniere, 0, Qt::AlignTop);
    haut->addLayout(champs, 1);

    auto *boutonsLignes = new QVBoxLayout;
    for (QPushButton *b : {BoutonAjouter, BoutonSupprimer, BoutonEditer, BoutonToutSupprimer, BoutonMouvements})
        boutonsLignes->addWidget(b);
    boutonsLignes->addStretch();
    auto *panneau = new QGridLayout(PanneauEcritures);
    panneau->setContentsMargins(0, 0, 0, 0);
    panneau->addWidget(CreerLibelle(QStringLiteral("Label4"), QStringLiteral("Ecritures :"), PanneauEcritures), 0, 0);
    panneau->addWidget(ListViewEcritures, 1, 0);
    panneau->addLayout(boutonsLignes, 1, 1);

    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(CreerLibelle(QStringLiteral("Label5"), QStringLiteral("Total : "), this));
    total->addWidget(EditTotalCompte);
    auto *bas = new QHBoxLayout;
    bas->addWidget(BoutonCalculette);
    bas->addWidget(BoutonValutorbex);
    bas->addLayout(boutons.Ligne, 1);

    auto *fiche = new QVBoxLayout(this);
    fiche->addLayout(haut);
    fiche->addWidget(PanneauEcritures, 1);
    fiche->addLayout(total);
    fiche->addLayout(bas);

    // The tab order runs from the account fields, to the list and its buttons, to the tools, and
    // ends with Ok and Annuler.
    setTabOrder(EditNumero, EditIntitule);
    setTabOrder(EditIntitule, EditInfos);
    setTabOrder(EditInfos, ListViewEcritures);
    setTabOrder(ListViewEcritures, BoutonAjouter);
    setTabOrder(BoutonAjouter, BoutonSupprimer);
    setTabOrder(BoutonSupprimer, BoutonEditer);
    setTabOrder(BoutonEditer, BoutonToutSupprimer);
    setTabOrder(BoutonToutSupprimer, BoutonMouvements);
    setTabOrder(BoutonMouvements, BoutonCalculette);
    setTabOrder(BoutonCalculette, BoutonValutorbex);
    setTabOrder(BoutonValutorbex, BoutonOk);
    setTabOrder(BoutonOk, BoutonAnnuler);
    // expandedTo keeps the larger value in each dimension. For example, a hint of 500 by 450 gives
    // a fixed size of 560 by 450.
    setFixedSize(sizeHint().expandedTo(QSize(560, 420)));
}

TFicheCompte::~TFicheCompte() = default;

void TFicheCompte::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheCompte::FormShow()
{
    EditNumero->setFocus();
    // Without an account nothing is loaded, and the fields keep what they showed before.
    if (!Compte)
        return;
    // The copy lives beside the account's own accounting, so that the reports find it there.
    if (!CopieCompte || CopieCompte->Comptabilite() != Compte->Comptabilite())
        CopieCompte = std::make_unique<TCompte>(Compte->Comptabilite());
    AfficherCompte();
    ListViewEcrituresChange();
}

void TFicheCompte::AfficherCompte()
{
    EditNumero->setText(Compte->Numero());
    EditIntitule->setText(Compte->Intitule());
    EditInfos->SetTexte(Compte->Infos());
    // Lines left in the copy from an earlier show are dropped before the account's lines are
    // cloned in.
    CopieCompte->LibererEcritures();
    // The clones start unchanged, so that only the user's edits count as touching the lines.
    for (int i = 0; i < Compte->NbEcritures(); ++i) {
        // Each clone is made with the copy as its account, so the entry sheet and the reports see
        // it as a line of the copy.
        std::unique_ptr<TLigneEcriture> copie = Compte->GetEcriture(i)->Cloner(CopieCompte.get());
        copie->SetModified(false);
        CopieCompte->AjouterEcriture(std::move(copie));
    }
    // The copy itself is also marked unchanged, so that IsModified in EnregistrerCompte reflects
    // only edits made after loading.
    CopieCompte->SetModified(false);
    // Sets Ok's state for the number just loaded.
    EditNumeroChange();
    RemplirEcritures();
    AfficherTotal();
}

// The three fields are always written. The lines are replaced only when the copy is marked
// modified, so an untouched sheet leaves the account's lines exactly as they were.
void TFicheCompte::EnregistrerCompte()
{
    Compte->SetNumero(EditNumero->text());
    Compte->SetIntitule(EditIntitule->text());
    Compte->SetInfos(EditInfos->Texte());
    if (!CopieCompte->IsModified())
        return;
    // The account's lines are dropped and rebuilt as clones owned by the account. The copy keeps
    // its own lines, which the next show clears.
    Compte->LibererEcritures();
    for (int i = 0; i < CopieCompte->NbEcritures(); ++i)
        Compte->AjouterEcriture(CopieCompte->GetEcriture(i)->Cloner(Compte));
}

// ---- Rows

void TFicheCompte::RemplirEcritures()
{
    ListViewEcritures->setUpdatesEnabled(false);
    ListViewEcritures->clear();
    for (int i = 0; i < CopieCompte->NbEcritures(); ++i)
        EcrireItemEcriture(NouvelItemEcriture(CopieCompte->GetEcriture(i)));
    ListViewEcritures->setUpdatesEnabled(true);
    // The total once for all the rows: it adds up every line.
    AfficherTotal();
    ListViewEcrituresChange();
}

// Appends a row that points at the line but has no text yet. Each caller fills the text.
QTreeWidgetItem *TFicheCompte::NouvelItemEcriture(TLigneEcriture *ligne)
{
    auto *item = new QTreeWidgetItem(ListViewEcritures);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(ligne)));
    item->setIcon(0, FImageEcriture);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A single added row also updates the total, unlike RemplirEcritures, which shows it once after
// all the rows.
void TFicheCompte::AjouterItemEcriture(TLigneEcriture *ligne)
{
    MettreAJourItemEcriture(NouvelItemEcriture(ligne));
}

void TFicheCompte::MettreAJourItemEcriture(QTreeWidgetItem *item)
{
    EcrireItemEcriture(item);
    AfficherTotal();
}

void TFicheCompte::EcrireItemEcriture(QTreeWidgetItem *item)
{
    const auto *ligne = reinterpret_cast<const TLigneEcriture *>(item->data(0, Qt::UserRole).value<quintptr>());
    item->setText(0, ligne->Libelle());
    // A date of 0 is shown as "?". A cheque number is shown only for lines paid by cheque and is
    // blank otherwise.
    item->setText(1, ligne->Date() != 0 ? DateVersTexte(ligne->Date()) : QStringLiteral("?"));
    item->setText(2, ligne->TypePaiement() == TypePaiement::Cheque ? ligne->NumeroCheque() : QString());
    item->setText(3, ReelVersTexte(ligne->Montant()));
}

// The line is already gone from the copy, so the total computed here no longer counts it.
void TFicheCompte::SupprimerItemEcriture(int index)
{
    SupprimerLigne(ListViewEcritures, index);
    ListViewEcrituresChange();
    AfficherTotal();
}

void TFicheCompte::AfficherTotal()
{
    // Before any account has been loaded there is no copy, and the total reads 0.
    EditTotalCompte->setText(ReelVersTexte(CopieCompte ? CopieCompte->Total() : 0));
}

TLigneEcriture *TFicheCompte::LigneSelectionneeEcriture() const
{
    // A negative index means no selection, and the result is then null.
    const int index = LigneSelectionnee(ListViewEcritures);
    if (index < 0)
        return nullptr;
    return reinterpret_cast<TLigneEcriture *>(
        ListViewEcritures->topLevelItem(index)->data(0, Qt::UserRole).value<quintptr>());
}

void TFicheCompte::ListViewEcrituresChange()
{
    const bool selection = LigneSelectionnee(ListViewEcritures) >= 0;
    BoutonSupprimer->setEnabled(selection);
    BoutonEditer->setEnabled(selection);
    MenuSupprimer->setEnabled(selection);
    MenuEditer->setEnabled(selection);
}

// An empty number disables Ok; for example, clearing the field greys out Ok until something is
// typed.
void TFicheCompte::EditNumeroChange()
{
    BoutonOk->setEnabled(!EditNumero->text().isEmpty());
}

// ---- Line commands, all on the working copy

void TFicheCompte::BoutonAjouterClick()
{
    if (!CopieCompte)
        return;
    // The new line is created against the copy but is not added to it yet. If the entry sheet is
    // cancelled, the unique_ptr destroys it on return.
    auto ligne = std::make_unique<TLigneEcriture>(CopieCompte.get());
    FicheEcriture->SetLigne(ligne.get());
    FicheEcriture->SetMontantImpose(false);
    if (FicheEcriture->ShowModal() != TFicheModale::ResultatOk)
        return;
    // The pointer is kept before ownership moves into the copy, because the row needs it.
    TLigneEcriture *ajoutee = ligne.get();
    CopieCompte->AjouterEcriture(std::move(ligne));
    AjouterItemEcriture(ajoutee);
}

void TFicheCompte::BoutonEditerClick()
{
    TLigneEcriture *ligne = LigneSelectionneeEcriture();
    if (!ligne)
        return;
    // The entry sheet edits the copy's line in place, so the account itself is only affected when
    // Ok is pressed.
    FicheEcriture->SetLigne(ligne);
    FicheEcriture->SetMontantImpose(false);
    if (FicheEcriture->ShowModal() == TFicheModale::ResultatOk)
        MettreAJourItemEcriture(ListViewEcritures->topLevelItem(LigneSelectionnee(ListViewEcritures)));
}

void TFicheCompte::BoutonSupprimerClick()
{
    TLigneEcriture *ligne = LigneSelectionneeEcriture();
    if (!ligne)
        return;
    if (!Confirmer(QStringLiteral("Etes vous sûr de vouloir supprimer l'écriture ?")))
        return;
    // Lines made by automatic entries need a second confirmation.
    if (ligne->Automatique() &&
        !Confirmer(Phrases(
            {QStringLiteral("ATTENTION ! Cette ligne d'écriture a été créée par un enregistrement automatique !"),
             QStringLiteral("En la supprimant, elle sera inaccessible par l'objet qui a fait cet enregistrement."),
             Continuer})))
        return;
    // The row is noted before the line is removed from the copy, and the line is found in the copy
    // by its pointer.
    const int index = LigneSelectionnee(ListViewEcritures);
    CopieCompte->SupprimerEcriture(CopieCompte->IndiceEcriture(ligne));
    SupprimerItemEcriture(index);
}

void TFicheCompte::BoutonToutSupprimerClick()
{
    if (!CopieCompte)
        return;
    if (!Confirmer(QStringLiteral("Etes vous sûr de vouloir supprimer toutes les écritures ?")))
        return;
    if (CopieCompte->ContientEcrituresAutomatiques() &&
        !Confirmer(Phrases(
            {QStringLiteral("ATTENTION ! Certaines écritures ont été créées par des enregistrements automatiques !"),
             QStringLiteral("En les supprimant, elles seront inaccessibles par les objets qui ont fait ces "
                            "enregistrements."),
             Continuer})))
        return;
    // The rows point at the lines just freed, so the list is cleared right after.
    CopieCompte->LibererEcritures();
    // An emptied copy still counts as touched, so that Ok empties the account too.
    CopieCompte->SetModified(true);
    ListViewEcritures->clear();
    ListViewEcrituresChange();
    AfficherTotal();
}

// ---- Report and programs

void TFicheCompte::BoutonMouvementsClick()
{
    if (!CopieCompte)
        return;
    // The report shows the number as typed. Only the copy is renamed; the account itself is not.
    CopieCompte->SetNumero(EditNumero->text());
    TEditionMouvements edition;
    edition.Mode = 3;
    edition.Compte = CopieCompte.get();
    // The copy shares the account's accounting (see FormShow), so the report works against the
    // same accounts.
    FicheImpressionCompta->SetComptabilite(CopieCompte->Comptabilite());
    FicheImpressionCompta->SetTypeEdition(TFicheImpressionCompta::EditionMouvements);
    FicheImpressionCompta->SetEditionMouvements(edition);
    FicheImpressionCompta->ShowModal();
}

void TFicheCompte::BoutonCalculetteClick()
{
    AfficherCalculatrice();
}

void TFicheCompte::BoutonValutorbexClick()
{
    AfficherConvertisseur();
}

// ---- Confirmation

void TFicheCompte::BoutonOkClick()
{
    // Ok does nothing when no account has been loaded.
    if (!Compte || !CopieCompte)
        return;
    const QString numero = EditNumero->text();
    const TComptabilite *compta = Compte->Comptabilite();
    // Both lists are searched, because a number must be unique across charges and products. A
    // match counts as a clash unless it is this account's own index. For example, renaming charge
    // account 606 to 607 when 607 is a product account is refused.
    const int charge = compta->IndiceCompteChargeParNumero(numero);
    const int produit = compta->IndiceCompteProduitParNumero(numero);
    if ((charge >= 0 && charge != compta->IndiceCompteCharge(Compte)) ||
        (produit >= 0 && produit != compta->IndiceCompteProduit(Compte))) {
        AfficherMessage(QStringLiteral("Le compte \"%1\" existe déjà !").arg(numero), QStringLiteral("Erreur"),
                        Mb::Erreur);
        return;
    }
    // The second confirmation is asked only when the number really changes and the account holds
    // automatic entries.
    if (numero != Compte->Numero() && Compte->ContientEcrituresAutomatiques() &&
        !Confirmer(AvertissementCompteAutomatique(QStringLiteral("En le renommant"))))
        return;
    EnregistrerCompte();
    // The sheet closes with ResultatOk, which is the value that the accounting page's Ajouter and
    // Editer test for.
    done(ResultatOk);
}
