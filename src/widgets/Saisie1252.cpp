#include "widgets/Saisie1252.h"

#include "records/Codec1252.h"

#include <QLineEdit>
#include <limits>

QValidator::State TValidateur1252::validate(QString &texte, int &) const
{
    if (texte.size() > FLongueurMax)
        return Invalid;
    for (QChar c : texte)
        if (!Codec1252::PeutEncoder(c))
            return Invalid;
    return Acceptable;
}

void RefuserHors1252(QLineEdit *edit, int longueurMax)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new TValidateur1252(edit, longueurMax));
}
