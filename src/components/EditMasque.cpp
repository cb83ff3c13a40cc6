#include "components/EditMasque.h"

#include "common/Utilitaires.h"

namespace {

constexpr QChar Blanc = u'_';

bool ADesChiffres(const QString &texte)
{
    for (QChar c : texte)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

TEditMasque::TEditMasque(const QString &masque, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(masque + u';' + Blanc);
}

QString TEditMasque::Texte() const
{
    const QString vu = displayText();
    if (!ADesChiffres(vu))
        return {};
    QString texte = vu;
    texte.replace(Blanc, u' ');
    return texte;
}

void TEditMasque::SetTexte(const QString &texte)
{
    if (!ADesChiffres(texte)) {
        clear();
        return;
    }
    // The places take the digits in order, whatever stands between them in the text.
    const QString masque = inputMask().section(u';', 0, 0);
    QString chiffres;
    for (QChar c : texte)
        if (c.isDigit() && c.unicode() < 0x80)
            chiffres.append(c);
    QString place;
    int i = 0;
    for (QChar m : masque) {
        if (m == u'9')
            place.append(i < chiffres.size() ? chiffres[i++] : Blanc);
        else
            place.append(m);
    }
    setText(place);
}

std::optional<int> TEditMasque::Entier() const
{
    const QString vu = displayText();
    if (vu.contains(Blanc))
        return std::nullopt;
    return TexteVersEntier(vu);
}

void TEditMasque::SetEntier(int valeur)
{
    if (valeur == 0)
        clear();
    else
        SetTexte(QString::number(valeur));
}
