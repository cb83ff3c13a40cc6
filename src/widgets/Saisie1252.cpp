#include "widgets/Saisie1252.h"

#include "records/Codec1252.h"

#include <QLineEdit>

QValidator::State TValidateur1252::validate(QString &texte, int &) const
{
    for (QChar c : texte)
        if (!Codec1252::PeutEncoder(c))
            return Invalid;
    return Acceptable;
}

void RefuserHors1252(QLineEdit *edit)
{
    edit->setValidator(new TValidateur1252(edit));
}
