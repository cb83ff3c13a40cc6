#pragma once
// The one-line edit of amounts and numeric codes: typing lets only the characters of a decimal
// number through (see CaractereMonetaireAdmis). Pasting through the context menu is not filtered.

#include <QLineEdit>
#include <optional>

class TEditMonetaire : public QLineEdit {
    Q_OBJECT
public:
    // The converter's fields take no minus sign.
    explicit TEditMonetaire(QWidget *parent = nullptr, bool moinsAdmis = true);

    // A field of an integer shows 0 as nothing. Read back, an empty field is 0, and a text that
    // is no 32-bit decimal integer has no value: the record keeps the one it had.
    void SetEntier(int valeur);
    std::optional<int> Entier() const;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    bool FMoinsAdmis;
};
