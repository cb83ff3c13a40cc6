/*
 * Keeps the one word-processor starter in a function-local static. Installing swaps it and answers
 * the previous one; starting calls it and throws EErreurTraitementTexte while it is empty.
 */
#include "platform/TraitementTexte.h"

#include <utility>

namespace {
TDemarrageTraitementTexte &Demarrage()
{
    static TDemarrageTraitementTexte demarrage;
    return demarrage;
}
} // namespace

TDemarrageTraitementTexte InstallerDemarrageTraitementTexte(TDemarrageTraitementTexte demarrage)
{
    return std::exchange(Demarrage(), std::move(demarrage));
}

std::unique_ptr<TApplicationTexte> DemarrerTraitementTexte(bool rattacher)
{
    if (!Demarrage())
        throw EErreurTraitementTexte(QStringLiteral("aucun traitement de texte n'est installé"));
    return Demarrage()(rattacher);
}
