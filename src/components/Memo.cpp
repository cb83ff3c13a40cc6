#include "components/Memo.h"

#include "records/Codec1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

const QString FinDeLigne = QStringLiteral("\r\n");

// The text with every line end, CR LF, LF or a lone CR, as one LF.
QString LignesNormalisees(QString texte)
{
    texte.replace(FinDeLigne, QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    return texte;
}

bool Saisissable(const QString &texte)
{
    for (QChar c : texte)
        if (!Codec1252::PeutEncoder(c))
            return false;
    return true;
}

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString TMemo::Texte() const
{
    // The raw text, not the plain one, which would turn non-breaking spaces into blanks.
    QString texte = document()->toRawText();
    texte.replace(QChar::ParagraphSeparator, FinDeLigne);
    texte.replace(QChar::LineSeparator, FinDeLigne);
    // A record's text with other line ends than CR LF (a file written by another program) comes
    // back as it was given until the user changes it, so that the record is not changed by it.
    if (LignesNormalisees(texte) == LignesNormalisees(FTexteDonne))
        return FTexteDonne;
    return texte;
}

void TMemo::SetTexte(const QString &texte)
{
    FTexteDonne = texte;
    QString lignes = texte;
    lignes.replace(FinDeLigne, QStringLiteral("\n"));
    setPlainText(lignes);
}

void TMemo::keyPressEvent(QKeyEvent *evenement)
{
    if (!Saisissable(evenement->text())) {
        evenement->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void TMemo::inputMethodEvent(QInputMethodEvent *evenement)
{
    if (!Saisissable(evenement->commitString())) {
        evenement->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(evenement);
}

bool TMemo::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() && Saisissable(source->text());
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    // A paste or a drop is refused whole, as in the one-line fields.
    if (!canInsertFromMimeData(source))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}
