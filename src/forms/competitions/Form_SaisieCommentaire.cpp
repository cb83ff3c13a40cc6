/*
 * Edits the comment for the participant list's heading. Each showing loads the stored comment into
 * the edit. Only OK stores the edited text, through SetCommentaireParticipants, before accepting.
 */
#include "forms/competitions/Form_SaisieCommentaire.h"

#include "competition/ImpressionParticipants.h"
#include "widgets/BoutonsDialogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheSaisieCommentaire::TFicheSaisieCommentaire(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheSaisieCommentaire"), QStringLiteral("Saisie d'un commentaire..."))
{
    auto *libelle = new QLabel(QStringLiteral("Commentaire qui apparaîtra  en en-tête du document :"), this);
    EditCommentaire = new QLineEdit(this);
    EditCommentaire->setObjectName(QStringLiteral("EditCommentaire"));
    libelle->setBuddy(EditCommentaire);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(libelle);
    disposition->addWidget(EditCommentaire);
    disposition->addLayout(boutons.Ligne);
    resize(360, sizeHint().height());
}

QString TFicheSaisieCommentaire::GetCommentaire()
{
    // Holds no copy of its own: the value is read through CommentaireParticipants on each call.
    return CommentaireParticipants();
}

void TFicheSaisieCommentaire::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Each showing asked for by the program reloads the stored comment, so text typed in an
    // earlier showing that did not end with OK is not kept.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheSaisieCommentaire::FormShow()
{
    EditCommentaire->setText(GetCommentaire());
    EditCommentaire->setFocus();
}

void TFicheSaisieCommentaire::BoutonOkClick()
{
    SetCommentaireParticipants(EditCommentaire->text());
    accept();
}
