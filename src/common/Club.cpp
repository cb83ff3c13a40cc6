/*
 * Keeps the club's name in one function-local static string, which every caller reads and sets.
 */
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

QString AvecNomClub(const QString &texte)
{
    return Nom().isEmpty() ? texte : Nom() + QStringLiteral(" - ") + texte;
}
