#pragma once
// Edit fields take only characters that the season file can hold.

#include <QValidator>

class QLineEdit;

class TValidateur1252 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texte, int &position) const override;
};

void RefuserHors1252(QLineEdit *edit);
