#pragma once
// The six bracket layouts, from 10 to 64 participants: each builds its rounds, heats and
// lines from a constant table; the 64-place one also prints on two portrait pages.

#include "competition/TableauCompet.h"

#include <memory>

class TTableau_0_10 : public TTableauCompet {
public:
    explicit TTableau_0_10(TCategorieCompet *categorie);
};

class TTableau_9_12 : public TTableauCompet {
public:
    explicit TTableau_9_12(TCategorieCompet *categorie);
};

class TTableau_12_20 : public TTableauCompet {
public:
    explicit TTableau_12_20(TCategorieCompet *categorie);
};

class TTableau_18_24 : public TTableauCompet {
public:
    explicit TTableau_18_24(TCategorieCompet *categorie);
};

class TTableau_24_40 : public TTableauCompet {
public:
    explicit TTableau_24_40(TCategorieCompet *categorie);
};

// Rounds 1 and 2 fill the first portrait page, rounds 3 to 5 the second.
class TTableau_64 : public TTableauCompet {
public:
    explicit TTableau_64(TCategorieCompet *categorie);

    bool TableauPaysage() const override { return false; }
    int NbPagesLargeur() const override { return 2; }
    bool NouvellePageAvant(int numero) const override;
    void AjusterRectSerie(int numero, bool agrandi, bool impression, TRect &rect) const override;
    bool EncadrerTitre(bool impression) const override { return !impression; }
    void GetSeriesPage(int page, int &premiere, int &derniere) const override;
};

// The layout of a bracket type (1 to 6), none for any other type.
std::unique_ptr<TTableauCompet> CreerTableauDeType(int type, TCategorieCompet *categorie);
