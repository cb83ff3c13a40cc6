#pragma once
// How the document asks for the password of a protected file: the programs show the password
// prompt, tests answer in its place. No answer means the prompt was cancelled.

#include <QString>
#include <functional>
#include <optional>

using TDemandeMotDePasse = std::function<std::optional<QString>()>;

// An empty function means no prompt can be shown: every request is answered as cancelled. Answers the prompt
// that was in place.
TDemandeMotDePasse InstallerDemandeMotDePasse(TDemandeMotDePasse demande);
std::optional<QString> DemanderMotDePasse();
