/*
 * A function-local static holds the prompt, empty until one is installed; std::exchange swaps in
 * the new one and hands back the old.
 */
#include "platform/DemandeMotDePasse.h"

#include <utility>

namespace {
TDemandeMotDePasse &Demande()
{
    static TDemandeMotDePasse d;
    return d;
}
} // namespace

TDemandeMotDePasse InstallerDemandeMotDePasse(TDemandeMotDePasse demande)
{
    return std::exchange(Demande(), std::move(demande));
}

std::optional<QString> DemanderMotDePasse()
{
    return Demande() ? Demande()() : std::nullopt;
}
