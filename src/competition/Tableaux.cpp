/*
 * Builds the six bracket layouts from constant tables of heats, where each heat gives its round,
 * its rectangle on the grid and, line by line, where its participants come from: a seed, or a
 * finishing place in an earlier heat. A heat's number is its rank in its table, counted from 1.
 * Each TTableau_ class hands its table to TTableauCompet. TTableau_64 also overrides the paging
 * hooks, so heats 1 to 24 print on one portrait page and 25 to 31 on a second, shifted back to
 * that page's left edge. CreerTableauDeType maps a stored type number to the matching layout.
 */
#include "competition/Tableaux.h"

#include "common/Arithmetique.h"

namespace {

// A line fed by a seed. The heat field is 0, which tells it apart from Place, whose heats are
// numbered from 1.
constexpr TSourceLigne Tete(int seed)
{
    return {seed, 0};
}

// A line fed by the finisher at `place` in heat `serie`. For example, Place(2, 3) is the second of
// the third row of the same table; in every table here `serie` names an earlier row.
constexpr TSourceLigne Place(int place, int serie)
{
    return {place, serie};
}

// Heat by heat, in the order of their numbers (at the end of each row): round, grid rectangle
// (left, top, right, bottom in mm), then the sources of the lines in order; a seed ("tête de
// série") in the first round, a place of an earlier heat afterwards.

constexpr TModeleSerie Series_0_10[] = {
    {1, {0, 0, 94, 49}, {Tete(2), Tete(3), Tete(6), Tete(7), Tete(9)}}, // 1
    {1, {100, 0, 194, 49}, {Tete(1), Tete(4), Tete(5), Tete(8), Tete(10)}}, // 2
    {2, {0, 63, 94, 105}, {Place(1, 1), Place(1, 2), Place(2, 1), Place(2, 2)}}, // 3
};

// Twelve seeds in three heats of four, and each heat's seeds sum to 26 (3+4+9+10, 2+5+8+11,
// 1+6+7+12). Heat 4 takes both winners of heats 1 and 2 with the second of heat 3, and heat 5
// takes the other three.
constexpr TModeleSerie Series_9_12[] = {
    {1, {0, 0, 67, 32}, {Tete(3), Tete(4), Tete(9), Tete(10)}}, // 1
    {1, {71, 0, 138, 32}, {Tete(2), Tete(5), Tete(8), Tete(11)}}, // 2
    {1, {141, 0, 208, 32}, {Tete(1), Tete(6), Tete(7), Tete(12)}}, // 3
    {2, {0, 41, 67, 67}, {Place(1, 1), Place(1, 2), Place(2, 3)}}, // 4
    {2, {71, 41, 138, 67}, {Place(1, 3), Place(2, 1), Place(2, 2)}}, // 5
    {3, {0, 77, 67, 107}, {Place(1, 4), Place(1, 5), Place(2, 4), Place(2, 5)}}, // 6
};

// Twenty seeds in four heats of five. Heats 5 and 6 each take the winners of one pair of
// first-round heats and the seconds of the other pair, and heat 7 takes the top two of both.
constexpr TModeleSerie Series_12_20[] = {
    {1, {0, 0, 61, 33}, {Tete(3), Tete(6), Tete(11), Tete(14), Tete(18)}}, // 1
    {1, {64, 0, 125, 33}, {Tete(2), Tete(7), Tete(10), Tete(15), Tete(19)}}, // 2
    {1, {127, 0, 188, 33}, {Tete(1), Tete(8), Tete(9), Tete(16), Tete(20)}}, // 3
    {1, {191, 0, 252, 33}, {Tete(4), Tete(5), Tete(12), Tete(13), Tete(17)}}, // 4
    {2, {0, 41, 61, 69}, {Place(1, 1), Place(1, 2), Place(2, 3), Place(2, 4)}}, // 5
    {2, {64, 41, 125, 69}, {Place(1, 3), Place(1, 4), Place(2, 1), Place(2, 2)}}, // 6
    {3, {0, 77, 61, 105}, {Place(1, 5), Place(1, 6), Place(2, 5), Place(2, 6)}}, // 7
};

// Six first-round heats on two rows of three. In round 2, heat 10 alone stands in a fourth column
// (left 196). Rounds 3 and 4 cross the winners and seconds as in the other tables.
constexpr TModeleSerie Series_18_24[] = {
    {1, {0, 0, 62, 30}, {Tete(5), Tete(8), Tete(17), Tete(20)}}, // 1
    {1, {66, 0, 128, 30}, {Tete(3), Tete(10), Tete(15), Tete(22)}}, // 2
    {1, {131, 0, 193, 30}, {Tete(2), Tete(11), Tete(14), Tete(23)}}, // 3
    {1, {0, 34, 62, 64}, {Tete(1), Tete(12), Tete(13), Tete(24)}}, // 4
    {1, {66, 34, 128, 64}, {Tete(4), Tete(9), Tete(16), Tete(21)}}, // 5
    {1, {131, 34, 193, 64}, {Tete(6), Tete(7), Tete(18), Tete(19)}}, // 6
    {2, {0, 72, 62, 96}, {Place(1, 1), Place(1, 2), Place(2, 3)}}, // 7
    {2, {66, 72, 128, 96}, {Place(1, 3), Place(2, 1), Place(2, 2)}}, // 8
    {2, {131, 72, 193, 96}, {Place(1, 4), Place(2, 5), Place(2, 6)}}, // 9
    {2, {196, 72, 258, 96}, {Place(1, 5), Place(1, 6), Place(2, 4)}}, // 10
    {3, {0, 105, 62, 135}, {Place(1, 7), Place(1, 8), Place(2, 9), Place(2, 10)}}, // 11
    {3, {66, 105, 128, 135}, {Place(1, 9), Place(1, 10), Place(2, 7), Place(2, 8)}}, // 12
    {4, {0, 143, 62, 173}, {Place(1, 11), Place(1, 12), Place(2, 11), Place(2, 12)}}, // 13
};

// Forty seeds in eight heats of five. Round 2 pairs heats 1-2 with 3-4 and 5-6 with 7-8, each heat
// taking the winners of one pair and the seconds of the other.
constexpr TModeleSerie Series_24_40[] = {
    {1, {0, 0, 60, 30}, {Tete(6), Tete(11), Tete(22), Tete(27), Tete(35)}}, // 1
    {1, {64, 0, 124, 30}, {Tete(3), Tete(14), Tete(19), Tete(30), Tete(38)}}, // 2
    {1, {129, 0, 189, 30}, {Tete(7), Tete(10), Tete(23), Tete(26), Tete(34)}}, // 3
    {1, {193, 0, 253, 30}, {Tete(2), Tete(15), Tete(18), Tete(31), Tete(39)}}, // 4
    {1, {0, 35, 60, 65}, {Tete(1), Tete(16), Tete(17), Tete(32), Tete(40)}}, // 5
    {1, {64, 35, 124, 65}, {Tete(8), Tete(9), Tete(24), Tete(25), Tete(33)}}, // 6
    {1, {129, 35, 189, 65}, {Tete(4), Tete(13), Tete(20), Tete(29), Tete(37)}}, // 7
    {1, {193, 35, 253, 65}, {Tete(5), Tete(12), Tete(21), Tete(28), Tete(36)}}, // 8
    {2, {0, 74, 60, 100}, {Place(1, 1), Place(1, 2), Place(2, 3), Place(2, 4)}}, // 9
    {2, {64, 74, 124, 100}, {Place(1, 3), Place(1, 4), Place(2, 1), Place(2, 2)}}, // 10
    {2, {129, 74, 189, 100}, {Place(1, 5), Place(1, 6), Place(2, 7), Place(2, 8)}}, // 11
    {2, {193, 74, 253, 100}, {Place(1, 7), Place(1, 8), Place(2, 5), Place(2, 6)}}, // 12
    {3, {0, 107, 60, 134}, {Place(1, 9), Place(1, 10), Place(2, 11), Place(2, 12)}}, // 13
    {3, {64, 107, 124, 134}, {Place(1, 11), Place(1, 12), Place(2, 9), Place(2, 10)}}, // 14
    {4, {0, 143, 60, 170}, {Place(1, 13), Place(1, 14), Place(2, 13), Place(2, 14)}}, // 15
};

// Sixty-four seeds in sixteen heats of four, set in two columns. Each later round stands further
// right, up to heat 31, which takes first and second of heats 29 and 30. Its right edge at 405 is
// why this layout prints on two pages.
constexpr TModeleSerie Series_64[] = {
    {1, {0, 0, 64, 26}, {Tete(3), Tete(30), Tete(35), Tete(62)}}, // 1
    {1, {66, 0, 130, 26}, {Tete(14), Tete(19), Tete(46), Tete(51)}}, // 2
    {1, {0, 30, 64, 56}, {Tete(6), Tete(27), Tete(38), Tete(59)}}, // 3
    {1, {66, 30, 130, 56}, {Tete(11), Tete(22), Tete(43), Tete(54)}}, // 4
    {1, {0, 60, 64, 86}, {Tete(7), Tete(26), Tete(39), Tete(58)}}, // 5
    {1, {66, 60, 130, 86}, {Tete(10), Tete(23), Tete(42), Tete(55)}}, // 6
    {1, {0, 90, 64, 116}, {Tete(2), Tete(31), Tete(34), Tete(63)}}, // 7
    {1, {66, 90, 130, 116}, {Tete(15), Tete(18), Tete(47), Tete(50)}}, // 8
    {1, {0, 125, 64, 151}, {Tete(1), Tete(32), Tete(33), Tete(64)}}, // 9
    {1, {66, 125, 130, 151}, {Tete(16), Tete(17), Tete(48), Tete(49)}}, // 10
    {1, {0, 155, 64, 181}, {Tete(8), Tete(25), Tete(40), Tete(57)}}, // 11
    {1, {66, 155, 130, 181}, {Tete(9), Tete(24), Tete(41), Tete(56)}}, // 12
    {1, {0, 185, 64, 211}, {Tete(4), Tete(29), Tete(36), Tete(61)}}, // 13
    {1, {66, 185, 130, 211}, {Tete(13), Tete(20), Tete(45), Tete(52)}}, // 14
    {1, {0, 215, 64, 241}, {Tete(5), Tete(28), Tete(37), Tete(60)}}, // 15
    {1, {66, 215, 130, 241}, {Tete(12), Tete(21), Tete(44), Tete(53)}}, // 16
    {2, {132, 0, 197, 26}, {Place(1, 1), Place(1, 2), Place(2, 3), Place(2, 4)}}, // 17
    {2, {132, 30, 197, 56}, {Place(1, 3), Place(1, 4), Place(2, 1), Place(2, 2)}}, // 18
    {2, {132, 60, 197, 86}, {Place(1, 5), Place(1, 6), Place(2, 7), Place(2, 8)}}, // 19
    {2, {132, 90, 197, 116}, {Place(1, 7), Place(1, 8), Place(2, 5), Place(2, 6)}}, // 20
    {2, {132, 125, 197, 151}, {Place(1, 9), Place(1, 10), Place(2, 11), Place(2, 12)}}, // 21
    {2, {132, 155, 197, 181}, {Place(1, 11), Place(1, 12), Place(2, 9), Place(2, 10)}}, // 22
    {2, {132, 185, 197, 211}, {Place(1, 13), Place(1, 14), Place(2, 15), Place(2, 16)}}, // 23
    {2, {132, 215, 197, 241}, {Place(1, 15), Place(1, 16), Place(2, 13), Place(2, 14)}}, // 24
    {3, {210, 15, 275, 41}, {Place(1, 17), Place(1, 18), Place(2, 19), Place(2, 20)}}, // 25
    {3, {210, 75, 275, 101}, {Place(1, 19), Place(1, 20), Place(2, 17), Place(2, 18)}}, // 26
    {3, {210, 140, 275, 166}, {Place(1, 21), Place(1, 22), Place(2, 23), Place(2, 24)}}, // 27
    {3, {210, 200, 275, 226}, {Place(1, 23), Place(1, 24), Place(2, 21), Place(2, 22)}}, // 28
    {4, {275, 45, 340, 71}, {Place(1, 25), Place(1, 26), Place(2, 27), Place(2, 28)}}, // 29
    {4, {275, 170, 340, 196}, {Place(1, 27), Place(1, 28), Place(2, 25), Place(2, 26)}}, // 30
    {5, {340, 110, 405, 136}, {Place(1, 29), Place(1, 30), Place(2, 29), Place(2, 30)}}, // 31
};

// The first field is the type number that CreerTableauDeType switches on.
const TModeleTableau Modele_0_10{1, 50, Series_0_10};
const TModeleTableau Modele_9_12{2, 35, Series_9_12};
const TModeleTableau Modele_12_20{3, 35, Series_12_20};
const TModeleTableau Modele_18_24{4, 35, Series_18_24};
const TModeleTableau Modele_24_40{5, 35, Series_24_40};
const TModeleTableau Modele_64{6, 35, Series_64};

// On paper the second page of the 64-place bracket starts with this heat.
constexpr int PremiereSeriePage2 = 25;
// 24 is the last heat of round 2 in the 64-place table, so page 1 ends there.
constexpr int DerniereSeriePage1 = PremiereSeriePage2 - 1;
// The amount AjusterRectSerie takes off the left and right of the second page's heats.
constexpr int LargeurPagePortrait = 2100;

} // namespace

// Each layout only forwards its category and its namespace-scope model, which lasts as long as the
// program.
TTableau_0_10::TTableau_0_10(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_0_10)
{
}

TTableau_9_12::TTableau_9_12(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_9_12)
{
}

TTableau_12_20::TTableau_12_20(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_12_20)
{
}

TTableau_18_24::TTableau_18_24(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_18_24)
{
}

TTableau_24_40::TTableau_24_40(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_24_40)
{
}

TTableau_64::TTableau_64(TCategorieCompet *categorie) : TTableauCompet(categorie, Modele_64)
{
}

// True for heat 25 alone, so printing starts a new page exactly where round 3 begins.
bool TTableau_64::NouvellePageAvant(int numero) const
{
    return numero == PremiereSeriePage2;
}

void TTableau_64::AjusterRectSerie(int numero, bool agrandi, bool impression, TRect &rect) const
{
    // Printed at full scale, the heats of the second page stand at its left margin.
    if (impression && !agrandi && numero >= PremiereSeriePage2) {
        // Both edges move by the same amount, so the heat keeps its width. On screen, or when
        // printed enlarged, the rectangle stays as the table gives it.
        rect.Left = Arithmetique::Difference(rect.Left, LargeurPagePortrait);
        rect.Right = Arithmetique::Difference(rect.Right, LargeurPagePortrait);
    }
}

// Page 0 keeps the base class's answer, page 1 gives heats 1 to 24, and any later page gives heats
// 25 up to NbSeries().
void TTableau_64::GetSeriesPage(int page, int &premiere, int &derniere) const
{
    if (page == 0) {
        TTableauCompet::GetSeriesPage(page, premiere, derniere);
    } else if (page == 1) {
        premiere = 1;
        derniere = DerniereSeriePage1;
    } else {
        premiere = PremiereSeriePage2;
        derniere = NbSeries();
    }
}

// Returns an owning pointer, or null for any type outside 1 to 6, which callers must check before
// use.
std::unique_ptr<TTableauCompet> CreerTableauDeType(int type, TCategorieCompet *categorie)
{
    switch (type) {
    case 1:
        return std::make_unique<TTableau_0_10>(categorie);
    case 2:
        return std::make_unique<TTableau_9_12>(categorie);
    case 3:
        return std::make_unique<TTableau_12_20>(categorie);
    case 4:
        return std::make_unique<TTableau_18_24>(categorie);
    case 5:
        return std::make_unique<TTableau_24_40>(categorie);
    case 6:
        return std::make_unique<TTableau_64>(categorie);
    default:
        return nullptr;
    }
}
