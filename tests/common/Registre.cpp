/*
 * Exercises the settings helpers against a temporary INI file. The typed writers store text that a
 * raw QSettings reader can see, and the typed readers parse that text back or fall back to the
 * caller's default. A window placement survives a save and a load. Each test builds a
 * TReglagesTemporaires before it touches the helpers.
 */
#include "common/Registre.h"
#include "support/Enregistreur.h"

#include <QSettings>
#include <gtest/gtest.h>

TEST(Registre, ValeursEcritesEnTexte)
{
    TReglagesTemporaires reglages;
    EcrireRegistreEntier(QStringLiteral("Position MainFrame"), QStringLiteral("Left"), -12);
    EcrireRegistreBooleen(QStringLiteral("Base de données"), QStringLiteral("Visu Sexe"), true);
    EcrireRegistreChaine(QStringLiteral("MRU"), QStringLiteral("MRU"), QStringLiteral("/a/b.kvl"));

    // Opening the same file directly shows the stored form: the group goes before the slash and
    // the key after it, an integer is stored as its decimal text, and true is stored as "1".
    QSettings brut(reglages.Fichier(), QSettings::IniFormat);
    EXPECT_EQ(brut.value(QStringLiteral("Position MainFrame/Left")).toString(), QStringLiteral("-12"));
    EXPECT_EQ(brut.value(QStringLiteral("Base de données/Visu Sexe")).toString(), QStringLiteral("1"));
    EXPECT_EQ(brut.value(QStringLiteral("MRU/MRU")).toString(), QStringLiteral("/a/b.kvl"));
}

TEST(Registre, LectureAvecDefauts)
{
    TReglagesTemporaires reglages;
    const QString s = QStringLiteral("Essai");
    // Integers read as signed decimal or as hexadecimal after 0x or 0X, so "0X1f" gives 16 + 15 =
    // 31. Words, empty text and trailing letters give back the default 99.
    const struct {
        const char *texte;
        int attendu;
    } entiers[] = {{"42", 42}, {"-3", -3}, {"0x10", 16}, {"0X1f", 31}, {"douze", 99}, {"", 99}, {"12abc", 99}};
    for (const auto &c : entiers) {
        // Each case overwrites the same key with text, so the integer reader has to parse what a
        // string writer left.
        EcrireRegistreChaine(s, QStringLiteral("Entier"), QString::fromLatin1(c.texte));
        EXPECT_EQ(LireRegistreEntier(s, QStringLiteral("Entier"), 99), c.attendu) << c.texte;
    }
    EXPECT_EQ(LireRegistreEntier(s, QStringLiteral("Absent"), 7), 7);
    EXPECT_EQ(LireRegistreChaine(s, QStringLiteral("Absent"), QStringLiteral("défaut")), QStringLiteral("défaut"));

    // "1" and "2" read as true and "0" as false. "oui" is not a number, so it returns the default,
    // whether that is true or false.
    const struct {
        const char *texte;
        bool defaut, attendu;
    } booleens[] = {
        {"1", false, true}, {"0", true, false}, {"2", false, true}, {"oui", true, true}, {"oui", false, false}};
    for (const auto &c : booleens) {
        EcrireRegistreChaine(s, QStringLiteral("Drapeau"), QString::fromLatin1(c.texte));
        EXPECT_EQ(LireRegistreBooleen(s, QStringLiteral("Drapeau"), c.defaut), c.attendu) << c.texte;
    }
}

TEST(Registre, PlacementDeFenetre)
{
    TReglagesTemporaires reglages;
    const QString s = QStringLiteral("Position MainFrame");
    const TPlacementFenetre actuel{1, 2, 3, 4, 0};
    // Nothing is stored yet under this group, so the placement passed in comes back unchanged.
    const TPlacementFenetre absent = LirePlacementFenetre(s, actuel);
    EXPECT_EQ(absent.Left, 1);
    EXPECT_EQ(absent.Height, 4);

    SauverPlacementFenetre(s, {10, 20, 640, 480, 2});
    const TPlacementFenetre lu = LirePlacementFenetre(s, actuel);
    EXPECT_EQ(lu.Left, 10);
    EXPECT_EQ(lu.Top, 20);
    EXPECT_EQ(lu.Width, 640);
    EXPECT_EQ(lu.Height, 480);
    EXPECT_EQ(lu.WindowState, 2);
}
