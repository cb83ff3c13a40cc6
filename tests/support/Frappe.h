#pragma once
// Typing into a control key by key, and pasting into it, as the user does.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

// The keys of characters beyond ASCII carry only their text.
inline void Frapper(QWidget *champ, const QString &texte)
{
    if (!champ) {
        ADD_FAILURE() << "no control to type " << texte.toStdString() << " into";
        return;
    }
    for (QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(champ, char(c.unicode()));
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &relache);
    }
}

// A key pressed on the control that has the focus, as the user presses it. With no control
// focused (a dialog closed too early), the test fails here and goes on: Qt's own helper would
// abort the whole test program.
inline void FrapperAuFocus(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no control has the focus to take "
                      << QKeySequence(modificateurs | touche).toString().toStdString();
        return;
    }
    QTest::keyClick(focus, touche, modificateurs);
}

// Puts `texte` on the clipboard and pastes it with the field's own context menu, opened as a
// right click opens it.
inline void CollerParLeMenu(QLineEdit *champ, const QString &texte)
{
    QApplication::clipboard()->setText(texte);
    const QPoint point = champ->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, point, champ->mapToGlobal(point));
    QApplication::sendEvent(champ, &clic);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The entry of the menu as the field names it, in whatever language Qt speaks.
    const QString nomColler = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction *coller = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == nomColler)
            coller = action;
    ASSERT_NE(coller, nullptr);
    ASSERT_TRUE(coller->isEnabled());
    coller->trigger();
    menu->close();
}
