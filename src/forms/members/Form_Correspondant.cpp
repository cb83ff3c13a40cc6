/*
 * The contact sheet, a modal dialog with a "Général" tab and a "Divers" tab, plus print, OK and
 * cancel buttons. The caller sets the contact with SetCorrespondant before showing the sheet. Each
 * showing by the application centres the sheet, returns to the first tab, refills the specialities
 * from the contact's season and loads the contact's fields. OK requires a name that no other
 * contact in the owner's list already uses, then copies every control into the contact and closes
 * with ResultatOk. Print copies the controls into a temporary contact of the same season, and the
 * mail and web buttons open what is typed through hidden link labels.
 */
#include "forms/members/Form_Correspondant.h"

#include "common/Utilitaires.h"
#include "components/EditMasque.h"
#include "components/Memo.h"
#include "document/Correspondants.h"
#include "document/Exercice.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"
#include "widgets/URLLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Returns the same control once it is named, so creation and naming fit in a single expression.
template <class T> T *Nomme(T *controle, const QString &nom)
{
    controle->setObjectName(nom);
    return controle;
}

// A narrow "..." button whose width is the text's advance plus 16 pixels of margin.
QPushButton *BoutonPoints(const QString &nom, const QString &bulle, QWidget *parent)
{
    auto *bouton = Nomme(new QPushButton(QStringLiteral("..."), parent), nom);
    bouton->setToolTip(bulle);
    bouton->setFixedWidth(bouton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return bouton;
}

// A label before its control in a grid row; the label's mnemonic-free text leads to the control.
void Ligne(QGridLayout *grille, int ligne, const QString &texte, QWidget *controle, QWidget *bouton = nullptr)
{
    // The label shares its control's parent, so it lives on the same tab page.
    auto *label = new QLabel(texte, controle->parentWidget());
    label->setBuddy(controle);
    // Multi-line memos get their label aligned to the top of the row.
    grille->addWidget(label, ligne, 0, controle->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
    // With a button, the control takes column 1 and the button column 2. Without one, the control
    // spans both columns, so its right edge lines up with the buttons.
    if (bouton) {
        grille->addWidget(controle, ligne, 1);
        grille->addWidget(bouton, ligne, 2);
    } else {
        grille->addWidget(controle, ligne, 1, 1, 2);
    }
}

} // namespace

TFicheCorrespondant::TFicheCorrespondant(TFenetre<TFicheImpressionCorrespondant> impression, QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheCorrespondant"), QStringLiteral("Fiche correspondant")),
      FImpression(impression)
{
    PageControl = Nomme(new QTabWidget(this), QStringLiteral("PageControl"));
    PageControl->addTab(CreerPageGeneral(), QStringLiteral("Général"));
    PageControl->addTab(CreerPageDivers(), QStringLiteral("Divers"));

    BoutonImprimer = Nomme(new QPushButton(QStringLiteral("&Imprimer"), this), QStringLiteral("BoutonImprimer"));
    BoutonImprimer->setToolTip(QStringLiteral("Imprimer les données du correspondant..."));
    BoutonImprimer->setAutoDefault(false);
    connect(BoutonImprimer, &QPushButton::clicked, this, &TFicheCorrespondant::BoutonImprimerClick);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;
    // Print goes at the front of the button row, to the left of OK and cancel.
    boutons.Ligne->insertWidget(0, BoutonImprimer);

    auto *fiche = new QVBoxLayout(this);
    fiche->addWidget(PageControl);
    fiche->addLayout(boutons.Ligne);

    // This can only run after both pages are built, since the pointers listed here are set by
    // CreerPageGeneral and CreerPageDivers.
    OrdreTabulation({EditNom, EditAdresse, EditCodePostal, EditVille, EditTel1, EditTel2, EditFax, EditEMail,
                     BoutonEnvoyerEMail, EditSiteWeb, BoutonOuvrirSiteWeb, ComboBoxSpecialite, BoutonImprimer, BoutonOk,
                     BoutonAnnuler});
    // The size is fixed and at least 420 wide: a hint of 380×300 becomes 420×300, while one of
    // 450×300 is kept.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

QWidget *TFicheCorrespondant::CreerPageGeneral()
{
    PageGeneral = Nomme(new QWidget, QStringLiteral("PageGeneral"));
    EditNom = CreerEdit(QStringLiteral("EditNom"), PageGeneral);
    // OK is enabled or disabled as the name is typed.
    connect(EditNom, &QLineEdit::textChanged, this, &TFicheCorrespondant::EditNomChange);
    EditAdresse = Nomme(new TMemo(PageGeneral), QStringLiteral("EditAdresse"));
    EditAdresse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The height holds three lines of text plus 12 pixels of frame.
    EditAdresse->setFixedHeight(EditAdresse->fontMetrics().lineSpacing() * 3 + 12);
    EditCodePostal = Nomme(new TEditMasque(MasqueCodePostal, PageGeneral), QStringLiteral("EditCodePostal"));
    EditVille = CreerEdit(QStringLiteral("EditVille"), PageGeneral);
    EditTel1 = Nomme(new TEditMasque(MasqueTelephone, PageGeneral), QStringLiteral("EditTel1"));
    EditTel2 = Nomme(new TEditMasque(MasqueTelephone, PageGeneral), QStringLiteral("EditTel2"));
    EditFax = Nomme(new TEditMasque(MasqueTelephone, PageGeneral), QStringLiteral("EditFax"));
    EditEMail = CreerEdit(QStringLiteral("EditEMail"), PageGeneral);
    BoutonEnvoyerEMail = BoutonPoints(QStringLiteral("BoutonEnvoyerEMail"),
                                      QStringLiteral("Envoie un mail à l'adresse ci-contre..."), PageGeneral);
    connect(BoutonEnvoyerEMail, &QPushButton::clicked, this, &TFicheCorrespondant::BoutonEnvoyerEMailClick);
    EditSiteWeb = CreerEdit(QStringLiteral("EditSiteWeb"), PageGeneral);
    BoutonOuvrirSiteWeb = BoutonPoints(QStringLiteral("BoutonOuvrirSiteWeb"),
                                       QStringLiteral("Ouvre le site Web ci-contre..."), PageGeneral);
    connect(BoutonOuvrirSiteWeb, &QPushButton::clicked, this, &TFicheCorrespondant::BoutonOuvrirSiteWebClick);
    // The two links only open the addresses; they are never shown.
    URLMail = Nomme(new TURLLabel(TURLKind::Mail, PageGeneral), QStringLiteral("URLMail"));
    URLMail->hide();
    URLSiteWeb = Nomme(new TURLLabel(TURLKind::Web, PageGeneral), QStringLiteral("URLSiteWeb"));
    URLSiteWeb->hide();
    ComboBoxSpecialite = Nomme(new QComboBox(PageGeneral), QStringLiteral("ComboBoxSpecialite"));
    // The speciality can only be chosen from the season's list, not typed.
    ComboBoxSpecialite->setEditable(false);

    auto *grille = new QGridLayout(PageGeneral);
    Ligne(grille, 0, QStringLiteral("Nom :"), EditNom);
    Ligne(grille, 1, QStringLiteral("Adresse :"), EditAdresse);
    Ligne(grille, 2, QStringLiteral("Code postal :"), EditCodePostal);
    Ligne(grille, 3, QStringLiteral("Ville :"), EditVille);
    Ligne(grille, 4, QStringLiteral("Tél. 1 :"), EditTel1);
    Ligne(grille, 5, QStringLiteral("Tél. 2 :"), EditTel2);
    Ligne(grille, 6, QStringLiteral("Fax. :"), EditFax);
    Ligne(grille, 7, QStringLiteral("e-mail :"), EditEMail, BoutonEnvoyerEMail);
    Ligne(grille, 8, QStringLiteral("Site Web :"), EditSiteWeb, BoutonOuvrirSiteWeb);
    Ligne(grille, 9, QStringLiteral("Spécialité :"), ComboBoxSpecialite);
    grille->setColumnStretch(1, 1);
    // The empty row 10 takes the extra height, so rows 0 to 9 stay packed at the top.
    grille->setRowStretch(10, 1);
    return PageGeneral;
}

QWidget *TFicheCorrespondant::CreerPageDivers()
{
    PageDivers = Nomme(new QWidget, QStringLiteral("PageDivers"));
    auto *label = new QLabel(QStringLiteral("Informations complémentaires :"), PageDivers);
    EditInformationsComplementaires = Nomme(new TMemo(PageDivers), QStringLiteral("EditInformationsComplementaires"));
    EditInformationsComplementaires->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label->setBuddy(EditInformationsComplementaires);
    auto *page = new QVBoxLayout(PageDivers);
    page->addWidget(label);
    // Stretch factor 1 lets the memo take all the page's spare height.
    page->addWidget(EditInformationsComplementaires, 1);
    return PageDivers;
}

void TFicheCorrespondant::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // A sheet restored by the system after a minimise is no new showing.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheCorrespondant::FormShow()
{
    CentrerSurEcran();
    PageControl->setCurrentWidget(PageGeneral);
    EditNom->setFocus();
    // The fields are loaded last, after the tab and the focus are reset.
    AfficherCorrespondant();
}

void TFicheCorrespondant::AfficherCorrespondant()
{
    // The list is refilled first, even without a contact, so it never keeps the specialities of a
    // previously shown season.
    RemplirSpecialites();
    // With no contact set, the other controls keep whatever they last showed.
    if (!FCorrespondant)
        return;
    EditNom->setText(FCorrespondant->Nom());
    EditAdresse->SetTexte(FCorrespondant->Adresse());
    EditCodePostal->SetEntier(FCorrespondant->CodePostal());
    EditVille->setText(FCorrespondant->Ville());
    EditTel1->SetTexte(FCorrespondant->Tel1());
    EditTel2->SetTexte(FCorrespondant->Tel2());
    EditFax->SetTexte(FCorrespondant->Fax());
    EditEMail->setText(FCorrespondant->EMail());
    EditSiteWeb->setText(FCorrespondant->SiteWeb());
    EditInformationsComplementaires->SetTexte(FCorrespondant->InformationsComplementaires());
    // The speciality is found as the user would name it, whatever the case of its letters; one
    // that the season no longer lists leaves the combo box without a selection.
    ComboBoxSpecialite->setCurrentIndex(
        FCorrespondant->Specialite().isEmpty()
            ? -1
            : ComboBoxSpecialite->findText(FCorrespondant->Specialite(), Qt::MatchFixedString));
    // OK's state then matches the loaded name.
    EditNomChange();
}

void TFicheCorrespondant::RemplirSpecialites()
{
    ComboBoxSpecialite->clear();
    // The chain runs from the contact to its owning list to the season, and any missing link
    // leaves the combo box empty.
    const TCorrespondants *liste = FCorrespondant ? FCorrespondant->Correspondants() : nullptr;
    if (const TExercice *exercice = liste ? liste->Exercice() : nullptr)
        for (int i = 0; i < exercice->NbSpecialites(); ++i)
            ComboBoxSpecialite->addItem(exercice->GetSpecialite(i));
    // No speciality is preselected; AfficherCorrespondant selects the contact's own.
    ComboBoxSpecialite->setCurrentIndex(-1);
}

void TFicheCorrespondant::EnregistrerCorrespondant(TCorrespondant &correspondant) const
{
    correspondant.SetNom(EditNom->text());
    correspondant.SetAdresse(EditAdresse->Texte());
    // A postcode not wholly typed leaves the stored one as it was.
    if (const std::optional<int> code = EditCodePostal->Entier())
        correspondant.SetCodePostal(*code);
    correspondant.SetVille(EditVille->text());
    correspondant.SetTel1(EditTel1->Texte());
    correspondant.SetTel2(EditTel2->Texte());
    correspondant.SetFax(EditFax->Texte());
    correspondant.SetEMail(EditEMail->text());
    correspondant.SetSiteWeb(EditSiteWeb->text());
    correspondant.SetInformationsComplementaires(EditInformationsComplementaires->Texte());
    // With no selection, an empty speciality is stored.
    correspondant.SetSpecialite(ComboBoxSpecialite->currentIndex() >= 0 ? ComboBoxSpecialite->currentText()
                                                                        : QString());
}

void TFicheCorrespondant::EditNomChange()
{
    // OK is usable only while the name is not empty.
    BoutonOk->setEnabled(!EditNom->text().isEmpty());
}

void TFicheCorrespondant::BoutonOkClick()
{
    // The empty name is checked again here, besides through the disabled button.
    if (!FCorrespondant || EditNom->text().isEmpty())
        return;
    const TCorrespondants *liste = FCorrespondant->Correspondants();
    // i is the contact's own index, or -1 while it is new and not in the list yet; j is the index
    // of a contact with the typed name. Editing contact 3 without renaming it gives j = i = 3 and
    // is accepted. A new contact named like contact 5 gives i = -1 and j = 5, and is refused.
    const int i = liste ? liste->IndiceCorrespondant(FCorrespondant) : -1;
    const int j = liste ? liste->IndiceCorrespondantParNom(EditNom->text()) : -1;
    if (j >= 0 && j != i) {
        AfficherMessage(QStringLiteral("Le correspondant \"") + EditNom->text() + QStringLiteral("\" existe déjà !"),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // Only here is the contact changed; the returns above leave it untouched.
    EnregistrerCorrespondant(*FCorrespondant);
    done(ResultatOk);
}

void TFicheCorrespondant::BoutonEnvoyerEMailClick()
{
    // The label gets the text as currently typed at each click, not the stored address.
    URLMail->setText(EditEMail->text());
    URLMail->Open();
}

void TFicheCorrespondant::BoutonOuvrirSiteWebClick()
{
    URLSiteWeb->setText(EditSiteWeb->text());
    URLSiteWeb->Open();
}

void TFicheCorrespondant::BoutonImprimerClick()
{
    if (!FCorrespondant)
        return;
    // What is being typed is printed, on a contact of the same season that no list holds.
    TCorrespondant provisoire(FCorrespondant->Correspondants());
    EnregistrerCorrespondant(provisoire);
    FImpression->SetCorrespondant(&provisoire);
    // The guard clears the print sheet's pointer however the function is left, so that sheet never
    // keeps the address of this local once it is gone.
    const auto oubli = qScopeGuard([this] { FImpression->SetCorrespondant(nullptr); });
    FImpression->ShowModal();
}
