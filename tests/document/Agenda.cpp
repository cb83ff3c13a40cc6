/*
 * Tests the document's history: the block one entry writes and how it is read back, entries
 * stamped with the clock's time and a user name, the refresh callback and the change flag, and how
 * text that the saved file cannot hold is changed on save. Each test fixes the clock before
 * building the document.
 */
#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "platform/Horloge.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Agenda, BlocDUneEntree)
{
    TAgenda agenda;
    EXPECT_EQ(EnHex(BlocDe(agenda)), "02 01 01 00");
    TLigneAgenda ligne(&agenda);
    EXPECT_EQ(EnHex(BlocDe(ligne)), "02 01 06 00 05 00 00 00 00 00 00 00 00 00 00 06 00");

    const double date = EncoderDateHeure(2026, 12, 16, 10, 30, 15);
    ligne.SetIntitule(QStringLiteral("Création"));
    ligne.SetDate(date);
    ligne.SetUtilisateur(QStringLiteral("sec"));
    // Written and read back: the reader must consume the whole block and restore each of the three
    // fields set.
    const QByteArray bloc = BlocDe(ligne);
    TLigneAgenda relue(&agenda);
    EXPECT_EQ(LireBloc(relue, bloc), bloc.size());
    EXPECT_EQ(relue.Intitule(), QStringLiteral("Création"));
    EXPECT_EQ(relue.Date(), date);
    EXPECT_EQ(relue.Utilisateur(), QStringLiteral("sec"));
}

TEST(Agenda, AjouterHistorique)
{
    const double maintenant = EncoderDateHeure(2026, 12, 16, 9, 0, 0);
    THorlogeFixe horloge(maintenant, QStringLiteral("tresorier"));
    TExercice e;
    int rafraichissements = 0;
    // Counts every call to the callback, so each addition can be checked to call it exactly once.
    e.Agenda().SetRafraichissement([&] { ++rafraichissements; });

    e.Agenda().AjouterHistorique(QStringLiteral("Création"));
    ASSERT_EQ(e.Agenda().NbLignes(), 1);
    const TLigneAgenda *l = e.Agenda().GetLigne(0);
    EXPECT_EQ(l->Intitule(), QStringLiteral("Création"));
    EXPECT_EQ(l->Date(), maintenant);
    EXPECT_EQ(l->Utilisateur(), QStringLiteral("tresorier"));
    EXPECT_EQ(l->Agenda(), &e.Agenda());
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_TRUE(e.IsModified());

    // Without a user name, the entry stays with an empty one.
    const TRemplacement<TSourceNomUtilisateur> sansNom(InstallerNomUtilisateur, [] { return QString(); });
    e.Agenda().AjouterHistorique(QStringLiteral("Impression du bilan comptable"));
    EXPECT_EQ(e.Agenda().GetLigne(1)->Utilisateur(), QString());
    // A negative index gives null rather than an entry.
    EXPECT_EQ(e.Agenda().GetLigne(-1), nullptr);
    EXPECT_EQ(rafraichissements, 2);

    // Emptying the document for a new season keeps what shows its history.
    e.Vider();
    e.Agenda().AjouterHistorique(QStringLiteral("Création"));
    EXPECT_EQ(e.Agenda().NbLignes(), 1);
    // The callback is still set after Vider, so the new entry calls it again.
    EXPECT_EQ(rafraichissements, 3);
}

TEST(Agenda, TextesHorsDuJeuDuFichier)
{
    THorlogeFixe horloge(EncoderDateHeure(2026, 12, 16, 9, 0, 0), QStringLiteral("Łukasz Żółw"));
    TExercice e;
    e.Agenda().AjouterHistorique(QStringLiteral("Impression sur « Ωmega » 招待"));

    // Neither the entry nor the login name blocks the save: a letter loses the mark the file
    // cannot carry, any other character becomes "?", and the others stay.
    QTemporaryDir dossier;
    // Saved inside a temporary directory that is deleted together with dossier.
    const QString chemin = dossier.filePath(QStringLiteral("saison.kvl"));
    ASSERT_TRUE(e.Enregistrer(chemin));
    TExercice relu;
    ASSERT_TRUE(relu.Charger(chemin));
    ASSERT_EQ(relu.Agenda().NbLignes(), 1);
    EXPECT_EQ(relu.Agenda().GetLigne(0)->Intitule(), QStringLiteral("Impression sur « ?mega » ??"));
    EXPECT_EQ(relu.Agenda().GetLigne(0)->Utilisateur(), QStringLiteral("Lukasz Zólw"));
}
