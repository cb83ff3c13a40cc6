#pragma once
// The typing rule of amount and code fields, shared by the club manager and the converter.

#include <QChar>
#include <QString>

class QKeyEvent;

// Whether a character typed into a field holding `texte`, whose selection or caret starts at
// `debutSelection`, is let through: the digits, backspace, one "." in the whole text (whatever is
// selected), and, when `moinsAdmis`, a "-" typed at the very start of a text that does not
// already begin with one. Everything else is refused, control characters included.
bool CaractereMonetaireAdmis(QChar caractere, const QString &texte, int debutSelection, bool moinsAdmis = true);

// What an amount field does with a key: hand it to the edit, leave it to the dialog (Enter and
// Escape, for its default and cancel buttons; Tab, Ctrl+Tab and their Shift for the next field or
// tab page), or swallow it.
enum class TReactionTouche { Transmettre, Laisser, Refuser };
TReactionTouche ReactionToucheMonetaire(const QKeyEvent &evenement, const QString &texte, int debutSelection,
                                        bool moinsAdmis);
