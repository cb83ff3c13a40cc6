/*
 * Tests loading and saving preferences. With empty settings, ChargerPreferences sets the five
 * default lycra colours and clears the half-A4 printing and display flags. EnregistrerPreferences
 * stores every value as text under the Competition and Base de données groups, and the next load
 * reads it back. A stored "2" does not turn half-A4 printing on.
 */
#include "preferences/Preferences.h"
#include "common/Registre.h"
#include "support/DrapeauxVisu.h"
#include "support/Enregistreur.h"

#include <QSettings>
#include <gtest/gtest.h>

TEST(Preferences, PremierDemarrage)
{
    TReglagesTemporaires reglages;
    // Every flag is set to true first, so the test shows that loading clears them rather than
    // leaving them as they were.
    for (bool *b : DrapeauxVisu())
        *b = true;
    PrintSerieDemiA4 = true;
    ChargerPreferences();
    EXPECT_EQ(CouleurLycra,
              (std::array<QString, 5>{QStringLiteral("BLEU"), QStringLiteral("BLANC"), QStringLiteral("ROUGE"),
                                      QStringLiteral("JAUNE"), QStringLiteral("NOIR")}));
    EXPECT_FALSE(PrintSerieDemiA4);
    for (bool *b : DrapeauxVisu())
        EXPECT_FALSE(*b);
}

TEST(Preferences, ToutesLesValeursEcritesEnTexteEtRelues)
{
    TReglagesTemporaires reglages;
    // Loading first gives every value not set below its default before saving.
    ChargerPreferences();
    CouleurLycra[2] = QStringLiteral("VERT");
    PrintSerieDemiA4 = true;
    VisuVille = true;
    VisuForfaitLecon = true;
    EnregistrerPreferences();

    // Read raw with QSettings to see the stored text itself, not what ChargerPreferences makes of
    // it.
    QSettings brut(reglages.Fichier(), QSettings::IniFormat);
    const QStringList attendues = {
        QStringLiteral("Competition/Couleur lycra 1"),
        QStringLiteral("Competition/Couleur lycra 2"),
        QStringLiteral("Competition/Couleur lycra 3"),
        QStringLiteral("Competition/Couleur lycra 4"),
        QStringLiteral("Competition/Couleur lycra 5"),
        QStringLiteral("Competition/Impression séries en demi A4"),
        QStringLiteral("Base de données/Visu Sexe"),
        QStringLiteral("Base de données/Visu DateNaissance"),
        QStringLiteral("Base de données/Visu LieuNaissance"),
        QStringLiteral("Base de données/Visu Ville"),
        QStringLiteral("Base de données/Visu Tel1"),
        QStringLiteral("Base de données/Visu Tel2"),
        QStringLiteral("Base de données/Visu NumeroLicence"),
        QStringLiteral("Base de données/Visu Delivrance"),
        QStringLiteral("Base de données/Visu CertificatMedical"),
        QStringLiteral("Base de données/Visu LicenceCompet"),
        QStringLiteral("Base de données/Visu Classement"),
        QStringLiteral("Base de données/Visu LicenceDirigeant"),
        QStringLiteral("Base de données/Visu MontantLicence"),
        QStringLiteral("Base de données/Visu CautionCombinaison"),
        QStringLiteral("Base de données/Visu LocationCombinaison"),
        QStringLiteral("Base de données/Visu ForfaitLecon"),
    };
    QStringList cles = brut.allKeys();
    cles.sort();
    QStringList triees = attendues;
    triees.sort();
    // Both lists are sorted because allKeys follows no fixed order; an equal list also proves that
    // no extra key was written.
    EXPECT_EQ(cles, triees);
    EXPECT_EQ(brut.value(QStringLiteral("Competition/Couleur lycra 3")).toString(), QStringLiteral("VERT"));
    // Booleans are stored as "1" and "0", not as "true" and "false".
    EXPECT_EQ(brut.value(QStringLiteral("Competition/Impression séries en demi A4")).toString(), QStringLiteral("1"));
    EXPECT_EQ(brut.value(QStringLiteral("Base de données/Visu Ville")).toString(), QStringLiteral("1"));
    EXPECT_EQ(brut.value(QStringLiteral("Base de données/Visu Sexe")).toString(), QStringLiteral("0"));

    // Memory is cleared first, so any value seen after the load can only have come from the file.
    CouleurLycra[2].clear();
    PrintSerieDemiA4 = false;
    VisuVille = VisuForfaitLecon = false;
    ChargerPreferences();
    EXPECT_EQ(CouleurLycra[2], QStringLiteral("VERT"));
    EXPECT_TRUE(PrintSerieDemiA4);
    EXPECT_TRUE(VisuVille);
    EXPECT_TRUE(VisuForfaitLecon);
    EXPECT_FALSE(VisuTel1);
}

TEST(Preferences, DemiA4SeulementPourUn)
{
    TReglagesTemporaires reglages;
    // "2" is written directly, bypassing EnregistrerPreferences, to test how a non-standard stored
    // value loads.
    EcrireRegistreChaine(QStringLiteral("Competition"), QStringLiteral("Impression séries en demi A4"),
                         QStringLiteral("2"));
    ChargerPreferences();
    EXPECT_FALSE(PrintSerieDemiA4);
}
