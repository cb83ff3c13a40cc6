#pragma once
// The password prompt shown when a protected season file is opened.

#include "widgets/FicheModale.h"

#include <QString>
#include <optional>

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
    QLineEdit *EditMotPasse = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};

// The password prompt of the program, a new one for each request; installed as the document's
// (InstallerDemandeMotDePasse).
std::optional<QString> DemanderMotDePasseQt();
