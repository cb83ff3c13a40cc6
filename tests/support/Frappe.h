#pragma once
// Typing into a control key by key, as the user does.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

// The keys of characters beyond ASCII carry only their text.
inline void Frapper(QWidget *champ, const QString &texte)
{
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
