#pragma once
// Web addresses and mail links are handed to the desktop (the default browser, the mail
// program) as URLs, never as a command line; tests put a recorder in place of the desktop.

#include <QUrl>
#include <functional>

// Answers whether the desktop took the address.
using TOuvreurUrl = std::function<bool(const QUrl &url)>;

bool OuvrirUrl(const QUrl &url);
// An empty function puts the desktop's back; answers the one that was in place.
TOuvreurUrl InstallerOuvreurUrl(TOuvreurUrl ouvreur);
