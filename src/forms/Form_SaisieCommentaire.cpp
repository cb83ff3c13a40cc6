/*
 * Shows a small modal dialog for the comment printed at the head of the participants' document.
 * Each time the dialog is opened, the field is loaded from CommentaireParticipants. Ok writes the
 * field back through SetCommentaireParticipants and accepts the dialog. Annuler rejects the dialog
 * and writes nothing, so the stored comment stays as it was.
 */
#include "forms/Form_SaisieCommentaire.h"

#include "competition/ImpressionParticipants.h"

#include <QHBoxLayout>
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
    BoutonOk = new QPushButton(QStringLiteral("&Ok"), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    // As the default button, Ok is pressed by Enter typed in the field.
    BoutonOk->setDefault(true);
    BoutonAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    connect(BoutonOk, &QPushButton::clicked, this, &TFicheSaisieCommentaire::BoutonOkClick);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonOk);
    boutons->addWidget(BoutonAnnuler);
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(libelle);
    disposition->addWidget(EditCommentaire);
    disposition->addLayout(boutons);
    // The width is fixed at 360 and the height is taken from what the layout asks for.
    resize(360, sizeHint().height());
}

QString TFicheSaisieCommentaire::GetCommentaire()
{
    return CommentaireParticipants();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are skipped so that text already typed is not replaced by the stored comment.
void TFicheSaisieCommentaire::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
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
    // The comment is stored before accept(), so a caller that checks the result finds the new
    // value already in place.
    SetCommentaireParticipants(EditCommentaire->text());
    accept();
}
