// The bracket's block in the season file: the results alone in the current form, the whole
// structure in the old one.

#include "Outils.h"
#include "support/Octets.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One line of the old block, with its four integers in the order they are written: source place,
// source heat, participant, and place reached.
struct TLigneV1 {
    int place;
    int serie;
    int participant;
    int classement;
};
// One old heat: its lines, then its grid rectangle, which is written after the line list.
struct TSerieV1 {
    TRect grille;
    std::vector<TLigneV1> lignes;
};
using TTourV1 = std::vector<TSerieV1>;

// An old block, as the first versions of the program wrote it.
QByteArray BlocVersion1(const std::vector<TTourV1> &tours)
{
    // Nests three lists: rounds, heats and lines. Each item is opened by the integer 1, and the
    // whole block by another 1. A heat closes its line list before writing its grid's four
    // coordinates.
    return Ecrit([&](TWriter &w) {
        w.WriteInteger(1);
        w.WriteListBegin();
        for (const TTourV1 &tour : tours) {
            w.WriteInteger(1);
            w.WriteListBegin();
            for (const TSerieV1 &serie : tour) {
                w.WriteInteger(1);
                w.WriteListBegin();
                for (const TLigneV1 &l : serie.lignes) {
                    w.WriteInteger(1);
                    w.WriteInteger(l.place);
                    w.WriteInteger(l.serie);
                    w.WriteInteger(l.participant);
                    w.WriteInteger(l.classement);
                }
                w.WriteListEnd();
                w.WriteInteger(serie.grille.Left);
                w.WriteInteger(serie.grille.Top);
                w.WriteInteger(serie.grille.Right);
                w.WriteInteger(serie.grille.Bottom);
            }
            w.WriteListEnd();
        }
        w.WriteListEnd();
    });
}

// The old form of a bracket's present structure, each line given a participant and a place.
std::vector<TTourV1> StructureDe(const TTableauCompet &t, int participant, int classement)
{
    // Copies the rounds, heats, line sources and grid rectangles of a bracket and gives every line
    // the same participant and place, so that an old block can describe the same layout.
    std::vector<TTourV1> tours;
    for (int i = 0; i < t.NbTours(); ++i) {
        TTourV1 tour;
        for (int s = 0; s < t.GetTour(i)->NbSeries(); ++s) {
            const TSerieCompet &serie = *t.GetTour(i)->GetSerie(s);
            TSerieV1 v1{serie.RectGrille(), {}};
            for (int l = 0; l < serie.NbLignes(); ++l)
                v1.lignes.push_back(
                    {serie.GetLigne(l)->PlaceSource(), serie.GetLigne(l)->SerieSource(), participant, classement});
            tour.push_back(v1);
        }
        tours.push_back(tour);
    }
    return tours;
}

void Lire(TTableauCompet &t, const QByteArray &octets)
{
    TReader r(octets);
    t.Lire(r);
    // Besides reading, checks that the reader stopped exactly at the block's end, neither short of
    // it nor past it.
    EXPECT_EQ(r.Position(), octets.size()) << "le bloc est lu en entier";
}

QByteArray Ecrire(TTableauCompet &t)
{
    return Ecrit([&](TWriter &w) { t.Ecrire(w); });
}

} // namespace

TEST(BlocTableau, VideALaTailleDeSaStructureEtSeRelitALOctetPres)
{
    // Byte sizes of the block for an empty bracket of each type from 1 to 6.
    const struct {
        int type;
        int taille;
    } cas[] = {{1, 96}, {2, 152}, {3, 214}, {4, 324}, {5, 448}, {6, 818}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<TTableauCompet> t = CreerTableauDeType(c.type, nullptr);
        const QByteArray octets = Ecrire(*t);
        EXPECT_EQ(octets.size(), c.taille);
        // Writing leaves the bracket unmodified, and reading it back does too.
        EXPECT_FALSE(t->IsModified());
        const std::unique_ptr<TTableauCompet> relu = CreerTableauDeType(c.type, nullptr);
        Lire(*relu, octets);
        EXPECT_FALSE(relu->IsModified());
        // A re-read bracket writes the very same bytes, which are compared as hex text so that a
        // failure shows them.
        EXPECT_EQ(EnHex(Ecrire(*relu)), EnHex(octets));
    }
    // Bracket, round and heat versions, then each line: version, participant, place.
    EXPECT_EQ(EnHex(Ecrire(*CreerTableauDeType(1, nullptr)).left(12)), EnHex(Hex("0202 0202 0202 0202 02ff 02ff")));
}

TEST(BlocTableau, LesResultatsSeRelisentDansLaDisposition)
{
    TTableau_64 t(nullptr);
    int valeur = 0;
    for (int n = 1; n <= t.NbSeries(); ++n)
        for (int l = 1; l <= t.GetSerie(n)->NbLignes(); ++l) {
            // Participants are numbered from 1 in heat and line order, so each line holds a
            // distinct value.
            Ligne(t, n, l).SetParticipant(++valeur);
            // Places are stored as they are, whatever their range.
            Ligne(t, n, l).SetClassement(valeur % 7 == 0 ? -1 : valeur * 1000);
        }
    const QByteArray octets = Ecrire(t);
    TTableau_64 relu(nullptr);
    Lire(relu, octets);
    EXPECT_FALSE(relu.IsModified());
    for (int n = 1; n <= t.NbSeries(); ++n)
        for (int l = 1; l <= t.GetSerie(n)->NbLignes(); ++l) {
            EXPECT_EQ(Ligne(relu, n, l).Participant(), Ligne(t, n, l).Participant());
            EXPECT_EQ(Ligne(relu, n, l).Classement(), Ligne(t, n, l).Classement());
            // Reading restores the values without flagging the lines as changed.
            EXPECT_FALSE(Ligne(relu, n, l).Modified());
        }
}

TEST(BlocTableau, UneVersionPlusRecenteSeLitCommeLaDeuxieme)
{
    TTableau_0_10 t(nullptr);
    Ligne(t, 3, 2).SetClassement(4);
    QByteArray octets = Ecrire(t);
    octets[1] = 3; // the bracket's version
    TTableau_0_10 relu(nullptr);
    Lire(relu, octets);
    EXPECT_EQ(Ligne(relu, 3, 2).Classement(), 4);
}

TEST(BlocTableau, AncienneVersionDeLaMemeStructure)
{
    const TTableau_0_10 modele(nullptr);
    // An old-form block for the same layout, with participant 5 and place 2 on every line.
    const QByteArray ancien = BlocVersion1(StructureDe(modele, 5, 2));
    TTableau_0_10 t(nullptr);
    Lire(t, ancien);
    EXPECT_FALSE(t.IsModified());
    EXPECT_EQ(Participants(t, 3), QStringLiteral("5 5 5 5"));
    EXPECT_EQ(Ligne(t, 2, 5).Classement(), 2);
    // The layout rebuilds this structure: the current form holds only the results.
    const QByteArray octets = Ecrire(t);
    // The results-only form is as long as the block of an empty type 1 bracket in the table above.
    EXPECT_EQ(octets.size(), 96);
    TTableau_0_10 relu(nullptr);
    Lire(relu, octets);
    EXPECT_EQ(Participants(relu, 1), QStringLiteral("5 5 5 5 5"));
    EXPECT_EQ(Ligne(relu, 3, 4).Classement(), 2);
}

TEST(BlocTableau, AncienneVersionDUneAutreStructure)
{
    // One first-round heat of three seeds and a final of two lines, not the layout's 3 heats.
    const std::vector<TTourV1> tours = {
        {{{0, 0, 80, 40}, {{2, 0, 2, 1}, {1, 0, 1, 2}, {3, 0, -1, -1}}}},
        {{{0, 50, 80, 90}, {{1, 1, 2, -1}, {2, 1, 1, -1}}}},
    };
    // Each line is {source place, source heat, participant, place}. In heat 1, participant 2
    // placed 1, participant 1 placed 2, and the third seed has neither participant nor place. The
    // final takes places 1 and 2 of heat 1.
    const QByteArray ancien = BlocVersion1(tours);
    TTableau_0_10 t(nullptr);
    Lire(t, ancien);
    EXPECT_FALSE(t.IsModified());
    // The old block's own rounds and heats replace the layout's.
    ASSERT_EQ(t.NbTours(), 2);
    ASSERT_EQ(t.NbSeries(), 2);
    EXPECT_EQ(t.GetSerie(1)->RectGrille(), (TRect{0, 0, 80, 40}));
    EXPECT_EQ(t.GetSerie(2)->RectGrille(), (TRect{0, 50, 80, 90}));
    EXPECT_EQ(t.GetSerie(1)->NbLignes(), 3);
    EXPECT_EQ(Ligne(t, 1, 1).PlaceSource(), 2);
    EXPECT_EQ(Ligne(t, 2, 2).PlaceSource(), 2);
    EXPECT_EQ(Ligne(t, 2, 2).SerieSource(), 1);
    EXPECT_EQ(Ligne(t, 1, 2).Classement(), 2);
    EXPECT_EQ(Participants(t, 2), QStringLiteral("2 1"));
    EXPECT_EQ(t.GetTypeTableau(), 1);

    // Saved again, it keeps the form that describes it, which every reader accepts.
    EXPECT_EQ(EnHex(Ecrire(t)), EnHex(ancien));
    TTableau_0_10 relu(nullptr);
    Lire(relu, ancien);
    EXPECT_EQ(relu.NbSeries(), 2);

    // Its own structure still works: results carry from its first heat to its final.
    TCompetition compet(3, 1);
    // Once the bracket is copied into a competition, placing the first round and propagating carry
    // participant 2 (placed first) and participant 1 (placed second) to the final's two lines.
    compet.Tableau().Copier(t, compet.Categorie);
    compet.Tableau().PlacerPremierTour();
    compet.Tableau().PropagerResultats();
    EXPECT_EQ(Participants(compet.Tableau(), 1), QStringLiteral("2 1 3"));
    EXPECT_EQ(Participants(compet.Tableau(), 2), QStringLiteral("2 1"));
}

TEST(BlocTableau, AncienneVersionSansTour)
{
    const QByteArray ancien = BlocVersion1({});
    TCompetition compet(4, 1);
    TTableauCompet &t = compet.Tableau();
    Lire(t, ancien);
    EXPECT_EQ(t.NbTours(), 0);
    // A bracket read with no round must still accept placing and propagating, and the block
    // written afterwards is compared byte for byte.
    t.PlacerPremierTour();
    t.PropagerResultats();
    EXPECT_EQ(EnHex(Ecrire(t)), EnHex(Hex("0201 01 00")));
}
