#pragma once
// The password prompt shown when a protected season file is opened.

#include "widgets/FicheModale.h"

class QLineEdit;
class QPushButton;

class TFicheProtection : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheProtection(QWidget *parent = nullptr);

    QString GetMotDePasse() const;
    // 1 for OK, 2 for Cancel.
    int ShowModal();

private:
    QLineEdit *EditMotPasse;
    QPushButton *BoutonOk;
    QPushButton *BoutonAnnuler;
};

// Has the document ask for passwords through a new prompt for each request.
void InstallerDemandeMotDePasseQt();
