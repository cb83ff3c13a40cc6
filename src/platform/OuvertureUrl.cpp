/*
 * Opens URLs through a replaceable std::function kept in a function-local static, starting on
 * QDesktopServices::openUrl; installing an empty function restores that default.
 */
#include "platform/OuvertureUrl.h"

#include <QDesktopServices>
#include <utility>

namespace {

bool OuvrirSurLeBureau(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

TOuvreurUrl &Ouvreur()
{
    static TOuvreurUrl ouvreur = OuvrirSurLeBureau;
    return ouvreur;
}

} // namespace

bool OuvrirUrl(const QUrl &url)
{
    return Ouvreur()(url);
}

TOuvreurUrl InstallerOuvreurUrl(TOuvreurUrl ouvreur)
{
    return std::exchange(Ouvreur(), ouvreur ? std::move(ouvreur) : TOuvreurUrl(OuvrirSurLeBureau));
}
