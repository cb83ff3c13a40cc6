#include "common/SaisieMonetaire.h"

#include <QKeyEvent>
#include <QRegularExpression>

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
    if (c == u'.' || c == u',')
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
    if (caractere.isNull())
        return TReactionTouche::Transmettre;
    if (!CaractereMonetaireAdmis(caractere, texte, debutSelection, moinsAdmis))
        return TReactionTouche::Refuser;
    return caractere == u',' ? TReactionTouche::TaperPoint : TReactionTouche::Transmettre;
}

QString TexteMonetaireColle(const QString &texte)
{
    // The integer part either in groups of three digits, separated by a blank of one of the three
    // kinds, or all its digits in a row.
    static const QRegularExpression nombre(
        QStringLiteral("^\\s*(-?)(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+|\\d*)(?:[,.](\\d*))?\\s*$"));
    const QRegularExpressionMatch lu = nombre.match(texte);
    if (!lu.hasMatch() || lu.capturedLength(2) + lu.capturedLength(3) == 0)
        return texte;
    QString resultat = lu.captured(1);
    for (QChar c : lu.capturedView(2))
        if (c.isDigit())
            resultat += c;
    if (lu.capturedStart(3) >= 0)
        resultat += u'.' + lu.captured(3);
    return resultat;
}
