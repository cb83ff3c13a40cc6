#include "widgets/Saisie1252.h"

#include "records/Codec1252.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

QValidator::State TValidateur1252::validate(QString &texte, int &position) const
{
    // A letter and its accent given apart (a text copied from a PDF, a file name of another system) are
    // taken as the one letter the file holds.
    const QString compose = texte.normalized(QString::NormalizationForm_C);
    if (compose != texte) {
        position =
            std::min(int(texte.left(position).normalized(QString::NormalizationForm_C).size()), int(compose.size()));
        texte = compose;
    }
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
