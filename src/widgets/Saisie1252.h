#pragma once
// Edit fields take only characters that the season file can hold, each letter composed with its accents.

#include <QValidator>

class QLineEdit;

// What a one-line field takes, as the system's own edit fields do.
constexpr int LongueurMaxChamp = 32767;

class TValidateur1252 : public QValidator {
public:
    // A text longer than `longueurMax` is refused too.
    TValidateur1252(QObject *parent, int longueurMax) : QValidator(parent), FLongueurMax(longueurMax) {}
    State validate(QString &texte, int &position) const override;

private:
    int FLongueurMax;
};

// `edit` refuses, typed or pasted, what the season file cannot hold, and, whole, a text longer
// than `longueurMax`. The edit's own limit would cut a paste without a word, so it is lifted and
// the validator refuses instead.
void RefuserHors1252(QLineEdit *edit, int longueurMax = LongueurMaxChamp);
