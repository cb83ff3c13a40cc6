#include "components/Memo.h"

#include "records/Codec1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

const QString FinDeLigne = QStringLiteral("\r\n");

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
    return texte;
}

void TMemo::SetTexte(const QString &texte)
{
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
