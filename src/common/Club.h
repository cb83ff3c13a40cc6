#pragma once
// The club's name, shown by the splash window, the About box and the printed headers. It is
// not part of the season document.

#include <QString>

QString NomClub();
void SetNomClub(const QString &nom);
