// Result entry on the bracket: the keys of the bracket window (F2, digits, Backspace, Tab,
// Shift+Tab, Escape, double click, closing) as the operations that they call, on an editor and
// a view that record what the bracket asks of them.

#include "Outils.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class TEditeurTest : public TEditeurResultat {
public:
    void Placer(const TRect &pixels) override { Rect = pixels; }
    QString Texte() const override { return FTexte; }
    void SetTexte(const QString &texte) override
    {
        FTexte = texte;
        Selection = false;
    }
    void SelectionnerTout() override { Selection = true; }
    void Montrer() override { Montre = true; }
    void Cacher() override { Montre = false; }
    bool EstMontre() const override { return Montre; }
    void PrendreFocus() override { ++NbFocus; }

    TRect Rect;
    QString FTexte;
    bool Selection = false;
    bool Montre = false;
    int NbFocus = 0;
};

// Two units of the drawing make one pixel.
class TVueTest : public TParentSaisie {
public:
    TEditeurResultat *CreerEditeur() override
    {
        Editeurs.push_back(std::make_unique<TEditeurTest>());
        return Editeurs.back().get();
    }
    void LibererEditeur(TEditeurResultat *editeur) override
    {
        std::erase_if(Editeurs, [editeur](const auto &e) { return e.get() == editeur; });
        ++NbLiberes;
    }
    TPoint Defilement() const override { return Position; }
    TRect RectLogiqueVersPixels(const TRect &r) const override
    {
        return {r.Left / 2, -r.Top / 2, r.Right / 2, -r.Bottom / 2};
    }
    void MontrerRect(const TRect &pixels) override { Montres.push_back(pixels); }
    void Invalider() override { ++NbInvalidations; }

    std::vector<std::unique_ptr<TEditeurTest>> Editeurs;
    TPoint Position;
    std::vector<TRect> Montres;
    int NbLiberes = 0;
    int NbInvalidations = 0;
};

// A category whose bracket the competition sheet has just seeded, in its window.
struct TFenetre : TCompetition {
    TFenetre(int nbParticipants, int type) : TCompetition(nbParticipants, type)
    {
        Tableau().PlacerPremierTour();
        Tableau().PropagerResultats();
    }

    TEditeurTest &Editeur() { return static_cast<TEditeurTest &>(*Tableau().EditSaisie()); }
    std::pair<int, int> Position() { return {Editeur().Serie, Editeur().Ligne}; }
    void F2() { Tableau().CommencerSaisie(Vue); }
    void Tab() { Tableau().LigneSuivante(Vue); }
    void ShiftTab() { Tableau().LignePrecedente(Vue); }
    void Echap() { Tableau().TerminerSaisie(Vue, false); }
    void Fermer() { Tableau().TerminerSaisie(Vue, true); }
    void Taper(int place) { Editeur().SetTexte(QString::number(place)); }
    void Aller(int serie, int ligne)
    {
        while (Position() != std::make_pair(serie, ligne))
            Tab();
    }

    TVueTest Vue;
};

using P = std::pair<int, int>;

} // namespace

TEST(Saisie, F2CommenceSurLaPremiereLigneDeLaPremiereSerie)
{
    TFenetre f(7, 1);
    Ligne(f.Tableau(), 1, 1).SetClassement(3);
    f.Vue.Position = {100, 50};
    f.Tableau().SetOrigine(7, 9);
    f.F2();
    ASSERT_TRUE(f.Tableau().EditSaisie());
    EXPECT_EQ(f.Position(), P(1, 1));
    EXPECT_TRUE(f.Editeur().Montre);
    EXPECT_EQ(f.Editeur().NbFocus, 1);
    EXPECT_EQ(f.Editeur().Texte(), QStringLiteral("3"));
    EXPECT_TRUE(f.Editeur().Selection);
    EXPECT_EQ(f.Editeur().Max, 4);
    // Place cell (877, -340)-(990, -410) in pixels (438, 170)-(495, 205), less the scroll
    // positions, plus the origin.
    const TRect attendu{438 - 100 + 7, 170 - 50 + 9, 495 - 100 + 7, 205 - 50 + 9};
    EXPECT_EQ(f.Editeur().Rect, attendu);
    ASSERT_FALSE(f.Vue.Montres.empty());
    EXPECT_EQ(f.Vue.Montres.back(), attendu);

    // In heat 2 three lines of five hold a participant: only 1 to 3 are places.
    f.Aller(2, 1);
    EXPECT_EQ(f.Editeur().Max, 3);
    EXPECT_TRUE(f.Editeur().Texte().isEmpty());
}

TEST(Saisie, F2SansEffet)
{
    {
        TFenetre f(0, 1);
        f.F2();
        EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);
    }
    {
        // Already shown: it stays on its line.
        TFenetre f(10, 1);
        f.F2();
        f.Tab();
        f.F2();
        EXPECT_EQ(f.Position(), P(1, 2));
        EXPECT_EQ(f.Vue.Editeurs.size(), 1u);
    }
    {
        // An old file's bracket without rounds, or without the line of seed 1.
        TFenetre f(10, 1);
        f.Tableau().Vider();
        f.F2();
        f.Tableau().SaisirAuPoint(f.Vue, {440, 180});
        EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);
        TTourCompet *tour = f.Tableau().NouveauTour();
        TSerieCompet *serie = f.Tableau().NouvelleSerie(tour);
        serie->SetRectGrille(0, 0, 94, 49);
        f.Tableau().NouvelleLigne(serie)->SetSource(2, 0);
        f.Tableau().PlacerPremierTour();
        f.F2();
        f.Tableau().SaisirAuPoint(f.Vue, {440, 180});
        EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);
    }
}

TEST(Saisie, TabSansSaisieNeFaitRien)
{
    TFenetre f(10, 1);
    f.Tab();
    f.ShiftTab();
    f.Echap();
    EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);
    EXPECT_TRUE(f.Vue.Editeurs.empty());
    EXPECT_EQ(f.Vue.NbInvalidations, 0);
}

TEST(Saisie, UnChiffrePuisTab)
{
    TFenetre f(10, 1);
    Ligne(f.Tableau(), 1, 2).SetClassement(1);
    f.F2();
    f.Taper(2);
    f.Tab();
    EXPECT_EQ(Ligne(f.Tableau(), 1, 1).Classement(), 2);
    EXPECT_TRUE(Ligne(f.Tableau(), 1, 1).Modified());
    // The final's line that takes place 2 of heat 1 shows its surfer at once.
    EXPECT_EQ(Participants(f.Tableau(), 3), QStringLiteral("3 - 2 -"));
    EXPECT_EQ(f.Vue.NbInvalidations, 1);
    EXPECT_EQ(f.Position(), P(1, 2));
    EXPECT_EQ(f.Editeur().Texte(), QStringLiteral("1"));
    EXPECT_TRUE(f.Editeur().Selection);
    f.Tab();
    EXPECT_EQ(f.Position(), P(1, 3));
    EXPECT_TRUE(f.Editeur().Texte().isEmpty());
    EXPECT_EQ(Ligne(f.Tableau(), 1, 2).Classement(), 1);
}

TEST(Saisie, TabEtShiftTabPassentLesLignesVidesEtFontLeTour)
{
    TFenetre f(7, 1);
    f.F2();
    f.Aller(1, 4);
    f.Tab();
    EXPECT_EQ(f.Position(), P(2, 1)) << "la ligne de la tête 9 est vide";
    f.Aller(2, 3);
    f.Tab();
    EXPECT_EQ(f.Position(), P(1, 1)) << "la finale est encore vide";
    f.ShiftTab();
    EXPECT_EQ(f.Position(), P(2, 3));

    Classer(f.Tableau(), 1, {1, 2});
    Classer(f.Tableau(), 2, {1, 2});
    f.Tableau().PropagerResultats();
    f.Aller(3, 4);
    f.Tab();
    EXPECT_EQ(f.Position(), P(1, 1));
    f.ShiftTab();
    EXPECT_EQ(f.Position(), P(3, 4));
}

TEST(Saisie, UnTourCompletSansLigneRemplieSArrete)
{
    // Participants not yet placed: no line holds anyone, and the searches stop after one turn.
    TCompetition compet(3, 6);
    TVueTest vue;
    compet.Tableau().CommencerSaisie(vue);
    ASSERT_TRUE(compet.Tableau().EditSaisie());
    compet.Tableau().LigneSuivante(vue);
    compet.Tableau().LignePrecedente(vue);
    EXPECT_EQ(compet.Tableau().EditSaisie()->Serie, 1);
    EXPECT_EQ(compet.Tableau().EditSaisie()->Ligne, 1);
}

TEST(Saisie, EffacerLaPlaceVideLaSuite)
{
    TFenetre f(10, 1);
    f.F2();
    f.Taper(1);
    f.Tab();
    ASSERT_EQ(Participants(f.Tableau(), 3), QStringLiteral("2 - - -"));
    f.ShiftTab();
    EXPECT_EQ(f.Editeur().Texte(), QStringLiteral("1"));
    f.Editeur().SetTexte(QString()); // Backspace on the selected place
    f.Tab();
    EXPECT_EQ(Ligne(f.Tableau(), 1, 1).Classement(), -1);
    EXPECT_EQ(Participants(f.Tableau(), 3), QStringLiteral("- - - -"));
}

TEST(Saisie, EchapEnregistreEtCache)
{
    TFenetre f(10, 1);
    f.F2();
    f.Taper(4);
    f.Echap();
    EXPECT_EQ(Ligne(f.Tableau(), 1, 1).Classement(), 4);
    EXPECT_FALSE(f.Editeur().Montre);
    EXPECT_EQ(f.Vue.NbInvalidations, 1);
    f.Echap();
    EXPECT_EQ(f.Vue.NbInvalidations, 1);

    // Hidden, the editor still moves with Tab, shows the line's place, and stores nothing.
    f.Taper(2);
    f.Tab();
    EXPECT_EQ(Ligne(f.Tableau(), 1, 1).Classement(), 4);
    EXPECT_EQ(f.Position(), P(1, 2));
    EXPECT_FALSE(f.Editeur().Montre);
    EXPECT_EQ(f.Vue.NbInvalidations, 1);
    f.ShiftTab();
    EXPECT_EQ(f.Editeur().Texte(), QStringLiteral("4"));

    // F2 starts again on line 1 of heat 1.
    f.Aller(2, 3);
    f.F2();
    EXPECT_EQ(f.Position(), P(1, 1));
    EXPECT_TRUE(f.Editeur().Montre);
    EXPECT_EQ(f.Vue.Editeurs.size(), 1u);
}

TEST(Saisie, FermerLaFenetreEnregistreEtLibere)
{
    TFenetre f(10, 1);
    f.F2();
    f.Taper(5);
    f.Fermer();
    EXPECT_EQ(Ligne(f.Tableau(), 1, 1).Classement(), 5);
    EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);
    EXPECT_EQ(f.Vue.NbLiberes, 1);
    EXPECT_TRUE(f.Vue.Editeurs.empty());
    f.Fermer();
    EXPECT_EQ(f.Vue.NbLiberes, 1);
}

TEST(Saisie, DoubleClicSurUnePlace)
{
    TFenetre f(7, 1);
    f.Vue.Position = {30, 120};
    const TRect cellule = f.Tableau().GetSerie(2)->GetRectPlace(3, f.Vue);
    const TPoint dansLaCellule{cellule.Left - 30 + 2, cellule.Bottom - 120 - 1};

    // On the name cell, or on the place of an empty line: nothing.
    f.Tableau().SaisirAuPoint(f.Vue, {dansLaCellule.X - 40, dansLaCellule.Y});
    const TRect vide = f.Tableau().GetSerie(2)->GetRectPlace(4, f.Vue);
    f.Tableau().SaisirAuPoint(f.Vue, {vide.Left - 30 + 2, vide.Top - 120 + 2});
    EXPECT_EQ(f.Tableau().EditSaisie(), nullptr);

    f.Tableau().SaisirAuPoint(f.Vue, dansLaCellule);
    ASSERT_TRUE(f.Tableau().EditSaisie());
    EXPECT_EQ(f.Position(), P(2, 3));
    EXPECT_TRUE(f.Editeur().Montre);
    EXPECT_EQ(f.Editeur().NbFocus, 1);
    EXPECT_EQ(f.Editeur().Rect,
              (TRect{cellule.Left - 30, cellule.Top - 120, cellule.Right - 30, cellule.Bottom - 120}));
}

TEST(Saisie, DesPlacesTapeesJusquALaFinale)
{
    // Heats 1 and 2 of the three-heat layout, typed line after line.
    TFenetre f(10, 1);
    f.F2();
    for (int place : {3, 1, 2, 4, 5, 1, 2, 3, 4, 5}) {
        f.Taper(place);
        f.Tab();
    }
    EXPECT_EQ(Participants(f.Tableau(), 3), QStringLiteral("3 1 6 4"));
    EXPECT_EQ(f.Position(), P(3, 1));
    EXPECT_EQ(f.Editeur().Max, 4);
}

TEST(Saisie, LeTableauDe64TapeEnEntier)
{
    // Every line in Tab order: the lower numbers take the better places.
    TFenetre f(64, 6);
    f.F2();
    for (int i = 0; i < 31 * 4; ++i) {
        const TSerieCompet &s = *f.Tableau().GetSerie(f.Editeur().Serie);
        const int moi = s.GetLigne(f.Editeur().Ligne - 1)->Participant();
        int place = 1;
        for (int l = 0; l < s.NbLignes(); ++l)
            place += s.GetLigne(l)->Participant() < moi;
        ASSERT_LE(place, f.Editeur().Max);
        f.Taper(place);
        f.Tab();
    }
    EXPECT_EQ(f.Position(), P(1, 1));
    EXPECT_EQ(Participants(f.Tableau(), 29), QStringLiteral("3 2 8 5"));
    EXPECT_EQ(Participants(f.Tableau(), 30), QStringLiteral("1 4 6 7"));
    EXPECT_EQ(Participants(f.Tableau(), 31), QStringLiteral("2 1 3 4"));
    EXPECT_EQ(Ligne(f.Tableau(), 31, 2).Classement(), 1);
}
