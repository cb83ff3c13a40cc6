#pragma once
// The typing rule of amount and code fields, shared by the club manager and the converter.

#include <QChar>
#include <QString>

class QKeyEvent;

// Whether a character typed into a field holding `texte`, whose selection or caret starts at
// `debutSelection`, is let through: the digits, backspace, one "." in the whole text (whatever is
// selected), and, when `moinsAdmis`, a "-" typed at the very start of a text that does not
// already begin with one. A "," is the decimal point as a French keyboard types it, under the
// same rule as ".". Everything else is refused, control characters included.
bool CaractereMonetaireAdmis(QChar caractere, const QString &texte, int debutSelection, bool moinsAdmis = true);

// What an amount field does with a key: hand it to the edit, type the decimal point in place of
// the comma typed, leave it to the dialog (Enter and Escape, for its default and cancel buttons;
// Tab, Ctrl+Tab and their Shift for the next field or tab page), or swallow it.
enum class TReactionTouche { Transmettre, TaperPoint, Laisser, Refuser };
TReactionTouche ReactionToucheMonetaire(const QKeyEvent &evenement, const QString &texte, int debutSelection,
                                        bool moinsAdmis);

// The text that a paste puts into an amount field: a number written as French texts write it
// ("1 250,00", "-12,5": blanks, no-break or narrow no-break spaces between groups of three digits,
// a comma for the point), the blanks around it dropped, becomes the number as the field types
// it ("1250.00", "-12.5"); any other text is pasted as it is, and read as the field reads it.
QString TexteMonetaireColle(const QString &texte);
