#pragma once
// Edit fields take only characters that the season file can hold.

#include <QValidator>

class QLineEdit;

// What a one-line field takes, as the system's own edit fields do.
constexpr int LongueurMaxChamp = 32767;

class TValidateur1252 : public QValidator {
public:
    // A text longer than `longueurMax` (when it is not -1) is refused too.
    explicit TValidateur1252(QObject *parent, int longueurMax = -1) : QValidator(parent), FLongueurMax(longueurMax) {}
    State validate(QString &texte, int &position) const override;

private:
    int FLongueurMax;
};

void RefuserHors1252(QLineEdit *edit);
// Also refuses, whole, a text longer than `longueurMax`: the edit's own limit would cut a paste
// without a word, so it is lifted and the validator refuses instead.
void RefuserHors1252(QLineEdit *edit, int longueurMax);
