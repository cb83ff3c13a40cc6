/*
 * Shows an integer with 0 as empty text and reads it back through TexteVersEntier. Each key press
 * is judged by ReactionToucheMonetaire, then passed to the edit, left for the dialog, or
 * swallowed.
 */
#include "shared/EditMonetaire.h"

#include "common/SaisieMonetaire.h"
#include "common/Utilitaires.h"

#include <QKeyEvent>

TEditMonetaire::TEditMonetaire(QWidget *parent, bool moinsAdmis) : QLineEdit(parent), FMoinsAdmis(moinsAdmis)
{
    // Every character comes through the key filter, none through an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TEditMonetaire::SetEntier(int valeur)
{
    setText(valeur == 0 ? QString() : QString::number(valeur));
}

std::optional<int> TEditMonetaire::Entier() const
{
    if (text().isEmpty())
        return 0;
    return TexteVersEntier(text());
}

void TEditMonetaire::keyPressEvent(QKeyEvent *evenement)
{
    // A selection is replaced by what is typed, so the key acts at the selection's start rather
    // than at the cursor.
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    switch (ReactionToucheMonetaire(*evenement, text(), debut, FMoinsAdmis)) {
    case TReactionTouche::Transmettre:
        QLineEdit::keyPressEvent(evenement);
        break;
    case TReactionTouche::Laisser:
        evenement->ignore(); // the dialog's default and cancel buttons get it
        break;
    case TReactionTouche::Refuser:
        evenement->accept();
        break;
    }
}
