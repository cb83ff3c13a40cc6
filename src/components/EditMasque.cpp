#include "components/EditMasque.h"

#include "common/Utilitaires.h"

#include <QValidator>
#include <algorithm>

namespace {

constexpr QChar Blanc = u'_';

// The places take the digits 0 to 9 alone, not the other digits of Unicode that the mask lets in.
bool EstChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ADesChiffres(const QString &texte)
{
    return std::any_of(texte.begin(), texte.end(), EstChiffre);
}

// Refuses, typed, pasted or dropped, a text that puts anything but 0 to 9 in a place: the mask
// alone takes any character that Unicode counts as a digit.
class TValidateurChiffres : public QValidator {
public:
    TValidateurChiffres(QObject *parent, const QString &masque) : QValidator(parent), FMasque(masque) {}
    State validate(QString &texte, int &) const override
    {
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte.at(i);
            const bool place = i >= FMasque.size() || FMasque.at(i) == u'9';
            if (place ? !EstChiffre(c) && c != Blanc : c != FMasque.at(i))
                return Invalid;
        }
        return Acceptable;
    }

private:
    QString FMasque;
};

} // namespace

TEditMasque::TEditMasque(const QString &masque, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(masque + u';' + Blanc);
    setValidator(new TValidateurChiffres(this, masque));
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
        if (EstChiffre(c))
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
