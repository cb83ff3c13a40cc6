/*
 * Gives the present time and the user's login name through two replaceable std::function sources,
 * each kept in a function-local static that starts on the system's own; the Installer functions
 * swap one in and hand back the old one.
 */
#include "platform/Horloge.h"

#include "common/Utilitaires.h"

#include <QDateTime>
#include <cmath>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace {

double HeureSysteme()
{
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return EncoderDateHeure(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec());
}

QString NomSysteme()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name).left(254);
    return QString();
}

TSourceHeure &SourceHeure()
{
    static TSourceHeure source = HeureSysteme;
    return source;
}

TSourceNomUtilisateur &SourceNom()
{
    static TSourceNomUtilisateur source = NomSysteme;
    return source;
}

} // namespace

double Maintenant()
{
    return SourceHeure()();
}

double Aujourdhui()
{
    // Dropping the fraction drops the time of day: 45000.75 becomes 45000.
    return std::trunc(Maintenant());
}

QString NomUtilisateur()
{
    return SourceNom()();
}

TSourceHeure InstallerHorloge(TSourceHeure source)
{
    return std::exchange(SourceHeure(), source ? std::move(source) : TSourceHeure(HeureSysteme));
}

TSourceNomUtilisateur InstallerNomUtilisateur(TSourceNomUtilisateur source)
{
    return std::exchange(SourceNom(), source ? std::move(source) : TSourceNomUtilisateur(NomSysteme));
}
