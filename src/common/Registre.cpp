/*
 * Stores the program's per-user settings as text in a QSettings INI store and reads them back as
 * text, integers or booleans. Each free reader and writer opens its own TBBRegIniFile, so no store
 * stays open between calls. Every writer goes through EcrireRegistreChaine, which syncs at once. A
 * reader that finds no value, or finds text that is not an integer, answers the default it was
 * given. A window placement is five such integers under one section.
 */
#include "common/Registre.h"

#include "common/Utilitaires.h"

#include <climits>

namespace {

// Section and value names may hold blanks, accents and slashes; the group/key separator of
// the store must not split them.
QString Cle(const QString &section, const QString &ident)
{
    // Each slash of either name becomes a backslash before the two are joined by the one slash, so
    // "Fenêtres/Principale" and "Left" give "Fenêtres\Principale/Left".
    QString s = section;
    QString i = ident;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    i.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s + QLatin1Char('/') + i;
}

// Decimal, or hexadecimal after "0x"; false when the text is not an integer.
bool TexteRegistreVersEntier(const QString &texte, int &valeur)
{
    // Blanks around the text are dropped first; without a hexadecimal prefix the decimal reader
    // decides.
    const QString t = texte.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
        const bool negatif = t.startsWith(QLatin1Char('-'));
        const qlonglong v = t.mid(negatif ? 3 : 2).toLongLong(&ok, 16);
        if (!ok || t.size() <= (negatif ? 3 : 2))
            return false;
        const qlonglong signe = negatif ? -v : v;
        // The accepted range runs from INT_MIN to UINT_MAX. So "0xFFFFFFFF" (4294967295) passes
        // and its 32 bits then read as -1, "-0x10" gives -16, and "0x100000000" is refused.
        if (signe < INT_MIN || signe > qlonglong(UINT_MAX))
            return false;
        valeur = int(quint32(signe)); // 0xFFFFFFFF reads as -1, as a 32-bit value
        return true;
    }
    const std::optional<int> v = TexteVersEntier(t);
    if (v)
        valeur = *v;
    return v.has_value();
}

} // namespace

TBBRegIniFile::TBBRegIniFile()
    : FSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnoly"),
                                            QStringLiteral("Korvanel")))
{
}

QString TBBRegIniFile::ReadString(const QString &section, const QString &ident, const QString &defaut, bool *present)
{
    // An absent key yields an invalid QVariant, which is what tells a missing value from a stored
    // empty text.
    const QVariant v = FSettings->value(Cle(section, ident));
    if (present)
        *present = v.isValid();
    return v.isValid() ? v.toString() : defaut;
}

void TBBRegIniFile::WriteString(const QString &section, const QString &ident, const QString &valeur)
{
    FSettings->setValue(Cle(section, ident), valeur);
}

void TBBRegIniFile::Sync()
{
    FSettings->sync();
}

void EcrireRegistreEntier(const QString &section, const QString &ident, int valeur)
{
    EcrireRegistreChaine(section, ident, QString::number(valeur));
}

void EcrireRegistreChaine(const QString &section, const QString &ident, const QString &valeur)
{
    // A fresh store per write, synced before it goes out of scope, puts each value in the file at
    // once.
    TBBRegIniFile registre;
    registre.WriteString(section, ident, valeur);
    registre.Sync();
}

void EcrireRegistreBooleen(const QString &section, const QString &ident, bool valeur)
{
    EcrireRegistreChaine(section, ident, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

int LireRegistreEntier(const QString &section, const QString &ident, int defaut)
{
    TBBRegIniFile registre;
    bool present = false;
    const QString texte = registre.ReadString(section, ident, QString(), &present);
    int valeur = defaut;
    // A missing value and a value that is not an integer both answer the default, so "abc" under
    // an integer key reads as if absent.
    if (!present || !TexteRegistreVersEntier(texte, valeur))
        return defaut;
    return valeur;
}

QString LireRegistreChaine(const QString &section, const QString &ident, const QString &defaut)
{
    TBBRegIniFile registre;
    return registre.ReadString(section, ident, defaut);
}

bool LireRegistreBooleen(const QString &section, const QString &ident, bool defaut)
{
    // Any non-zero integer reads as true; a value that is not an integer answers the default.
    return LireRegistreEntier(section, ident, defaut ? 1 : 0) != 0;
}

void SauverPlacementFenetre(const QString &section, const TPlacementFenetre &p)
{
    EcrireRegistreEntier(section, QStringLiteral("Left"), p.Left);
    EcrireRegistreEntier(section, QStringLiteral("Top"), p.Top);
    EcrireRegistreEntier(section, QStringLiteral("Width"), p.Width);
    EcrireRegistreEntier(section, QStringLiteral("Height"), p.Height);
    EcrireRegistreEntier(section, QStringLiteral("WindowState"), p.WindowState);
}

TPlacementFenetre LirePlacementFenetre(const QString &section, const TPlacementFenetre &actuel)
{
    TPlacementFenetre p;
    // Each field falls back to the current placement on its own, so a section holding only Left
    // and Top keeps the current size and state.
    p.Left = LireRegistreEntier(section, QStringLiteral("Left"), actuel.Left);
    p.Top = LireRegistreEntier(section, QStringLiteral("Top"), actuel.Top);
    p.Width = LireRegistreEntier(section, QStringLiteral("Width"), actuel.Width);
    p.Height = LireRegistreEntier(section, QStringLiteral("Height"), actuel.Height);
    p.WindowState = LireRegistreEntier(section, QStringLiteral("WindowState"), actuel.WindowState);
    return p;
}
