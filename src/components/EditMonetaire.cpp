#include "components/EditMonetaire.h"

#include "common/SaisieMonetaire.h"

#include <QKeyEvent>

namespace {

// The character a key types, control characters included (Ctrl+C is 3, backspace 8); a null
// character for the keys that type none: moves, Delete, function keys.
QChar CaractereTape(const QKeyEvent *evenement)
{
    const int touche = evenement->key();
    const bool controle = evenement->modifiers().testFlag(Qt::ControlModifier)
                          && !evenement->modifiers().testFlag(Qt::AltModifier);
    if (touche == Qt::Key_Backspace)
        return QChar(controle ? 0x7F : 0x08);
    if (controle && touche >= Qt::Key_A && touche <= Qt::Key_Z)
        return QChar(touche - Qt::Key_A + 1);
    if (touche == Qt::Key_Delete || evenement->text().isEmpty())
        return QChar();
    return evenement->text().front();
}

} // namespace

TEditMonetaire::TEditMonetaire(QWidget *parent) : QLineEdit(parent)
{
    // Every character comes through the key filter, none through an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TEditMonetaire::keyPressEvent(QKeyEvent *evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Not typed into the field; the dialog's default and cancel buttons still get them.
        evenement->ignore();
        return;
    default:
        break;
    }
    const QChar caractere = CaractereTape(evenement);
    if (caractere.isNull()) {
        QLineEdit::keyPressEvent(evenement);
        return;
    }
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    if (CaractereMonetaireAdmis(caractere, text(), debut))
        QLineEdit::keyPressEvent(evenement);
    else
        evenement->accept();
}
