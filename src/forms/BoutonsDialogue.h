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
