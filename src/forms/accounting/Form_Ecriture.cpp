/*
 * Edits one entry line in a modal sheet. Each show requested by the program copies the line into
 * the fields. Ok checks that no other line of the same account has the label, writes the fields
 * back into the line and closes with ResultatOk. For an automatic line the label and amount are
 * read-only and are never written back. When MontantImpose is set, the amount field shows
 * ValeurMontant instead of the line's own amount.
 */
#include "forms/accounting/Form_Ecriture.h"

#include "accounting/Compte.h"
#include "common/Utilitaires.h"
#include "components/EditDate.h"
#include "input/EditMonetaire.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Champs.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"
#include "widgets/RadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheEcriture::TFicheEcriture(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheEcriture"), QStringLiteral("Ecriture"))
{
    Banniere = new QLabel(this);
    Banniere->setObjectName(QStringLiteral("Banniere"));
    Banniere->setPixmap(ImageAppli(QStringLiteral("compta")).scaled(48, 48, Qt::KeepAspectRatio));
    EditLibelle = CreerEdit(QStringLiteral("EditLibelle"), this);
    connect(EditLibelle, &QLineEdit::textChanged, this, &TFicheEcriture::EditLibelleChange);
    EditDate = new TEditDate(this);
    EditDate->setObjectName(QStringLiteral("EditDate"));
    GroupTypePaiement =
        new TRadioGroup(QStringLiteral("Type de paiement "),
                        {QStringLiteral("Chèque"), QStringLiteral("Espèces"), QStringLiteral("Virement")}, 1, this);
    GroupTypePaiement->setObjectName(QStringLiteral("GroupTypePaiement"));
    // Each radio button is connected on its own, so a click on any of them updates whether the
    // cheque number can be typed.
    for (int i = 0; i < GroupTypePaiement->NbItems(); ++i)
        connect(GroupTypePaiement->Item(i), &QRadioButton::clicked, this, &TFicheEcriture::GroupTypePaiementClick);
    EditNumeroCheque = CreerEdit(QStringLiteral("EditNumeroCheque"), this);
    EditMontant = new TEditMonetaire(this);
    EditMontant->setObjectName(QStringLiteral("EditMontant"));
    // Ok runs BoutonOkClick, which calls done itself only after the label check and the save pass.
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;

    auto *grille = new QGridLayout;
    grille->addWidget(CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Libellé :"), this), 0, 0);
    grille->addWidget(EditLibelle, 0, 1);
    grille->addWidget(CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Date :"), this), 1, 0);
    grille->addWidget(EditDate, 1, 1);
    grille->addWidget(GroupTypePaiement, 2, 0, 1, 2);
    grille->addWidget(CreerLibelle(QStringLiteral("Label3"), QStringLiteral("N° chèque :"), this), 3, 0);
    grille->addWidget(EditNumeroCheque, 3, 1);
    grille->addWidget(CreerLibelle(QStringLiteral("Label4"), QStringLiteral("Montant :"), this), 4, 0);
    grille->addWidget(EditMontant, 4, 1);
    grille->setColumnStretch(1, 1);
    auto *haut = new QHBoxLayout;
    haut->addWidget(Banniere, 0, Qt::AlignTop);
    haut->addLayout(grille, 1);
    auto *fiche = new QVBoxLayout(this);
    fiche->addLayout(haut);
    fiche->addLayout(boutons.Ligne);

    setTabOrder(EditLibelle, EditDate);
    setTabOrder(EditDate, GroupTypePaiement);
    setTabOrder(GroupTypePaiement, EditNumeroCheque);
    setTabOrder(EditNumeroCheque, EditMontant);
    setTabOrder(EditMontant, BoutonOk);
    setTabOrder(BoutonOk, BoutonAnnuler);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TFicheEcriture::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show the program requests reloads the fields, so text being typed is not
    // lost.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheEcriture::FormShow()
{
    EditLibelle->setFocus();
    // Without a line, the fields keep what they last showed.
    if (Ligne)
        AfficherEcriture();
}

void TFicheEcriture::AfficherEcriture()
{
    EditLibelle->setText(Ligne->Libelle());
    EditDate->SetDate(Ligne->Date());
    GroupTypePaiement->SetItemIndex(Ligne->TypePaiement());
    // Setting the index from code does not emit clicked, so the cheque field's state is updated by
    // hand.
    GroupTypePaiementClick();
    EditNumeroCheque->setText(Ligne->NumeroCheque());
    // With MontantImpose the caller's value is shown. For a line that is not automatic, that value
    // becomes the line's amount if Ok is pressed without changing it.
    EditMontant->setText(ReelVersTexte(MontantImpose ? ValeurMontant : Ligne->Montant()));
    const bool automatique = Ligne->Automatique();
    SetLectureSeule(EditLibelle, automatique);
    SetLectureSeule(EditMontant, automatique);
    setWindowTitle(automatique ? QStringLiteral("%1 (%2)").arg(QStringLiteral("Ecriture"),
                                                               QStringLiteral("Enregistrement automatique"))
                               : QStringLiteral("Ecriture"));
    // Sets Ok's state from the label just loaded.
    EditLibelleChange();
}

void TFicheEcriture::EditLibelleChange()
{
    BoutonOk->setEnabled(!EditLibelle->text().isEmpty());
}

void TFicheEcriture::GroupTypePaiementClick()
{
    ActiverEdit(EditNumeroCheque, GroupTypePaiement->ItemIndex() == TypePaiement::Cheque);
}

void TFicheEcriture::BoutonOkClick()
{
    if (!Ligne)
        return;
    const QString libelle = EditLibelle->text();
    // Example: lines "A" at index 0 and "B" at index 1. Editing B and typing "A" finds 0, which is
    // not B's own index, so the save is refused.
    const int trouve = Ligne->Compte()->IndiceEcritureParLibelle(libelle);
    if (trouve >= 0 && trouve != Ligne->Compte()->IndiceEcriture(Ligne)) {
        AfficherMessage(QStringLiteral("La ligne d'écriture \"%1\" existe déjà !").arg(libelle),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    if (EnregistrerEcriture())
        done(ResultatOk);
}

bool TFicheEcriture::EnregistrerEcriture()
{
    // The amount is converted first, so that a refused amount leaves the line as it was.
    const bool automatique = Ligne->Automatique();
    double montant = 0;
    if (!automatique) {
        try {
            // Leading and trailing spaces are dropped before the conversion.
            montant = TexteVersReel(EditMontant->text().trimmed());
        } catch (const EConvertError &e) {
            AfficherMessage(e.Message(), QStringLiteral("Erreur"), Mb::Erreur);
            EditMontant->setFocus();
            return false;
        }
    }
    if (!automatique)
        Ligne->SetLibelle(EditLibelle->text());
    Ligne->SetDate(EditDate->Date());
    // An index below 0, when no button is checked, is stored as 0.
    Ligne->SetTypePaiement(qMax(0, GroupTypePaiement->ItemIndex()));
    // The cheque number is stored even when its field is disabled for the other payment types.
    Ligne->SetNumeroCheque(EditNumeroCheque->text());
    if (!automatique)
        Ligne->SetMontant(montant);
    return true;
}
