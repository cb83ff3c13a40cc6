#pragma once
// The desktop's event sounds, played where the desktop has them and silent otherwise; tests put
// a recorder in place of the player.

#include <QString>
#include <functional>

// Event names as the program asks for them: "Minimize", "RestoreUp".
using TLecteurSons = std::function<void(const QString &evenement)>;

// Plays the event's sound without waiting for it to end.
void JouerSon(const QString &evenement);
// An empty player puts the desktop's back; answers the player that was in place.
TLecteurSons InstallerLecteurSons(TLecteurSons lecteur);
