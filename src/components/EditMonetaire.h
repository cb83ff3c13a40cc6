#pragma once
// The one-line edit of amounts and numeric codes: typing lets only the characters of a decimal
// number through (see CaractereMonetaireAdmis). Pasting through the context menu is not filtered.

#include <QLineEdit>

class TEditMonetaire : public QLineEdit {
    Q_OBJECT
public:
    // The converter's fields take no minus sign.
    explicit TEditMonetaire(QWidget *parent = nullptr, bool moinsAdmis = true);

protected:
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    bool FMoinsAdmis;
};
