/*
 * Asks for a participant's new place. The caller sets NbParticipants and Place, and each showing
 * puts Place in the edit. Every change to the text enables OK only for a value from 1 to
 * NbParticipants. OK writes the typed value back to Place and closes with ResultatOk, so the only
 * value it ever stores lies in that range.
 */
#include "forms/competitions/Form_PlaceParticipant.h"

#include "common/Utilitaires.h"
#include "widgets/BoutonsDialogue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

TFichePlaceParticipant::TFichePlaceParticipant(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FichePlaceParticipant"), QStringLiteral("Place du participant"))
{
    auto *label1 = new QLabel(QStringLiteral("Nouvelle place :"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    EditPlace = new QLineEdit(this);
    EditPlace->setObjectName(QStringLiteral("EditPlace"));
    // Digits only, typed or pasted.
    EditPlace->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPlace));
    label1->setBuddy(EditPlace);
    connect(EditPlace, &QLineEdit::textChanged, this, &TFichePlaceParticipant::EditPlaceChange);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;

    auto *ligne = new QHBoxLayout;
    ligne->addWidget(label1);
    ligne->addWidget(EditPlace, 1);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(ligne);
    disposition->addLayout(boutons.Ligne);
    resize(QSize(203, 76).expandedTo(sizeHint()));
}

void TFichePlaceParticipant::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Only a showing asked for by the program reloads Place; a spontaneous one, such as the window
    // restored by the system, keeps what the user had typed.
    if (!evenement->spontaneous())
        FormShow();
}

void TFichePlaceParticipant::FormShow()
{
    EditPlace->setFocus();
    // setText emits textChanged only when the text differs, so the explicit call below still
    // updates OK when the same place is shown again.
    EditPlace->setText(QString::number(Place));
    EditPlaceChange();
}

int TFichePlaceParticipant::PlaceSaisie() const
{
    // A text that is not a number, too large included, counts as 0.
    return TexteVersEntier(EditPlace->text()).value_or(0);
}

void TFichePlaceParticipant::EditPlaceChange()
{
    const int valeur = PlaceSaisie();
    // With NbParticipants 8, "3" enables OK while "9", "0" and an empty edit (0) disable it; with
    // NbParticipants left at 0 no value enables it.
    BoutonOk->setEnabled(valeur >= 1 && valeur <= NbParticipants);
}

void TFichePlaceParticipant::BoutonOkClick()
{
    const int valeur = PlaceSaisie();
    // The same test as EditPlaceChange, because BoutonOkClick is public and can run without the
    // button being enabled.
    if (valeur < 1 || valeur > NbParticipants)
        return;
    Place = valeur;
    done(ResultatOk);
}
