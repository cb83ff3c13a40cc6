#pragma once
// The club's name, shown by the splash window, the About box and the printed headers. It is
// not part of the season document.

#include <QString>

QString NomClub();
void SetNomClub(const QString &nom);
// A printed header: the club's name, " - ", then `texte`; only `texte` when the club has no name.
QString AvecNomClub(const QString &texte);
