// Competitions, their six categories and participants: the records, their containers, the
// season file blocks and the import from another season.

#include "Outils.h"
#include "document/Exercice.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a participant whose parent is the category, then moves it into the category, which takes
// ownership of it. The club is empty unless one is given.
void AjouterParticipant(TCategorieCompet &c, const QString &nom, const QString &prenom, const QString &club = {})
{
    auto p = std::make_unique<TParticipantCompet>(&c);
    p->SetNom(nom);
    p->SetPrenom(prenom);
    p->SetClub(club);
    c.AjouterParticipant(std::move(p));
}

QStringList Noms(const TCategorieCompet &c)
{
    // Returns the last names in the category's order, used to check the order after moves and
    // copies.
    QStringList noms;
    for (int i = 0; i < c.NbParticipants(); ++i)
        noms << c.GetParticipant(i)->Nom();
    return noms;
}

// A competition read from its block, with nothing changed since.
std::unique_ptr<TCompet> Relue(TCompets &compets, const QByteArray &octets)
{
    // Reads a competition under the given container and checks that the reader consumed the whole
    // block.
    auto c = std::make_unique<TCompet>(&compets);
    TReader r(octets);
    c->Lire(r);
    EXPECT_EQ(r.Position(), octets.size());
    return c;
}

} // namespace

TEST(Compet, NouvelleCompetition)
{
    // The fixed clock sets the current date, which a new competition takes as both its start and
    // end date.
    THorlogeFixe horloge(45123.75);
    TCompets compets;
    const TCompet c(&compets);
    EXPECT_EQ(c.Compets(), &compets);
    EXPECT_TRUE(c.Intitule().isEmpty());
    EXPECT_EQ(c.DateDebut(), 45123.75);
    EXPECT_EQ(c.DateFin(), 45123.75);
    EXPECT_FALSE(c.Officielle());
    EXPECT_FALSE(c.IsModified());
    const char *noms[] = {"Benjamins", "Minimes", "Cadets", "Juniors", "Open", "Ondines"};
    for (int i = 0; i < TCompet::NbCategories; ++i) {
        const TCategorieCompet *cat = c.GetCategorie(i);
        ASSERT_TRUE(cat);
        EXPECT_EQ(cat->Compet(), &c);
        EXPECT_EQ(cat->NbParticipants(), 0);
        EXPECT_EQ(cat->TypeTableau(), 0);
        EXPECT_EQ(cat->Tableau(), nullptr);
        EXPECT_EQ(TCompet::NomCategorie(i), QString::fromUtf8(noms[i]));
        EXPECT_EQ(c.NomDeCategorie(cat), QString::fromUtf8(noms[i]));
    }
    EXPECT_EQ(c.GetCategorie(-1), nullptr);
    EXPECT_EQ(c.GetCategorie(6), nullptr);
    EXPECT_EQ(TCompet::NomCategorie(-1), QStringLiteral("Erreur ???"));
    EXPECT_EQ(TCompet::NomCategorie(6), QStringLiteral("Erreur ???"));
    const TCompet autre(&compets);
    // A category of another competition is not one of this competition's, so it gets the error
    // name too.
    EXPECT_EQ(c.NomDeCategorie(autre.GetCategorie(2)), QStringLiteral("Erreur ???"));
}

TEST(Compet, LeTableauNommeSaCategorie)
{
    TCompetition compet(0);
    // Setting the type creates the bracket, which finds its name through its category. A bracket
    // built without a category gives the error name.
    compet.Compet->GetCategorie(2)->SetTypeTableau(3);
    EXPECT_EQ(compet.Compet->GetCategorie(2)->Tableau()->NomCategorie(), QStringLiteral("Cadets"));
    EXPECT_EQ(TTableau_0_10(nullptr).NomCategorie(), QStringLiteral("Erreur ???"));
}

TEST(Compets, ConteneurEtRechercheParIntitule)
{
    TCompets compets;
    for (const QString &titre : {QStringLiteral("dupont cup"), QStringLiteral("Hélène"), QStringLiteral("Open")}) {
        auto c = std::make_unique<TCompet>(&compets);
        c->SetIntitule(titre);
        compets.AjouterCompet(std::move(c));
    }
    // Adding competitions marks the container as modified.
    EXPECT_TRUE(compets.IsModified());
    EXPECT_EQ(compets.NbCompets(), 3);
    EXPECT_EQ(compets.IndiceCompet(compets.GetCompet(1)), 1);
    EXPECT_EQ(compets.GetCompet(-1), nullptr);
    EXPECT_EQ(compets.GetCompet(3), nullptr);
    // Here case is ignored for the plain H but not for the accented É and È. So "DUPONT CUP" finds
    // index 0 and "hélène" finds index 1, but "HÉLÈNE" finds nothing.
    EXPECT_EQ(compets.IndiceCompetParIntitule(QStringLiteral("DUPONT CUP")), 0);
    EXPECT_EQ(compets.IndiceCompetParIntitule(QStringLiteral("HÉLÈNE")), -1);
    EXPECT_EQ(compets.IndiceCompetParIntitule(QStringLiteral("hélène")), 1);

    // Vider removes the competitions and clears the modified flag. Removing from the empty
    // container then fails and leaves the flag unset.
    compets.Vider();
    EXPECT_EQ(compets.NbCompets(), 0);
    EXPECT_FALSE(compets.IsModified());
    EXPECT_FALSE(compets.SupprimerCompet(0));
    EXPECT_FALSE(compets.IsModified());
}

TEST(CategorieCompet, Participants)
{
    TCompetition compet(0);
    TCategorieCompet &c = *compet.Categorie;
    AjouterParticipant(c, QStringLiteral("Durand"), QStringLiteral("Léa"), QStringLiteral("Anglet Surf"));
    AjouterParticipant(c, QStringLiteral("Martin"), QStringLiteral("Éloi"));
    EXPECT_EQ(c.GetParticipant(0)->CategorieCompet(), &c);
    // The same rule applies to participants: "MARTIN" matches Martin, but "éloi" does not match
    // Éloi. Both the last and the first name must match.
    EXPECT_EQ(c.IndiceParticipantParNomPrenom(QStringLiteral("MARTIN"), QStringLiteral("Éloi")), 1);
    EXPECT_EQ(c.IndiceParticipantParNomPrenom(QStringLiteral("martin"), QStringLiteral("éloi")), -1);
    EXPECT_EQ(c.IndiceParticipantParNomPrenom(QStringLiteral("Durand"), QStringLiteral("Martin")), -1);
    EXPECT_EQ(c.IndiceParticipant(c.GetParticipant(1)), 1);
    EXPECT_EQ(c.GetParticipant(2), nullptr);

    // Writing the container clears the modified flags, so the checks that follow see only what
    // changes after it.
    Ecrit([&](TWriter &w) { compet.Compets.Ecrire(w); });
    // Index 2 is past the two participants, so the removal fails and flags nothing.
    EXPECT_FALSE(c.SupprimerParticipant(2));
    EXPECT_FALSE(compet.Compets.IsModified());
    c.GetParticipant(1)->SetClub(QStringLiteral("Biarritz"));
    // Changing one participant's club flags the whole container.
    EXPECT_TRUE(compet.Compets.IsModified());
    EXPECT_TRUE(c.SupprimerParticipant(0));
    EXPECT_EQ(Noms(c), QStringList{QStringLiteral("Martin")});
}

TEST(CategorieCompet, DeplacerUnParticipantChangeLesNumeros)
{
    // The category holds six participants, Nom1 to Nom6, and a bracket whose first round is placed
    // before the snapshot.
    TCompetition compet(6, 1);
    TCategorieCompet &c = *compet.Categorie;
    c.Tableau()->PlacerPremierTour();
    Ecrit([&](TWriter &w) { compet.Compets.Ecrire(w); });

    // Moving index 4 to index 0 puts Nom5 first and shifts Nom1 to Nom4 down one place each.
    c.DeplacerParticipant(4, 0);
    EXPECT_EQ(Noms(c), (QStringList{QStringLiteral("Nom5"), QStringLiteral("Nom1"), QStringLiteral("Nom2"),
                                    QStringLiteral("Nom3"), QStringLiteral("Nom4"), QStringLiteral("Nom6")}));
    EXPECT_TRUE(c.Modified());
    // The bracket names participants by number: seed 1 is now Nom5, seed 2 Nom1.
    EXPECT_EQ(Participants(*c.Tableau(), 2), QStringLiteral("1 4 5 - -"));
    EXPECT_EQ(c.GetParticipant(Ligne(*c.Tableau(), 2, 1).Participant() - 1)->Nom(), QStringLiteral("Nom5"));

    // Valid indexes run from 0 to 5, so a target of 6 or a source of -1 throws std::out_of_range.
    // Moving index 9 onto itself throws nothing and leaves six participants.
    EXPECT_THROW(c.DeplacerParticipant(0, 6), std::out_of_range);
    EXPECT_THROW(c.DeplacerParticipant(-1, 2), std::out_of_range);
    EXPECT_NO_THROW(c.DeplacerParticipant(9, 9));
    EXPECT_EQ(c.NbParticipants(), 6);
}

TEST(CategorieCompet, TypeDeTableau)
{
    TCompetition compet(10);
    TCategorieCompet &c = *compet.Categorie;
    Ecrit([&](TWriter &w) { compet.Compets.Ecrire(w); });

    // Type 1 creates a bracket of that type that points back to the category, and the category is
    // flagged as changed.
    c.SetTypeTableau(1);
    ASSERT_TRUE(c.Tableau());
    EXPECT_EQ(c.Tableau()->GetTypeTableau(), 1);
    EXPECT_EQ(c.Tableau()->CategorieCompet(), &c);
    EXPECT_TRUE(c.Modified());
    Ligne(*c.Tableau(), 1, 1).SetClassement(2);

    // The same type keeps the bracket and its results.
    const TTableauCompet *avant = c.Tableau();
    // Setting the current type again keeps the same bracket object.
    c.SetTypeTableau(1);
    EXPECT_EQ(c.Tableau(), avant);
    EXPECT_EQ(Ligne(*c.Tableau(), 1, 1).Classement(), 2);

    c.SetTypeTableau(6);
    EXPECT_EQ(c.Tableau()->GetTypeTableau(), 6);
    EXPECT_EQ(Ligne(*c.Tableau(), 1, 1).Classement(), -1);

    // Types 0, 7 and 255 are kept as numbers, but they leave the category without a bracket.
    for (int type : {0, 7, 255}) {
        SCOPED_TRACE(type);
        c.SetTypeTableau(type);
        EXPECT_EQ(c.TypeTableau(), type);
        EXPECT_EQ(c.Tableau(), nullptr);
    }
    // Vider empties the participants, resets the type to 0 and clears the flag.
    c.Vider();
    EXPECT_EQ(c.NbParticipants(), 0);
    EXPECT_EQ(c.TypeTableau(), 0);
    EXPECT_FALSE(c.IsModified());
}

TEST(Compets, UnResultatEstUnChangementDuDocument)
{
    TCompetition compet(10, 1);
    Ecrit([&](TWriter &w) { compet.Compets.Ecrire(w); });
    ASSERT_FALSE(compet.Compets.IsModified());
    // A result set deep in the bracket must reach the container's flag through the category and
    // the competition, so that the season is seen as changed.
    Ligne(compet.Tableau(), 3, 4).SetClassement(1);
    EXPECT_TRUE(compet.Tableau().IsModified());
    EXPECT_TRUE(compet.Categorie->IsModified());
    EXPECT_TRUE(compet.Compet->IsModified());
    EXPECT_TRUE(compet.Compets.IsModified());
}

TEST(Compets, SeRelitALOctetPres)
{
    // With the fixed clock, the competition's start date becomes 45000.25, and only the end date
    // is set by hand.
    THorlogeFixe horloge(45000.25);
    TCompets compets;
    auto c = std::make_unique<TCompet>(&compets);
    c->SetIntitule(QStringLiteral("Coupe de la Côte"));
    c->SetDateFin(45002.0);
    c->SetOfficielle(true);
    AjouterParticipant(*c->GetCategorie(0), QStringLiteral("Durand"), QStringLiteral("Léa"), QStringLiteral("Anglet"));
    AjouterParticipant(*c->GetCategorie(0), QStringLiteral("Martin"), QStringLiteral("Éloi"));
    c->GetCategorie(0)->SetTypeTableau(1);
    Ligne(*c->GetCategorie(0)->Tableau(), 1, 2).SetClassement(1);
    AjouterParticipant(*c->GetCategorie(5), QStringLiteral("Roux"), QStringLiteral("Ana"));
    c->GetCategorie(5)->SetTypeTableau(6);
    // Category 3 gets type 200, which has no bracket, to check that the number alone is saved and
    // restored.
    c->GetCategorie(3)->SetTypeTableau(200);
    compets.AjouterCompet(std::move(c));
    // A second, empty competition follows in the same container.
    compets.AjouterCompet(std::make_unique<TCompet>(&compets));

    const QByteArray octets = Ecrit([&](TWriter &w) { compets.Ecrire(w); });
    // Writing clears the modified flag.
    EXPECT_FALSE(compets.IsModified());
    // Container version 1, list, then the first competition: version 2, its title.
    EXPECT_EQ(EnHex(octets.left(7)), EnHex(Hex("0201 01 0202 0610")));

    TCompets relues;
    TReader r(octets);
    // Reading restores titles, dates, participants, results, brackets and parent pointers, leaves
    // nothing flagged, and writes back identical bytes.
    relues.Lire(r);
    EXPECT_EQ(r.Position(), octets.size());
    EXPECT_FALSE(relues.IsModified());
    ASSERT_EQ(relues.NbCompets(), 2);
    const TCompet &lue = *relues.GetCompet(0);
    EXPECT_EQ(lue.Compets(), &relues);
    EXPECT_EQ(lue.Intitule(), QStringLiteral("Coupe de la Côte"));
    EXPECT_EQ(lue.DateDebut(), 45000.25);
    EXPECT_EQ(lue.DateFin(), 45002.0);
    EXPECT_TRUE(lue.Officielle());
    EXPECT_EQ(Noms(*lue.GetCategorie(0)), (QStringList{QStringLiteral("Durand"), QStringLiteral("Martin")}));
    EXPECT_EQ(lue.GetCategorie(0)->GetParticipant(0)->Club(), QStringLiteral("Anglet"));
    EXPECT_EQ(lue.GetCategorie(0)->GetParticipant(0)->CategorieCompet(), lue.GetCategorie(0));
    EXPECT_EQ(Ligne(*lue.GetCategorie(0)->Tableau(), 1, 2).Classement(), 1);
    EXPECT_EQ(lue.GetCategorie(5)->Tableau()->GetTypeTableau(), 6);
    EXPECT_EQ(lue.GetCategorie(3)->TypeTableau(), 200);
    EXPECT_EQ(lue.GetCategorie(3)->Tableau(), nullptr);
    EXPECT_EQ(EnHex(Ecrit([&](TWriter &w) { relues.Ecrire(w); })), EnHex(octets));
}

TEST(Compet, AncienneVersionACinqCategories)
{
    // An empty category of the old block, used four times before a fifth that holds one
    // participant. The competition's own fields come first: a title, two dates and a boolean.
    const QByteArray categorieVide = Hex("0201 01 00 0200");
    const QByteArray debut = Ecrit([](TWriter &w) {
        w.WriteString(QStringLiteral("Trophée"));
        w.WriteFloat(45000.0);
        w.WriteFloat(45001.0);
        w.WriteBoolean(false);
    });
    // The fifth category: an integer 1, a list holding one participant with last name, first name
    // and an empty club, then a 0 written after the list.
    const QByteArray open = Ecrit([](TWriter &w) {
        w.WriteInteger(1);
        w.WriteListBegin();
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("Roux"));
        w.WriteString(QStringLiteral("Ana"));
        w.WriteString(QString());
        w.WriteListEnd();
        w.WriteInteger(0);
    });
    const QByteArray categories = categorieVide + categorieVide + categorieVide + categorieVide + open;

    TCompets compets;
    // The old block has only five categories. Reading it fills the first five, leaves the sixth
    // empty, and flags no change.
    const std::unique_ptr<TCompet> c = Relue(compets, Hex("0201") + debut + categories);
    EXPECT_FALSE(c->IsModified());
    EXPECT_EQ(c->Intitule(), QStringLiteral("Trophée"));
    EXPECT_EQ(Noms(*c->GetCategorie(4)), QStringList{QStringLiteral("Roux")});
    EXPECT_EQ(c->GetCategorie(5)->NbParticipants(), 0);
    EXPECT_EQ(c->GetCategorie(5)->Tableau(), nullptr);
    // Written again in the current version, with the sixth category.
    EXPECT_EQ(EnHex(Ecrit([&](TWriter &w) { c->Ecrire(w); })), EnHex(Hex("0202") + debut + categories + categorieVide));
}

TEST(CategorieCompet, TypeLuSansTableau)
{
    // Only the low byte of the stored type counts; a type without layout has no bracket block.
    const struct {
        const char *bloc;
        int type;
        const char *reecrit;
    } cas[] = {
        {"0201 01 00 0200", 0, "0201 01 00 0200"},
        {"0201 01 00 03c800", 200, "0201 01 00 03c800"},
        {"0201 01 00 030701", 7, "0201 01 00 0207"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bloc);
        TCompetition compet(0);
        // Each case reads one stored category block into category 1 and writes it back.
        TCategorieCompet &cat = *compet.Compet->GetCategorie(1);
        const QByteArray bloc = Hex(c.bloc);
        TReader r(bloc);
        cat.Lire(r);
        EXPECT_EQ(cat.TypeTableau(), c.type);
        EXPECT_EQ(cat.Tableau(), nullptr);
        EXPECT_FALSE(cat.IsModified());
        // The third case shows that the rewrite can be shorter than the block read, since only the
        // kept type is written.
        EXPECT_EQ(EnHex(Ecrit([&](TWriter &w) { cat.Ecrire(w); })), EnHex(Hex(c.reecrit)));
    }
}

TEST(Compets, Importer)
{
    TCompets ici;
    auto existante = std::make_unique<TCompet>(&ici);
    existante->SetIntitule(QStringLiteral("coupe d'hiver"));
    ici.AjouterCompet(std::move(existante));
    // Snapshot so that the container starts unmodified.
    Ecrit([&](TWriter &w) { ici.Ecrire(w); });

    TCompetition autre(10, 1);
    autre.Compet->SetIntitule(QStringLiteral("Coupe d'Hiver"));
    QStringList messages;
    // The title differs from an existing one only in case, so the import adds nothing and reports
    // a message. It still returns true, and the container stays unmodified.
    EXPECT_TRUE(ici.ImporterCompet(*autre.Compet, messages));
    EXPECT_EQ(messages,
              QStringList{QStringLiteral(
                  "Impossible d'importer la compétition \"Coupe d'Hiver\" ! Cette compétition existe déjà.")});
    EXPECT_EQ(ici.NbCompets(), 1);
    EXPECT_FALSE(ici.IsModified());

    autre.Compet->SetIntitule(QStringLiteral("Open de Noël"));
    autre.Compet->SetOfficielle(true);
    // Placing and classing heat 1 before writing gives the source some results and leaves it
    // unmodified.
    autre.Tableau().PlacerPremierTour();
    Classer(autre.Tableau(), 1, {2, 1});
    Ecrit([&](TWriter &w) { autre.Compets.Ecrire(w); });
    messages.clear();
    EXPECT_TRUE(ici.ImporterCompet(*autre.Compet, messages));
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(ici.NbCompets(), 2);
    EXPECT_TRUE(ici.IsModified());

    const TCompet &copie = *ici.GetCompet(1);
    // The import builds a new competition whose parent is the importing container. Its categories,
    // participants and bracket are new objects pointing to their new parents.
    EXPECT_NE(&copie, autre.Compet);
    EXPECT_EQ(copie.Compets(), &ici);
    EXPECT_EQ(copie.Intitule(), QStringLiteral("Open de Noël"));
    EXPECT_TRUE(copie.Officielle());
    EXPECT_EQ(copie.DateDebut(), autre.Compet->DateDebut());
    // The copy takes the source's flag: nothing changed in it since it was written.
    EXPECT_FALSE(copie.IsModified());
    const TCategorieCompet &cat = *copie.GetCategorie(0);
    EXPECT_EQ(cat.Compet(), &copie);
    EXPECT_EQ(Noms(cat), Noms(*autre.Categorie));
    EXPECT_EQ(cat.GetParticipant(3)->CategorieCompet(), &cat);
    ASSERT_TRUE(cat.Tableau());
    EXPECT_NE(cat.Tableau(), &autre.Tableau());
    EXPECT_EQ(cat.Tableau()->CategorieCompet(), &cat);
    EXPECT_EQ(cat.Tableau()->NomCategorie(), QStringLiteral("Benjamins"));
    EXPECT_EQ(Ligne(*cat.Tableau(), 1, 1).Classement(), 2);
    // The copied bracket keeps heat 1's participants in their order.
    EXPECT_EQ(Participants(*cat.Tableau(), 1), QStringLiteral("2 3 6 7 9"));

    // A changed source gives a changed copy.
    autre.Compet->SetIntitule(QStringLiteral("Open de Pâques"));
    // The new title is not yet in the container, so this import adds a third competition at index
    // 2.
    EXPECT_TRUE(ici.ImporterCompet(*autre.Compet, messages));
    EXPECT_TRUE(ici.GetCompet(2)->IsModified());
}

TEST(CategorieCompet, CopieDeTravail)
{
    // The competition sheet edits a copy and copies it back on OK.
    TCompetition compet(10, 1);
    // Classes heat 1 so that the copy has a result to carry.
    Classer(compet.Tableau(), 1, {1, 2});
    TCompet copie(&compet.Compets);
    TCategorieCompet &travail = *copie.GetCategorie(0);
    // Copier takes participants and bracket from the source and attaches them to the competition
    // given, and the working copy ends up flagged modified.
    travail.Copier(*compet.Categorie, &copie);
    EXPECT_EQ(travail.Compet(), &copie);
    EXPECT_EQ(Ligne(*travail.Tableau(), 1, 2).Classement(), 2);
    EXPECT_TRUE(travail.IsModified());

    travail.SupprimerParticipant(0);
    travail.SetTypeTableau(2);
    // Copying back replaces the category's content. Nine participants remain, the bracket becomes
    // type 2 with its results reset to -1, and the parent pointers are those of the original
    // competition.
    compet.Categorie->Copier(travail, compet.Compet);
    EXPECT_EQ(compet.Categorie->Compet(), compet.Compet);
    EXPECT_EQ(compet.Categorie->NbParticipants(), 9);
    EXPECT_EQ(compet.Tableau().GetTypeTableau(), 2);
    EXPECT_EQ(compet.Tableau().CategorieCompet(), compet.Categorie);
    EXPECT_EQ(Ligne(compet.Tableau(), 1, 2).Classement(), -1);
}

TEST(Compets, DansLeFichierDeLaSaison)
{
    // QTemporaryDir removes its folder, season file included, when it goes out of scope.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("saison.kvl"));
    {
        TExercice e;
        auto c = std::make_unique<TCompet>(&e.Compets());
        c->SetIntitule(QStringLiteral("Coupe"));
        AjouterParticipant(*c->GetCategorie(4), QStringLiteral("Roux"), QStringLiteral("Ana"));
        c->GetCategorie(4)->SetTypeTableau(2);
        Ligne(*c->GetCategorie(4)->Tableau(), 6, 4).SetClassement(3);
        e.Compets().AjouterCompet(std::move(c));
        EXPECT_TRUE(e.IsModified());
        // Saving to the file clears the exercise's modified flag.
        ASSERT_TRUE(e.Enregistrer(fichier));
        EXPECT_FALSE(e.IsModified());
    }
    TExercice e;
    // Loading reads the competitions back and leaves the exercise unmodified.
    ASSERT_TRUE(e.Charger(fichier));
    ASSERT_EQ(e.Compets().NbCompets(), 1);
    const TCategorieCompet &open = *e.Compets().GetCompet(0)->GetCategorie(4);
    EXPECT_EQ(Noms(open), QStringList{QStringLiteral("Roux")});
    EXPECT_EQ(Ligne(*open.Tableau(), 6, 4).Classement(), 3);
    EXPECT_FALSE(e.IsModified());
    // Vider empties the competitions of the loaded exercise.
    e.Vider();
    EXPECT_EQ(e.Compets().NbCompets(), 0);
}
