/*
 * A dialog that edits a participant's name, first name and club. OK stays disabled while the name
 * is empty. Before the fields are written back, OK rejects a name and first name pair already used
 * by another participant of the same category.
 */
#include "forms/competitions/Form_Participant.h"

#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheParticipant::TFicheParticipant(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheParticipant"), QStringLiteral("Participant"))
{
    EditNom = CreerEdit(QStringLiteral("EditNom"), this);
    EditPrenom = CreerEdit(QStringLiteral("EditPrenom"), this);
    EditClub = CreerEdit(QStringLiteral("EditClub"), this);
    connect(EditNom, &QLineEdit::textChanged, this, &TFicheParticipant::EditChange);
    connect(EditPrenom, &QLineEdit::textChanged, this, &TFicheParticipant::EditChange);
    // OK checks the name first.
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;

    auto *champs = new QFormLayout;
    champs->addRow(QStringLiteral("Nom :"), EditNom);
    champs->addRow(QStringLiteral("Prénom :"), EditPrenom);
    champs->addRow(QStringLiteral("Club :"), EditClub);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(champs);
    disposition->addLayout(boutons.Ligne);
    resize(QSize(261, 118).expandedTo(sizeHint()));
}

void TFicheParticipant::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Only a show requested by the program reloads the fields; a show event sent by the window
    // system keeps what was typed.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheParticipant::FormShow()
{
    EditNom->setFocus();
    AfficherParticipant();
    // Run after loading, as setText leaves textChanged unsent when the text is unchanged.
    EditChange();
}

void TFicheParticipant::AfficherParticipant()
{
    // Without a participant every field is emptied.
    EditNom->setText(FParticipant ? FParticipant->Nom() : QString());
    EditPrenom->setText(FParticipant ? FParticipant->Prenom() : QString());
    EditClub->setText(FParticipant ? FParticipant->Club() : QString());
}

void TFicheParticipant::EnregistrerParticipant()
{
    FParticipant->SetNom(EditNom->text());
    FParticipant->SetPrenom(EditPrenom->text());
    FParticipant->SetClub(EditClub->text());
}

void TFicheParticipant::EditChange()
{
    BoutonOk->setEnabled(!EditNom->text().isEmpty());
}

void TFicheParticipant::BoutonOkClick()
{
    if (!FParticipant || EditNom->text().isEmpty())
        return;
    const TCategorieCompet *categorie = FParticipant->CategorieCompet();
    // The participant's own position lets an unchanged name pass: editing the participant at index
    // 2 finds itself at 2 and is accepted, while a match at 4 is an error. Without a category both
    // are -1 and nothing is checked.
    const int propre = categorie ? categorie->IndiceParticipant(FParticipant) : -1;
    const int trouve = categorie ? categorie->IndiceParticipantParNomPrenom(EditNom->text(), EditPrenom->text()) : -1;
    if (trouve >= 0 && trouve != propre) {
        AfficherMessage(
            QStringLiteral("Le participant \"%1 %2\" existe déjà !").arg(EditNom->text(), EditPrenom->text()),
            QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // The participant is changed only after the duplicate check, and the dialog closes with OK
    // only after that.
    EnregistrerParticipant();
    done(ResultatOk);
}
