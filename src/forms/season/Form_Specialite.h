#pragma once
// The one-field dialog that asks for the name of a contact speciality. It checks nothing: its
// caller decides what a name may be.

#include "widgets/FicheModale.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFicheSpecialite : public TFicheModale {
    Q_OBJECT
public:
    explicit TFicheSpecialite(QWidget *parent = nullptr);

    QString GetSpecialite() const;
    void SetSpecialite(const QString &texte);
    // 1 for OK, 2 for Cancel.

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();

    QLabel *Label1 = nullptr;
    QLineEdit *EditSpecialite = nullptr;
    QPushButton *BoutonOk = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
};
