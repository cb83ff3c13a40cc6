#include "input/EditMonetaire.h"

#include "common/SaisieMonetaire.h"
#include "common/Utilitaires.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace {

// "0.00", as an amount of nothing shows, or any other text of zeros and a point.
bool QueSonZero(const QString &texte)
{
    return texte.contains(u'0') &&
           std::all_of(texte.begin(), texte.end(), [](QChar c) { return c == u'0' || c == u'.'; });
}

} // namespace

TEditMonetaire::TEditMonetaire(QWidget *parent, bool moinsAdmis) : QLineEdit(parent), FMoinsAdmis(moinsAdmis)
{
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
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    switch (ReactionToucheMonetaire(*evenement, text(), debut, FMoinsAdmis)) {
    case TReactionTouche::Transmettre:
        if (evenement->matches(QKeySequence::Paste))
            Coller();
        else
            QLineEdit::keyPressEvent(evenement);
        break;
    case TReactionTouche::TaperPoint: {
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, evenement->modifiers(), QStringLiteral("."));
        QLineEdit::keyPressEvent(&point);
        break;
    }
    case TReactionTouche::Laisser:
        evenement->ignore(); // the dialog's default and cancel buttons get it
        break;
    case TReactionTouche::Refuser:
        evenement->accept();
        break;
    }
}

QVariant TEditMonetaire::inputMethodQuery(Qt::InputMethodQuery requete) const
{
    // Every character comes through the key filter, none through an input method: a line edit
    // tells input methods it takes their text whatever its WA_InputMethodEnabled says.
    if (requete == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(requete);
}

void TEditMonetaire::contextMenuEvent(QContextMenuEvent *evenement)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // The edit's own entry, as it names it in the language Qt speaks, its shortcut after a tab.
    const QString coller = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == coller) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { Coller(); });
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evenement->globalPos());
}

void TEditMonetaire::mouseReleaseEvent(QMouseEvent *evenement)
{
    // A middle click pastes the desktop's selection as the menu pastes the clipboard.
    if (evenement->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            Coller(QClipboard::Selection);
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::LeftButton && QueSonZero(text()))
        selectAll();
}

void TEditMonetaire::Coller(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    insert(TexteMonetaireColle(QApplication::clipboard()->text(mode)));
}
