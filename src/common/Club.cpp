#include "common/Club.h"

namespace {
QString &Nom()
{
    static QString nom;
    return nom;
}
} // namespace

QString NomClub()
{
    return Nom();
}

void SetNomClub(const QString &nom)
{
    Nom() = nom;
}
