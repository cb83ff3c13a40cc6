#pragma once
// The two buttons that end a dialog: "&Ok", the default button, closes it with 1 and "&Annuler"
// with 2, side by side at the right of their row.

class QDialog;
class QHBoxLayout;
class QPushButton;

struct TBoutonsOkAnnuler {
    QPushButton *BoutonOk;
    QPushButton *BoutonAnnuler;
    QHBoxLayout *Ligne; // for the dialog's layout
};

TBoutonsOkAnnuler CreerBoutonsOkAnnuler(QDialog *dialogue);

// Shows the dialog modally: 1 for OK, 2 for Cancel, which Escape and the close box give too.
int MontrerModal(QDialog &dialogue);
