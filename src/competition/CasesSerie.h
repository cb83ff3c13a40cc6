#pragma once
// The cells of a heat box in drawing space (0.1 mm, y upwards): a title row, a heading row,
// then one row per line, all of one height; five columns at fixed fractions of the width.
// The drawing and the result editor both take their cells from here, so the editor lies
// exactly over the cell it edits.

#include "common/Arithmetique.h"
#include "common/Utilitaires.h"

#include <array>

class TCasesSerie {
public:
    // Column bounds as fractions of the width: colour, seed or source, name, club, place.
    static constexpr std::array<double, 6> Fractions = {0, 0.16, 0.24, 0.76, 0.88, 1.0};
    static constexpr int NbColonnes = 5;

    TCasesSerie(const TRect &boite, int nbLignes)
        : FBoite(boite),
          FHauteurRangee(Arithmetique::Difference(boite.Top, boite.Bottom) / Arithmetique::Somme(nbLignes, 2)),
          FLargeur(Arithmetique::Difference(boite.Right, boite.Left))
    {
    }

    int HauteurRangee() const { return FHauteurRangee; }
    // The upper edge of row k (0 the title, 1 the headings, i + 1 line i); k = nbLignes + 2
    // is the lower edge of the last row.
    int Haut(int rangee) const
    {
        return Arithmetique::Difference(FBoite.Top, Arithmetique::Produit(rangee, FHauteurRangee));
    }
    // Bound c (0 to 5) of the columns.
    int X(int borne) const
    {
        return Arithmetique::Somme(FBoite.Left, Arithmetique::Arrondi(FLargeur * Fractions.at(borne)));
    }
    // The cell of row k in column c (1 to 5).
    TRect Case(int rangee, int colonne) const { return {X(colonne - 1), Haut(rangee), X(colonne), Haut(rangee + 1)}; }

private:
    TRect FBoite;
    int FHauteurRangee;
    int FLargeur;
};
