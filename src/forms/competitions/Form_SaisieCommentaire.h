#pragma once
// The comment printed at the head of the participant list, typed by the user and kept in the
// user's settings from one run of the program to the next.

#include "widgets/FicheModale.h"

class QLineEdit;
class QPushButton;

class TFicheSaisieCommentaire : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheSaisieCommentaire(QWidget *parent = nullptr);

    // The stored comment, "Liste des participants" while none is stored.
    static QString GetCommentaire();

    // 1 when the comment was confirmed (and stored), 2 when cancelled.
    void BoutonOkClick();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();

    QLineEdit *EditCommentaire = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
