#include "common/SaisieMonetaire.h"

#include <QKeyEvent>

namespace {

// The character a key types, control characters included (Ctrl+C is 3, backspace 8); a null
// character for the keys that type none: moves, Delete, function keys.
QChar CaractereTape(const QKeyEvent &evenement)
{
    const int touche = evenement.key();
    const bool controle =
        evenement.modifiers().testFlag(Qt::ControlModifier) && !evenement.modifiers().testFlag(Qt::AltModifier);
    if (touche == Qt::Key_Backspace)
        return QChar(controle ? 0x7F : 0x08);
    if (controle && touche >= Qt::Key_A && touche <= Qt::Key_Z)
        return QChar(touche - Qt::Key_A + 1);
    if (touche == Qt::Key_Delete || evenement.text().isEmpty())
        return QChar();
    return evenement.text().front();
}

} // namespace

bool CaractereMonetaireAdmis(QChar caractere, const QString &texte, int debutSelection, bool moinsAdmis)
{
    const char16_t c = caractere.unicode();
    if (c >= u'0' && c <= u'9')
        return true;
    if (c == u'\b')
        return true;
    if (c == u'.')
        return !texte.contains(u'.');
    if (c == u'-' && moinsAdmis)
        return !texte.startsWith(u'-') && debutSelection == 0;
    return false;
}

TReactionTouche ReactionToucheMonetaire(const QKeyEvent &evenement, const QString &texte, int debutSelection,
                                        bool moinsAdmis)
{
    switch (evenement.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    // Tab and Ctrl+Tab go on to the next field or the next tab page.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TReactionTouche::Laisser;
    default:
        break;
    }
    const QChar caractere = CaractereTape(evenement);
    if (caractere.isNull() || CaractereMonetaireAdmis(caractere, texte, debutSelection, moinsAdmis))
        return TReactionTouche::Transmettre;
    return TReactionTouche::Refuser;
}
