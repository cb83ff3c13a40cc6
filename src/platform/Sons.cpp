#include "platform/Sons.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace {

// The sound theme's name of each event the program plays.
QString NomDansTheme(const QString &evenement)
{
    if (evenement == u"Minimize")
        return QStringLiteral("window-minimized");
    if (evenement == u"RestoreUp")
        return QStringLiteral("window-unminimized");
    return QString();
}

// The event's file in the freedesktop sound theme, or empty when the desktop has none.
QString FichierDuTheme(const QString &nom)
{
    const QStringList dossiers = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dossier : std::as_const(dossiers))
        for (const char *extension : {".oga", ".ogg", ".wav"}) {
            const QString chemin =
                QDir(dossier).filePath(QStringLiteral("sounds/freedesktop/stereo/") + nom + QLatin1String(extension));
            if (QFileInfo::exists(chemin))
                return chemin;
        }
    return QString();
}

void JouerSurLeBureau(const QString &evenement)
{
    const QString nom = NomDansTheme(evenement);
    if (nom.isEmpty())
        return;
    // The desktop's own event player knows the user's theme and stays silent when it has no sound.
    if (const QString lecteur = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
        !lecteur.isEmpty()) {
        QProcess::startDetached(lecteur, {QStringLiteral("-i"), nom});
        return;
    }
    const QString fichier = FichierDuTheme(nom);
    if (fichier.isEmpty())
        return;
    for (const QString &programme : {QStringLiteral("paplay"), QStringLiteral("pw-play")})
        if (const QString lecteur = QStandardPaths::findExecutable(programme); !lecteur.isEmpty()) {
            QProcess::startDetached(lecteur, {fichier});
            return;
        }
}

TLecteurSons &Lecteur()
{
    static TLecteurSons lecteur = JouerSurLeBureau;
    return lecteur;
}

} // namespace

void JouerSon(const QString &evenement)
{
    Lecteur()(evenement);
}

TLecteurSons InstallerLecteurSons(TLecteurSons lecteur)
{
    return std::exchange(Lecteur(), lecteur ? std::move(lecteur) : TLecteurSons(JouerSurLeBureau));
}
