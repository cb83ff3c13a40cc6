#pragma once
// The change of the season document's password: the old password must be typed first, then
// the new one twice. Both new fields left empty take the password away.

#include "widgets/FicheModale.h"

class QLineEdit;
class QPushButton;

class TFicheProtectionDocument : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheProtectionDocument(QWidget *parent = nullptr);

    // The document's password in plain text, empty when it has none; set before each showing.
    QString MotDePasseActuel() const { return FMotDePasseActuel; }
    void SetMotDePasseActuel(const QString &motDePasse) { FMotDePasseActuel = motDePasse; }
    // What to store after OK: empty for no password.
    QString GetNouveauMotDePasse() const;

    void FormShow();
    void EditAncienMotPasseChange();
    void BoutonOkClick();
    void MettreAJourEtat();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    QLineEdit *EditAncienMotPasse = nullptr;
    QLineEdit *EditNouveauMotPasse = nullptr;
    QLineEdit *EditVerifMotPasse = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
    QString FMotDePasseActuel;
};
