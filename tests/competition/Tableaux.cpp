// The six layouts: the rounds, heats and lines each one builds, which seed lands on which
// line, where each place of each heat goes, and what each answers about its printing.

#include "Outils.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Expected shape of one layout. The series strings are compared verbatim with what Decrire builds
// for each heat, so they must follow its format exactly.
struct TDescriptionTableau {
    int type;
    int hauteurPolice;
    // Seeds 1 to nbTetes each appear once in the first round; LesMeilleuresTetesVontEnFinale also
    // uses this as the participant count, so every first-round line is filled.
    int nbTetes;
    int largeurGrille; // mm
    // Compared with the largest Bottom over all heat grids, just as largeurGrille is compared with
    // the largest Right.
    int hauteurGrille;
    // Per heat, by number: "round left top right bottom: sources", a seed in the first round,
    // place.heat afterwards.
    std::vector<const char *> series;
};

// One entry per layout, in type order 1 to 6. LesMeilleuresTetesVontEnFinale indexes it by type -
// 1, so the order must follow the types.
const std::vector<TDescriptionTableau> &Descriptions()
{
    // Built once on first call; the returned reference stays valid for every test.
    static const std::vector<TDescriptionTableau> d = {
        {1,
         50,
         10,
         194,
         105,
         {
             "1 0 0 94 49: 2 3 6 7 9",
             "1 100 0 194 49: 1 4 5 8 10",
             "2 0 63 94 105: 1.1 1.2 2.1 2.2",
         }},
        {2,
         35,
         12,
         208,
         107,
         {
             "1 0 0 67 32: 3 4 9 10",
             "1 71 0 138 32: 2 5 8 11",
             "1 141 0 208 32: 1 6 7 12",
             "2 0 41 67 67: 1.1 1.2 2.3",
             "2 71 41 138 67: 1.3 2.1 2.2",
             "3 0 77 67 107: 1.4 1.5 2.4 2.5",
         }},
        {3,
         35,
         20,
         252,
         105,
         {
             "1 0 0 61 33: 3 6 11 14 18",
             "1 64 0 125 33: 2 7 10 15 19",
             "1 127 0 188 33: 1 8 9 16 20",
             "1 191 0 252 33: 4 5 12 13 17",
             "2 0 41 61 69: 1.1 1.2 2.3 2.4",
             "2 64 41 125 69: 1.3 1.4 2.1 2.2",
             "3 0 77 61 105: 1.5 1.6 2.5 2.6",
         }},
        {4,
         35,
         24,
         258,
         173,
         {
             "1 0 0 62 30: 5 8 17 20",
             "1 66 0 128 30: 3 10 15 22",
             "1 131 0 193 30: 2 11 14 23",
             "1 0 34 62 64: 1 12 13 24",
             "1 66 34 128 64: 4 9 16 21",
             "1 131 34 193 64: 6 7 18 19",
             "2 0 72 62 96: 1.1 1.2 2.3",
             "2 66 72 128 96: 1.3 2.1 2.2",
             "2 131 72 193 96: 1.4 2.5 2.6",
             "2 196 72 258 96: 1.5 1.6 2.4",
             "3 0 105 62 135: 1.7 1.8 2.9 2.10",
             "3 66 105 128 135: 1.9 1.10 2.7 2.8",
             "4 0 143 62 173: 1.11 1.12 2.11 2.12",
         }},
        {5,
         35,
         40,
         253,
         170,
         {
             "1 0 0 60 30: 6 11 22 27 35",
             "1 64 0 124 30: 3 14 19 30 38",
             "1 129 0 189 30: 7 10 23 26 34",
             "1 193 0 253 30: 2 15 18 31 39",
             "1 0 35 60 65: 1 16 17 32 40",
             "1 64 35 124 65: 8 9 24 25 33",
             "1 129 35 189 65: 4 13 20 29 37",
             "1 193 35 253 65: 5 12 21 28 36",
             "2 0 74 60 100: 1.1 1.2 2.3 2.4",
             "2 64 74 124 100: 1.3 1.4 2.1 2.2",
             "2 129 74 189 100: 1.5 1.6 2.7 2.8",
             "2 193 74 253 100: 1.7 1.8 2.5 2.6",
             "3 0 107 60 134: 1.9 1.10 2.11 2.12",
             "3 64 107 124 134: 1.11 1.12 2.9 2.10",
             "4 0 143 60 170: 1.13 1.14 2.13 2.14",
         }},
        {6,
         35,
         64,
         405,
         241,
         {
             "1 0 0 64 26: 3 30 35 62",
             "1 66 0 130 26: 14 19 46 51",
             "1 0 30 64 56: 6 27 38 59",
             "1 66 30 130 56: 11 22 43 54",
             "1 0 60 64 86: 7 26 39 58",
             "1 66 60 130 86: 10 23 42 55",
             "1 0 90 64 116: 2 31 34 63",
             "1 66 90 130 116: 15 18 47 50",
             "1 0 125 64 151: 1 32 33 64",
             "1 66 125 130 151: 16 17 48 49",
             "1 0 155 64 181: 8 25 40 57",
             "1 66 155 130 181: 9 24 41 56",
             "1 0 185 64 211: 4 29 36 61",
             "1 66 185 130 211: 13 20 45 52",
             "1 0 215 64 241: 5 28 37 60",
             "1 66 215 130 241: 12 21 44 53",
             "2 132 0 197 26: 1.1 1.2 2.3 2.4",
             "2 132 30 197 56: 1.3 1.4 2.1 2.2",
             "2 132 60 197 86: 1.5 1.6 2.7 2.8",
             "2 132 90 197 116: 1.7 1.8 2.5 2.6",
             "2 132 125 197 151: 1.9 1.10 2.11 2.12",
             "2 132 155 197 181: 1.11 1.12 2.9 2.10",
             "2 132 185 197 211: 1.13 1.14 2.15 2.16",
             "2 132 215 197 241: 1.15 1.16 2.13 2.14",
             "3 210 15 275 41: 1.17 1.18 2.19 2.20",
             "3 210 75 275 101: 1.19 1.20 2.17 2.18",
             "3 210 140 275 166: 1.21 1.22 2.23 2.24",
             "3 210 200 275 226: 1.23 1.24 2.21 2.22",
             "4 275 45 340 71: 1.25 1.26 2.27 2.28",
             "4 275 170 340 196: 1.27 1.28 2.25 2.26",
             "5 340 110 405 136: 1.29 1.30 2.29 2.30",
         }},
    };
    return d;
}

// Rebuilds a heat's description in the table's format. The number must be between 1 and NbSeries,
// because the heat found at 560 is dereferenced unchecked.
QString Decrire(const TTableauCompet &t, int numero)
{
    // Heat numbers run 1-based across rounds in round order. The loop finds the round whose range
    // holds the number. Type 1, heat 3: at i=0, passees=0 and 3 > 2; at i=1, passees=2 and 2 < 3
    // <= 3, so tour = 2.
    int tour = 0;
    for (int i = 0, passees = 0; i < t.NbTours(); passees += t.GetTour(i)->NbSeries(), ++i)
        if (numero > passees && numero <= passees + t.GetTour(i)->NbSeries())
            tour = i + 1;
    const TSerieCompet &s = *t.GetSerie(numero);
    const TRect &g = s.RectGrille();
    QStringList sources;
    for (int i = 0; i < s.NbLignes(); ++i) {
        const TLigneSerie &l = *s.GetLigne(i);
        // SerieSource 0 marks a first-round line, whose PlaceSource is a seed. Otherwise the text
        // is place.heat, so "1.2" means place 1 of heat 2.
        sources << (l.SerieSource() == 0 ? QString::number(l.PlaceSource())
                                         : QStringLiteral("%1.%2").arg(l.PlaceSource()).arg(l.SerieSource()));
    }
    // Each arg fills the lowest remaining marker, so the calls must keep this order.
    return QStringLiteral("%1 %2 %3 %4 %5: %6")
        .arg(tour)
        .arg(g.Left)
        .arg(g.Top)
        .arg(g.Right)
        .arg(g.Bottom)
        .arg(sources.join(u' '));
}

} // namespace

// Builds every layout without an owner and checks it against its table row: font height, heats,
// grid extent and empty lines.
TEST(Dispositions, ConstruisentLesSeriesDeLeurTable)
{
    for (const TDescriptionTableau &d : Descriptions()) {
        SCOPED_TRACE(d.type);
        const std::unique_ptr<TTableauCompet> t = CreerTableauDeType(d.type, nullptr);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->GetTypeTableau(), d.type);
        EXPECT_EQ(t->GetHauteurPolice(), d.hauteurPolice);
        ASSERT_EQ(t->NbSeries(), int(d.series.size()));
        // The grid extent is the largest right and bottom edge over all heats, not the edges of
        // the last heat.
        int droite = 0;
        int bas = 0;
        for (int n = 1; n <= t->NbSeries(); ++n) {
            EXPECT_EQ(Decrire(*t, n), QString::fromUtf8(d.series[std::size_t(n - 1)])) << "série " << n;
            droite = std::max(droite, t->GetSerie(n)->RectGrille().Right);
            bas = std::max(bas, t->GetSerie(n)->RectGrille().Bottom);
            for (int l = 1; l <= t->GetSerie(n)->NbLignes(); ++l) {
                const TLigneSerie &ligne = Ligne(*t, n, l);
                // A freshly built line is unmodified and holds -1, meaning no participant and no
                // place.
                EXPECT_FALSE(ligne.Modified());
                EXPECT_EQ(ligne.Participant(), -1);
                EXPECT_EQ(ligne.Classement(), -1);
            }
        }
        EXPECT_EQ(droite, d.largeurGrille);
        EXPECT_EQ(bas, d.hauteurGrille);
        EXPECT_EQ(t->GetTour(t->NbTours() - 1)->NbSeries(), 1) << "la finale est seule dans son tour";
        // Building appends rounds, heats and lines: a new bracket is a change until it is saved.
        EXPECT_TRUE(t->IsModified());
    }
    // Types outside 1 to 6 build nothing.
    EXPECT_FALSE(CreerTableauDeType(0, nullptr));
    EXPECT_FALSE(CreerTableauDeType(7, nullptr));
}

// Multisets catch both missing and duplicate sources, which a plain set or a count alone would
// miss.
TEST(Dispositions, ChaqueTeteUneFoisEtLesDeuxPremiersDeChaqueSerieUneFois)
{
    for (const TDescriptionTableau &d : Descriptions()) {
        SCOPED_TRACE(d.type);
        const std::unique_ptr<TTableauCompet> t = CreerTableauDeType(d.type, nullptr);
        std::multiset<int> tetes;
        const TTourCompet &premier = *t->GetTour(0);
        for (int s = 0; s < premier.NbSeries(); ++s)
            for (int l = 0; l < premier.GetSerie(s)->NbLignes(); ++l) {
                EXPECT_EQ(premier.GetSerie(s)->GetLigne(l)->SerieSource(), 0);
                tetes.insert(premier.GetSerie(s)->GetLigne(l)->PlaceSource());
            }
        std::multiset<int> attendues;
        for (int i = 1; i <= d.nbTetes; ++i)
            attendues.insert(i);
        // Every seed from 1 to nbTetes sits on exactly one first-round line.
        EXPECT_EQ(tetes, attendues);

        // Number of the first heat of the previous round. Each later round must take places 1 and
        // 2 of each of that round's heats exactly once. For type 1, round 2 expects {1,1}, {2,1},
        // {1,2} and {2,2}, the pairs being (place, heat).
        int premiereDuTourPrecedent = 1;
        int numero = premier.NbSeries() + 1;
        for (int tour = 1; tour < t->NbTours(); ++tour) {
            std::multiset<std::pair<int, int>> sources;
            for (int s = 0; s < t->GetTour(tour)->NbSeries(); ++s, ++numero) {
                const TSerieCompet &serie = *t->GetTour(tour)->GetSerie(s);
                // Later heats hold three to five lines.
                EXPECT_GE(serie.NbLignes(), 3);
                EXPECT_LE(serie.NbLignes(), 5);
                for (int l = 0; l < serie.NbLignes(); ++l)
                    sources.insert({serie.GetLigne(l)->PlaceSource(), serie.GetLigne(l)->SerieSource()});
            }
            std::multiset<std::pair<int, int>> attendus;
            for (int h = premiereDuTourPrecedent; h < premiereDuTourPrecedent + t->GetTour(tour - 1)->NbSeries(); ++h) {
                attendus.insert({1, h});
                attendus.insert({2, h});
            }
            EXPECT_EQ(sources, attendus) << "tour " << tour + 1;
            premiereDuTourPrecedent += t->GetTour(tour - 1)->NbSeries();
        }
    }
}

// In the 64-seed layout, 16 first-round heats come first, so heat 16 is the last of round 1 and
// heat 17 the first of round 2. Heat 31 is the lone final, and numbers outside 1 to 31 give null.
TEST(TableauCompet, NumerosDeSeries)
{
    const TTableau_64 t(nullptr);
    EXPECT_EQ(t.NbSeries(), 31);
    EXPECT_EQ(t.GetSerie(0), nullptr);
    EXPECT_EQ(t.GetSerie(-1), nullptr);
    EXPECT_EQ(t.GetSerie(32), nullptr);
    EXPECT_EQ(t.GetSerie(31), t.GetTour(4)->GetSerie(0));
    EXPECT_EQ(t.GetSerie(17), t.GetTour(1)->GetSerie(0));
    EXPECT_EQ(t.GetSerie(16), t.GetTour(0)->GetSerie(15));
    EXPECT_EQ(Decrire(t, 31), QStringLiteral("5 340 110 405 136: 1.29 1.30 2.29 2.30"));

    // A bracket built with no layout has no heats, and every number gives null.
    const TTableauCompet vide(nullptr);
    EXPECT_EQ(vide.NbSeries(), 0);
    EXPECT_EQ(vide.GetSerie(1), nullptr);
}

// The expected first-round lines by layout and participant count, where "-" is an empty line.
// Seeds above the count leave their lines empty, for example seeds 8 to 10 with 7 participants.
// Seeds 11 and 12 have no line at all in the 10-seed layout.
TEST(TableauCompet, PlacementDuPremierTourParTete)
{
    const struct {
        int type;
        int nbParticipants;
        std::vector<const char *> premierTour;
    } cas[] = {
        {1, 7, {"2 3 6 7 -", "1 4 5 - -"}},
        {1, 10, {"2 3 6 7 9", "1 4 5 8 10"}},
        {1, 12, {"2 3 6 7 9", "1 4 5 8 10"}},
        {1, 0, {"- - - - -", "- - - - -"}},
        {2, 9, {"3 4 9 -", "2 5 8 -", "1 6 7 -"}},
        {6,
         33,
         {"3 30 - -", "14 19 - -", "6 27 - -", "11 22 - -", "7 26 - -", "10 23 - -", "2 31 - -", "15 18 - -",
          "1 32 33 -", "16 17 - -", "8 25 - -", "9 24 - -", "4 29 - -", "13 20 - -", "5 28 - -", "12 21 - -"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " / " << c.nbParticipants);
        TCompetition compet(c.nbParticipants, c.type);
        TTableauCompet &t = compet.Tableau();
        // Lines of later rounds lose whoever stood on them before.
        for (int n = 1; n <= t.NbSeries(); ++n)
            for (int l = 1; l <= t.GetSerie(n)->NbLignes(); ++l)
                Ligne(t, n, l).SetParticipant(99);
        // Every line was first set to 99. This checks that placing overwrites the first round and
        // empties the later rounds, as the checks at 698 confirm.
        t.PlacerPremierTour();
        for (std::size_t s = 0; s < c.premierTour.size(); ++s) {
            EXPECT_EQ(Participants(t, int(s) + 1), QString::fromUtf8(c.premierTour[s])) << "série " << s + 1;
            // The participant count equals the number of entries minus the dashes.
            EXPECT_EQ(t.GetSerie(int(s) + 1)->NbParticipants(), QString::fromUtf8(c.premierTour[s]).split(u' ').size() -
                                                                    QString::fromUtf8(c.premierTour[s]).count(u'-'));
        }
        for (int n = int(c.premierTour.size()) + 1; n <= t.NbSeries(); ++n)
            EXPECT_EQ(t.GetSerie(n)->NbParticipants(), 0);
    }
}

// Heat 1 holds 2 3 6 7 9 and heat 2 holds 1 4 5 8 10. The final takes 1.1 1.2 2.1 2.2, that is 3
// (place 1 of heat 1), 1, 6 and 4.
TEST(TableauCompet, ExempleATroisSeries)
{
    TCompetition compet(10, 1);
    TTableauCompet &t = compet.Tableau();
    t.PlacerPremierTour();
    Classer(t, 1, {3, 1, 2, 4, 5});
    Classer(t, 2, {1, 2, 3, 4, 5});
    t.PropagerResultats();
    EXPECT_EQ(Participants(t, 3), QStringLiteral("3 1 6 4"));
    // The results stay on their lines; nobody has a place in the final yet.
    EXPECT_EQ(Ligne(t, 1, 1).Classement(), 3);
    EXPECT_EQ(Ligne(t, 3, 1).Classement(), -1);
}

TEST(TableauCompet, DeuxFoisLaMemePlace)
{
    TCompetition compet(10, 1);
    TTableauCompet &t = compet.Tableau();
    t.PlacerPremierTour();
    Classer(t, 1, {1, 1, -1, -1, -1});
    Classer(t, 2, {1, 2});
    t.PropagerResultats();
    // Only the earlier line's surfer goes on; nobody holds place 2 of heat 1.
    EXPECT_EQ(Participants(t, 3), QStringLiteral("2 1 - 4"));
}

// A place belongs to its line, not to the surfer on it. Clearing or changing an earlier result
// moves surfers in the final while its typed places stay put.
TEST(TableauCompet, UnResultatResteASaLigne)
{
    TCompetition compet(10, 1);
    TTableauCompet &t = compet.Tableau();
    t.PlacerPremierTour();
    Classer(t, 1, {1, 2});
    Classer(t, 2, {2, 1});
    t.PropagerResultats();
    // Heat 1 gives 2 and 3 and heat 2 gives 4 then 1. The final 2 4 3 1 then gets the places 4 3 2
    // 1.
    Classer(t, 3, {4, 3, 2, 1});
    ASSERT_EQ(Participants(t, 3), QStringLiteral("2 4 3 1"));

    Ligne(t, 1, 1).SetClassement(-1);
    t.PropagerResultats();
    EXPECT_EQ(Participants(t, 3), QStringLiteral("- 4 3 1"));
    EXPECT_EQ(Ligne(t, 3, 1).Classement(), 4);

    // Another surfer arriving on the line takes the place typed for it before.
    Ligne(t, 1, 3).SetClassement(1);
    t.PropagerResultats();
    EXPECT_EQ(Participants(t, 3), QStringLiteral("6 4 3 1"));
    EXPECT_EQ(Ligne(t, 3, 1).Classement(), 4);

    Ligne(t, 1, 3).SetClassement(-1);
    Ligne(t, 1, 1).SetClassement(1);
    t.PropagerResultats();
    EXPECT_EQ(Participants(t, 3), QStringLiteral("2 4 3 1"));
}

// Ranking a heat by participant number means each place is 1 plus the count of lines holding a
// lower number.
TEST(TableauCompet, LesMeilleuresTetesVontEnFinale)
{
    // Heat after heat, in the order of their numbers, the lower numbers take the better places.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        TCompetition compet(Descriptions()[std::size_t(type - 1)].nbTetes, type);
        TTableauCompet &t = compet.Tableau();
        t.PlacerPremierTour();
        for (int n = 1; n <= t.NbSeries(); ++n) {
            // Propagating before each heat fills its lines from the heats already ranked. This
            // relies on every source heat having a lower number.
            t.PropagerResultats();
            const TSerieCompet &s = *t.GetSerie(n);
            for (int l = 0; l < s.NbLignes(); ++l) {
                int place = 1;
                for (int m = 0; m < s.NbLignes(); ++m)
                    place += s.GetLigne(m)->Participant() < s.GetLigne(l)->Participant();
                s.GetLigne(l)->SetClassement(place);
            }
        }
        t.PropagerResultats();
        EXPECT_EQ(Participants(t, t.NbSeries()), QStringLiteral("2 1 3 4"));
        if (type == 6) {
            EXPECT_EQ(Participants(t, 25), QStringLiteral("3 6 10 15"));
            EXPECT_EQ(Participants(t, 29), QStringLiteral("3 2 8 5"));
            EXPECT_EQ(Participants(t, 30), QStringLiteral("1 4 6 7"));
        }
    }
}

TEST(TableauCompet, PlacementEtPropagationNeSontPasDesChangements)
{
    TCompetition compet(10, 1);
    TTableauCompet &t = compet.Tableau();
    Classer(t, 1, {1, 2});
    Ecrit([&](TWriter &w) { compet.Compets.Ecrire(w); });
    ASSERT_FALSE(compet.Compets.IsModified());
    t.PlacerPremierTour();
    t.PropagerResultats();
    EXPECT_EQ(Participants(t, 3), QStringLiteral("2 - 3 -"));
    EXPECT_FALSE(t.IsModified());
    EXPECT_FALSE(compet.Compets.IsModified());
}

// Only the 64-seed layout prints portrait, on two pages, and starts page 2 at heat 25. Page 0
// covers all heats, and pages past 2 repeat page 2.
TEST(Dispositions, Impression)
{
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const std::unique_ptr<TTableauCompet> t = CreerTableauDeType(type, nullptr);
        const bool grand = type == 6;
        EXPECT_EQ(t->TableauPaysage(), !grand);
        EXPECT_EQ(t->NbPagesHauteur(), 1);
        EXPECT_EQ(t->NbPages(), grand ? 2 : 1);
        EXPECT_TRUE(t->EncadrerTitre(false));
        EXPECT_EQ(t->EncadrerTitre(true), !grand);
        for (int n = 0; n <= t->NbSeries() + 1; ++n)
            EXPECT_EQ(t->NouvellePageAvant(n), grand && n == 25) << n;
        for (const auto &[page, premiere, derniere] :
             std::vector<std::tuple<int, int, int>>{{0, 1, t->NbSeries()},
                                                    {1, 1, grand ? 24 : t->NbSeries()},
                                                    {2, grand ? 25 : 1, t->NbSeries()},
                                                    {3, grand ? 25 : 1, t->NbSeries()}}) {
            int p = 0;
            int d = 0;
            t->GetSeriesPage(page, p, d);
            EXPECT_EQ(std::make_pair(p, d), std::make_pair(premiere, derniere)) << "page " << page;
        }
    }

    // When printing and not enlarged, heats from 25 on shift 2100 units left onto the second page.
    // Otherwise the rectangle stays unchanged.
    const TTableau_64 t(nullptr);
    const TRect r{1000, -200, 1500, -500};
    const struct {
        int numero;
        bool agrandi;
        bool impression;
        int decalage;
    } cas[] = {{30, false, true, -2100},
               {25, false, true, -2100},
               {24, false, true, 0},
               {30, true, true, 0},
               {30, false, false, 0}};
    for (const auto &c : cas) {
        TRect ajuste = r;
        t.AjusterRectSerie(c.numero, c.agrandi, c.impression, ajuste);
        EXPECT_EQ(ajuste, (TRect{r.Left + c.decalage, r.Top, r.Right + c.decalage, r.Bottom})) << c.numero;
    }

    // PrintSerieDemiA4 is a global preference, so its value is restored for the tests that follow.
    const bool demiA4 = PrintSerieDemiA4;
    PrintSerieDemiA4 = false;
    EXPECT_TRUE(t.SeriePaysage());
    PrintSerieDemiA4 = true;
    EXPECT_FALSE(t.SeriePaysage());
    PrintSerieDemiA4 = demiA4;
}

TEST(TableauCompet, GeometrieDuDessin)
{
    TTableau_0_10 t(nullptr);
    // The expected values fit ten drawing units per grid unit, shifted 50 across and 200 down.
    // Heat 1's grid right edge of 94 gives 50 + 940 = 990, and its bottom of 49 gives -(200 + 490)
    // = -690.
    EXPECT_EQ(t.GetSerie(1)->GetRectDessin(), (TRect{50, -200, 990, -690}));
    EXPECT_EQ(t.GetSerie(3)->GetRectDessin(), (TRect{50, -830, 990, -1250}));
    EXPECT_EQ(t.GetLargeur(), 2040);
    EXPECT_EQ(t.GetHauteur(), 1300);
    // Heat 1 has five lines under its title and heading rows, 70 high each; the place column
    // starts at 0.88 of the width.
    EXPECT_EQ(t.GetSerie(1)->RectPlaceLogique(1), (TRect{877, -340, 990, -410}));
    EXPECT_EQ(t.GetSerie(1)->RectPlaceLogique(5), (TRect{877, -620, 990, -690}));

    // On a 2970 × 2100 page the 2040 × 1300 drawing is centred: (2970 - 2040) / 2 = 465 across and
    // (2100 - 1300) / 2 = 400 down, which is negative on this axis.
    t.SetRectPage({0, 0, 2970, 2100});
    EXPECT_EQ(t.GetDecalage(), (TPoint{465, -400}));
    EXPECT_EQ(t.GetSerie(1)->GetRectDessin(), (TRect{515, -600, 1455, -1090}));
    t.SetRectPage({});
    EXPECT_EQ(t.GetDecalage(), (TPoint{}));
    EXPECT_EQ(t.RectPage(), (TRect{}));

    // A bracket of two pages is never centred.
    TTableau_64 grand(nullptr);
    // The two-page 64-seed layout keeps a zero offset even on a page larger than needed.
    grand.SetRectPage({0, 0, 2100, 2970});
    EXPECT_EQ(grand.GetDecalage(), (TPoint{}));

    const TTableauCompet vide(nullptr);
    EXPECT_EQ(vide.GetLargeur(), 55);
    EXPECT_EQ(vide.GetHauteur(), 70);
    EXPECT_EQ(TTableauCompet::GetMarge(), (TPoint{5, 20}));
}

TEST(TableauCompet, GeometrieHorsLimitesEstUneErreur)
{
    // Only an old file can give such a grid; the arithmetic refuses to wrap.
    TTableau_0_10 t(nullptr);
    // A right edge of 300000000, once scaled to drawing units, exceeds the int range, so both the
    // heat rectangle and the bracket width throw instead of wrapping. A left edge of 2147483647
    // fails the same way.
    t.GetSerie(2)->SetRectGrille(0, 0, 300000000, 10);
    EXPECT_THROW(t.GetSerie(2)->GetRectDessin(), std::overflow_error);
    EXPECT_THROW(t.GetLargeur(), std::overflow_error);
    t.GetSerie(2)->SetRectGrille(2147483647, 0, 10, 10);
    EXPECT_THROW(t.GetSerie(2)->GetRectDessin(), std::overflow_error);
}
