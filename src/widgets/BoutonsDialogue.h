#pragma once
// The two buttons that end a dialog: "&Ok", the default button, closes it with 1 and "&Annuler"
// with 2, side by side at the right of their row.

#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

struct TBoutonsOkAnnuler {
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
    QHBoxLayout *Ligne = nullptr; // for the dialog's layout
};

TBoutonsOkAnnuler CreerBoutonsOkAnnuler(QDialog *dialogue);
// The same pair when "&Ok" runs the dialog's own handler, which closes the dialog itself once
// the values are right.
TBoutonsOkAnnuler CreerBoutonsOkAnnuler(QDialog *dialogue, std::function<void()> boutonOkClick);
