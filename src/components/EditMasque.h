#pragma once
// The edit of a code typed in fixed places (postcode, telephone number, date): a digit in each
// place, the separators already there, the places not yet typed shown as "_". Its text is what
// the user sees, separators included and places not typed as blanks; a field where nothing is
// typed has the empty text, so that a record without that code keeps none.

#include <QLineEdit>
#include <optional>

class TEditMasque : public QLineEdit {
    Q_OBJECT
public:
    // `masque`: "9" for each digit place, any other character a separator shown as it is.
    explicit TEditMasque(const QString &masque, QWidget *parent = nullptr);

    QString Texte() const;
    // The digits of `texte` go to the places in order; a text without any digit empties the field.
    void SetTexte(const QString &texte);
    // The number typed when every place holds a digit; none for a field empty or partly typed.
    std::optional<int> Entier() const;
    // Shows a number, or nothing for 0.
    void SetEntier(int valeur);
};

// The masks of the record sheets.
inline const QString MasqueCodePostal = QStringLiteral("99999");
inline const QString MasqueTelephone = QStringLiteral("99-99-99-99-99");
inline const QString MasqueDate = QStringLiteral("99/99/9999");
