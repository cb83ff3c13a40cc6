/*
 * Checks one correspondent's saved block and import by name into a correspondents list. A default
 * correspondent's bytes are compared in hex, and a hand-written version-1 block is read and saved
 * again. Import, lookup and removal are then run on a list, showing where name matching ignores
 * case and where it does not.
 */
#include "document/Correspondants.h"
#include "support/Octets.h"

#include <gtest/gtest.h>

TEST(Correspondant, BlocParDefautEtVersion1)
{
    TCorrespondant c(nullptr);
    EXPECT_EQ(EnHex(BlocDe(c)), "02 02 06 00 06 00 02 00 06 00 06 00 06 00 06 00 06 00 06 00 06 00 06 00");

    const QByteArray v1 = Ecrit([](TWriter &w) {
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("Mairie"));
        w.WriteString(QStringLiteral("Place\r\nHôtel de ville"));
        w.WriteInteger(64200);
        for (int i = 0; i < 7; ++i)
            w.WriteString(QStringLiteral("v%1").arg(i));
    });
    TCorrespondant lu(nullptr);
    lu.SetSpecialite(QStringLiteral("reste vide"));
    // Vider must clear the specialty set just before it; the empty specialty after reading shows
    // that the version-1 block brought none back.
    lu.Vider();
    // LireBloc returns the bytes it consumed; being equal to the block's size, it shows reading
    // stops exactly at the block's end.
    EXPECT_EQ(LireBloc(lu, v1), v1.size());
    EXPECT_EQ(lu.Nom(), QStringLiteral("Mairie"));
    EXPECT_EQ(lu.CodePostal(), 64200);
    EXPECT_EQ(lu.InformationsComplementaires(), QStringLiteral("v6"));
    EXPECT_TRUE(lu.Specialite().isEmpty());
    EXPECT_FALSE(lu.IsModified());
    const QByteArray v2 = BlocDe(lu);
    EXPECT_EQ(EnHex(v2.left(2)), "02 02");
    EXPECT_EQ(v2.size(), v1.size() + 2);
}

TEST(Correspondants, ImportParNom)
{
    TCorrespondants ici(nullptr);
    auto existant = std::make_unique<TCorrespondant>(&ici);
    existant->SetNom(QStringLiteral("école de surf"));
    ici.AjouterCorrespondant(std::move(existant));

    TCorrespondants source(nullptr);
    TCorrespondant c(&source);
    c.SetSiteWeb(QStringLiteral("surf.example"));
    QStringList messages;
    c.SetNom(QStringLiteral("éCOLE DE SURF"));
    EXPECT_TRUE(ici.ImporterCorrespondant(c, messages));
    EXPECT_EQ(messages,
              QStringList{QStringLiteral(
                  "Impossible d'importer le correspondant \"éCOLE DE SURF\" ! Ce correspondant existe déjà.")});
    messages.clear();
    // Only plain letters fold: É against é differs, so this name counts as new and goes to index
    // 1, which the lookup below finds instead of index 0.
    c.SetNom(QStringLiteral("ÉCOLE DE SURF"));
    EXPECT_TRUE(ici.ImporterCorrespondant(c, messages));
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(ici.NbCorrespondants(), 2);
    EXPECT_EQ(ici.GetCorrespondant(1)->Correspondants(), &ici);
    EXPECT_EQ(ici.GetCorrespondant(1)->SiteWeb(), QStringLiteral("surf.example"));
    EXPECT_EQ(ici.IndiceCorrespondantParNom(QStringLiteral("École de surf")), 1);
    // Index 2 is past the end of two entries, so removal refuses and the count stays 2.
    EXPECT_FALSE(ici.SupprimerCorrespondant(2));
    EXPECT_TRUE(ici.SupprimerCorrespondant(0));
    EXPECT_EQ(ici.NbCorrespondants(), 1);
}
