#pragma once
// The present time and the logged-on user's name, replaceable so that tests fix them.

#include <QString>
#include <functional>

// The present local date and time, in days since 30/12/1899.
double Maintenant();
// Today's date without the time of day.
double Aujourdhui();
// The login name of the user running the program; empty when the system gives none.
QString NomUtilisateur();

using TSourceHeure = std::function<double()>;
using TSourceNomUtilisateur = std::function<QString()>;
// An empty source puts the system's back; each answers the source that was in place.
TSourceHeure InstallerHorloge(TSourceHeure source);
TSourceNomUtilisateur InstallerNomUtilisateur(TSourceNomUtilisateur source);
