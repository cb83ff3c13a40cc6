/*
 * Holds a category's bracket as a tree of rounds, heats and lines, each node pointing back to its
 * parent and tracking its own modified state. A layout builds the tree; the season file then
 * stores either the results alone or the whole structure, and cloning copies it for another
 * category. PlacerPremierTour seeds the first round and PropagerResultats fills the later rounds
 * from the places. Result entry drives one editor, FEditSaisie, through TParentSaisie: each move
 * first validates the current line, then places the editor on another line. The drawing offset set
 * by SetRectPage feeds every heat's drawing rectangle.
 */
#include "competition/TableauCompet.h"

#include "common/Arithmetique.h"
#include "common/Utilitaires.h"
#include "competition/CasesSerie.h"
#include "competition/Compets.h"
#include "preferences/Preferences.h"

using namespace Arithmetique;

namespace {

// Version 2 holds only the results and relies on the layout for the structure; version 1
// describes the whole structure, and every reader accepts it.
constexpr int VersionResultats = 2;
constexpr int VersionStructure = 1;

// Grid positions are in mm and the drawing is in 0.1 mm, so grid values are multiplied by this.
constexpr int DixiemesParMm = 10;
// Added, in 0.1 mm, to the farthest edge in GetLargeur and GetHauteur. The two minima below are
// where those searches start, so a bracket without heats measures 55 by 70.
constexpr int AjoutEtendue = 50;
constexpr int LargeurMinimale = 5;
constexpr int HauteurMinimale = 20;

// Half-open on the right and bottom, so a point on the border between two adjacent cells falls in
// only one of them.
bool Contient(const TRect &r, const TPoint &p)
{
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// Only the grid rectangle, the line count and each line's sources are compared; participants and
// places are results and are ignored.
bool MemeStructure(const TSerieCompet &a, const TSerieCompet &b)
{
    if (!(a.RectGrille() == b.RectGrille()) || a.NbLignes() != b.NbLignes())
        return false;
    for (int i = 0; i < a.NbLignes(); ++i) {
        const TLigneSerie *la = a.GetLigne(i);
        const TLigneSerie *lb = b.GetLigne(i);
        if (la->PlaceSource() != lb->PlaceSource() || la->SerieSource() != lb->SerieSource())
            return false;
    }
    return true;
}

// Rounds and heats are compared position by position, so the same heats in another order count as
// a different structure.
bool MemeStructure(const TTableauCompet &a, const TTableauCompet &b)
{
    if (a.NbTours() != b.NbTours())
        return false;
    for (int t = 0; t < a.NbTours(); ++t) {
        const TTourCompet *ta = a.GetTour(t);
        const TTourCompet *tb = b.GetTour(t);
        if (ta->NbSeries() != tb->NbSeries())
            return false;
        for (int s = 0; s < ta->NbSeries(); ++s)
            if (!MemeStructure(*ta->GetSerie(s), *tb->GetSerie(s)))
                return false;
    }
    return true;
}

} // namespace

// ---- TLigneSerie

TLigneSerie::TLigneSerie(TSerieCompet *serie) : FSerieCompet(serie)
{
    Vider();
}

// Writes the fields directly, whereas SetPlaceSource and SetSerieSource go through Affecter.
void TLigneSerie::SetSource(int place, int serie)
{
    FPlaceSource = place;
    FSerieSource = serie;
}

void TLigneSerie::Vider()
{
    SetModified(false);
    FPlaceSource = -1;
    FSerieSource = -1;
    FParticipant = -1;
    FClassement = -1;
}

// The leading integer is the block's version. Only version 1 blocks carry the sources; a version 2
// block leaves the sources the layout built.
void TLigneSerie::Lire(TReader &reader)
{
    if (reader.ReadInteger() < VersionResultats) {
        FPlaceSource = reader.ReadInteger();
        FSerieSource = reader.ReadInteger();
    }
    FParticipant = reader.ReadInteger();
    FClassement = reader.ReadInteger();
    SetModified(false);
}

// Omits the sources, so reading it back needs a line already built with them.
void TLigneSerie::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionResultats);
    writer.WriteInteger(FParticipant);
    writer.WriteInteger(FClassement);
    FinEcriture(writer);
}

// The full form, version 1, which Lire's first branch reads back.
void TLigneSerie::EcrireStructure(TWriter &writer)
{
    writer.WriteInteger(VersionStructure);
    writer.WriteInteger(FPlaceSource);
    writer.WriteInteger(FSerieSource);
    writer.WriteInteger(FParticipant);
    writer.WriteInteger(FClassement);
    FinEcriture(writer);
}

// The setters and AjouterLigne may touch the modified state, so the source's state is copied last
// and wins.
std::unique_ptr<TLigneSerie> TLigneSerie::Cloner(TSerieCompet *serie) const
{
    auto l = std::make_unique<TLigneSerie>(serie);
    l->SetPlaceSource(FPlaceSource);
    l->SetSerieSource(FSerieSource);
    l->SetClassement(FClassement);
    l->FParticipant = FParticipant;
    l->SetModified(IsModified());
    return l;
}

// ---- TSerieCompet

TSerieCompet::TSerieCompet(TTourCompet *tour) : FTourCompet(tour)
{
    Vider();
}

int TSerieCompet::AjouterLigne(std::unique_ptr<TLigneSerie> ligne)
{
    SetModified(true);
    return FLignes.Ajouter(std::move(ligne));
}

void TSerieCompet::Vider()
{
    SetModified(false);
    LibererLignes();
    FRectGrille = {};
}

void TSerieCompet::SetRectGrille(int left, int top, int right, int bottom)
{
    Affecter(FRectGrille, TRect{left, top, right, bottom});
}

// Lines are searched in order, so when two lines hold the same place, the earlier line's
// participant is returned.
int TSerieCompet::ParticipantParClassement(int place) const
{
    for (int i = 0; i < NbLignes(); ++i)
        if (GetLigne(i)->Classement() == place)
            return GetLigne(i)->Participant();
    return -1;
}

int TSerieCompet::NbParticipants() const
{
    int n = 0;
    for (int i = 0; i < NbLignes(); ++i)
        if (GetLigne(i)->Participant() != -1)
            ++n;
    return n;
}

TRect TSerieCompet::GetRectDessin() const
{
    return RectDessin(FRectGrille);
}

TRect TSerieCompet::RectDessin(const TRect &g) const
{
    // Without a round or a bracket above the heat, the heat is drawn with no offset and at scale
    // 1.
    const TTableauCompet *tableau = FTourCompet ? FTourCompet->TableauCompet() : nullptr;
    const TPoint d = tableau ? tableau->GetDecalage() : TPoint{};
    const double e = tableau ? tableau->Echelle() : 1.0;
    const TPoint m = TTableauCompet::GetMarge();
    // The scale moves only the right and bottom edges: an enlarged heat grows from the grid's origin.
    TRect r;
    // With margin {5, 20}, offset 0 and scale 1, grid {10, 0, 40, 30} gives Left (10+5)*10 = 150,
    // Right 400+50 = 450, Top -(0+20)*10 = -200 and Bottom -300-200 = -500. At scale 2, Right
    // becomes 850 and Bottom -800, while Left and Top stay the same.
    r.Left = Somme(Produit(Somme(g.Left, m.X), DixiemesParMm), d.X);
    r.Right = Somme(Somme(Arrondi(double(g.Right) * DixiemesParMm * e), Produit(m.X, DixiemesParMm)), d.X);
    r.Top = Somme(Oppose(Produit(Somme(g.Top, m.Y), DixiemesParMm)), d.Y);
    r.Bottom =
        Somme(Difference(Oppose(Arrondi(double(g.Bottom) * DixiemesParMm * e)), Produit(m.Y, DixiemesParMm)), d.Y);
    return r;
}

TRect TSerieCompet::RectPlaceLogique(int ligne) const
{
    // TCasesSerie is built from the drawing rectangle and the line count; it is given the row one
    // past the line number and the last column, NbColonnes.
    return TCasesSerie(GetRectDessin(), NbLignes()).Case(Somme(ligne, 1), TCasesSerie::NbColonnes);
}

TRect TSerieCompet::GetRectPlace(int ligne, const TParentSaisie &parent) const
{
    return parent.RectLogiqueVersPixels(RectPlaceLogique(ligne));
}

void TSerieCompet::Lire(TReader &reader)
{
    // A version 2 block holds one block per line already built, read in order, so the file must
    // match the lines the layout created.
    if (reader.ReadInteger() >= VersionResultats) {
        for (int i = 0; i < NbLignes(); ++i)
            GetLigne(i)->Lire(reader);
    } else {
        // The block describes the heat itself, which replaces the one that was built.
        LibererLignes();
        TListeItems<TLigneSerie>::LireListe(
            reader, [this] { return std::make_unique<TLigneSerie>(this); },
            [this](std::unique_ptr<TLigneSerie> l) { AjouterLigne(std::move(l)); });
        // Read in the order EcrireStructure writes them: the line list first, then the four grid
        // edges.
        FRectGrille.Left = reader.ReadInteger();
        FRectGrille.Top = reader.ReadInteger();
        FRectGrille.Right = reader.ReadInteger();
        FRectGrille.Bottom = reader.ReadInteger();
    }
    // After either form, the heat counts as unchanged.
    SetModified(false);
}

void TSerieCompet::Ecrire(TWriter &writer)
{
    // No list markers are written: the reader takes the line count from the structure it already
    // holds.
    writer.WriteInteger(VersionResultats);
    for (int i = 0; i < NbLignes(); ++i)
        GetLigne(i)->Ecrire(writer);
    FinEcriture(writer);
}

void TSerieCompet::EcrireStructure(TWriter &writer)
{
    writer.WriteInteger(VersionStructure);
    writer.WriteListBegin();
    for (int i = 0; i < NbLignes(); ++i)
        GetLigne(i)->EcrireStructure(writer);
    writer.WriteListEnd();
    writer.WriteInteger(FRectGrille.Left);
    writer.WriteInteger(FRectGrille.Top);
    writer.WriteInteger(FRectGrille.Right);
    writer.WriteInteger(FRectGrille.Bottom);
    FinEcriture(writer);
}

std::unique_ptr<TSerieCompet> TSerieCompet::Cloner(TTourCompet *tour) const
{
    auto s = std::make_unique<TSerieCompet>(tour);
    for (int i = 0; i < NbLignes(); ++i)
        s->AjouterLigne(GetLigne(i)->Cloner(s.get()));
    // Each line is cloned with the new heat as its parent; the modified state is copied after the
    // grid rectangle is set, so the source's state wins.
    s->SetRectGrille(FRectGrille.Left, FRectGrille.Top, FRectGrille.Right, FRectGrille.Bottom);
    s->SetModified(IsModified());
    return s;
}

// ---- TTourCompet

TTourCompet::TTourCompet(TTableauCompet *tableau) : FTableauCompet(tableau)
{
    Vider();
}

int TTourCompet::AjouterSerie(std::unique_ptr<TSerieCompet> serie)
{
    SetModified(true);
    return FSeries.Ajouter(std::move(serie));
}

void TTourCompet::Vider()
{
    SetModified(false);
    LibererSeries();
}

void TTourCompet::Lire(TReader &reader)
{
    // Same two forms as the heat: results onto the existing heats, or a list that replaces them.
    if (reader.ReadInteger() >= VersionResultats) {
        for (int i = 0; i < NbSeries(); ++i)
            GetSerie(i)->Lire(reader);
    } else {
        LibererSeries();
        TListeItems<TSerieCompet>::LireListe(
            reader, [this] { return std::make_unique<TSerieCompet>(this); },
            [this](std::unique_ptr<TSerieCompet> s) { AjouterSerie(std::move(s)); });
    }
    SetModified(false);
}

void TTourCompet::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionResultats);
    for (int i = 0; i < NbSeries(); ++i)
        GetSerie(i)->Ecrire(writer);
    FinEcriture(writer);
}

void TTourCompet::EcrireStructure(TWriter &writer)
{
    writer.WriteInteger(VersionStructure);
    writer.WriteListBegin();
    for (int i = 0; i < NbSeries(); ++i)
        GetSerie(i)->EcrireStructure(writer);
    writer.WriteListEnd();
    FinEcriture(writer);
}

std::unique_ptr<TTourCompet> TTourCompet::Cloner(TTableauCompet *tableau) const
{
    // Each cloned heat gets the new round as its parent.
    auto t = std::make_unique<TTourCompet>(tableau);
    for (int i = 0; i < NbSeries(); ++i)
        t->AjouterSerie(GetSerie(i)->Cloner(t.get()));
    t->SetModified(IsModified());
    return t;
}

// ---- TTableauCompet

TTableauCompet::TTableauCompet(TCategorieCompet *categorie) : FCategorieCompet(categorie)
{
    Vider();
}

// Only the layout's address is kept, and StructureDuModele later rebuilds from it, so the layout
// must outlive the bracket.
TTableauCompet::TTableauCompet(TCategorieCompet *categorie, const TModeleTableau &modele)
    : FCategorieCompet(categorie), FModele(&modele)
{
    Vider();
    Construire(modele);
}

TTableauCompet::~TTableauCompet() = default;

// Consecutive heats with the same Tour share a round, and a change of Tour starts a new one. Tours
// 1, 1, 2 therefore give rounds of 2 and 1 heats. A heat's lines stop at the first source whose
// Place is 0.
void TTableauCompet::Construire(const TModeleTableau &modele)
{
    TTourCompet *tour = nullptr;
    int numeroTour = 0;
    for (const TModeleSerie &m : modele.Series) {
        if (!tour || m.Tour != numeroTour) {
            tour = NouveauTour();
            numeroTour = m.Tour;
        }
        TSerieCompet *serie = NouvelleSerie(tour);
        serie->SetRectGrille(m.Grille.Left, m.Grille.Top, m.Grille.Right, m.Grille.Bottom);
        for (const TSourceLigne &source : m.Lignes) {
            if (source.Place == 0)
                break;
            NouvelleLigne(serie)->SetSource(source.Place, source.Serie);
        }
    }
}

int TTableauCompet::GetTypeTableau() const
{
    // 0 when the bracket was built without a layout.
    return FModele ? FModele->Type : 0;
}

int TTableauCompet::GetHauteurPolice() const
{
    return FModele ? FModele->HauteurPolice : 0;
}

bool TTableauCompet::SeriePaysage() const
{
    return !PrintSerieDemiA4;
}

void TTableauCompet::GetSeriesPage(int page, int &premiere, int &derniere) const
{
    // The page argument is not used here: every heat, from 1 to NbSeries, is on the page.
    premiere = 1;
    derniere = NbSeries();
}

int TTableauCompet::NbPages() const
{
    return Produit(NbPagesHauteur(), NbPagesLargeur());
}

QString TTableauCompet::NomCategorie() const
{
    // Without a category or a competition, the name is the one TCompet gives for -1.
    if (FCategorieCompet && FCategorieCompet->Compet())
        return FCategorieCompet->Compet()->NomDeCategorie(FCategorieCompet);
    return TCompet::NomCategorie(-1);
}

// FModele and FOrigine are left as they were; the tours, the page, the offset and the scale are
// reset.
void TTableauCompet::Vider()
{
    SetModified(false);
    LibererTours();
    FRectPage = {};
    FDecalage = {};
    FEchelle = 1.0;
}

bool TTableauCompet::StructureDuModele() const
{
    // Without a layout, only an empty bracket matches.
    if (!FModele)
        return NbTours() == 0;
    // A bracket built afresh from the layout, with no category, serves as the reference.
    const TTableauCompet modele(nullptr, *FModele);
    return MemeStructure(*this, modele);
}

void TTableauCompet::Lire(TReader &reader)
{
    if (reader.ReadInteger() >= VersionResultats) {
        for (int i = 0; i < NbTours(); ++i)
            GetTour(i)->Lire(reader);
    } else {
        // Vider also resets the page rectangle, the offset and the scale, not only the rounds.
        Vider();
        TListeItems<TTourCompet>::LireListe(
            reader, [this] { return std::make_unique<TTourCompet>(this); },
            [this](std::unique_ptr<TTourCompet> t) { AjouterTour(std::move(t)); });
    }
    SetModified(false);
}

void TTableauCompet::Ecrire(TWriter &writer)
{
    // A structure that an old file described, and that the layout would not rebuild, is kept
    // in the old form: the results alone would be read back onto the wrong lines.
    if (StructureDuModele()) {
        writer.WriteInteger(VersionResultats);
        for (int i = 0; i < NbTours(); ++i)
            GetTour(i)->Ecrire(writer);
    } else {
        writer.WriteInteger(VersionStructure);
        writer.WriteListBegin();
        for (int i = 0; i < NbTours(); ++i)
            GetTour(i)->EcrireStructure(writer);
        writer.WriteListEnd();
    }
    FinEcriture(writer);
}

void TTableauCompet::Copier(const TTableauCompet &source, TCategorieCompet *categorie)
{
    // The category is taken even when copying onto itself. FModele and the geometry stay this
    // bracket's own.
    FCategorieCompet = categorie;
    if (&source == this)
        return;
    LibererTours();
    for (int i = 0; i < source.NbTours(); ++i)
        AjouterTour(source.GetTour(i)->Cloner(this));
    SetModified(source.IsModified());
}

int TTableauCompet::AjouterTour(std::unique_ptr<TTourCompet> tour)
{
    SetModified(true);
    return FTours.Ajouter(std::move(tour));
}

TTourCompet *TTableauCompet::NouveauTour()
{
    // The round is owned by FTours; the pointer returned stays valid until the rounds are freed.
    auto tour = std::make_unique<TTourCompet>(this);
    TTourCompet *t = tour.get();
    AjouterTour(std::move(tour));
    return t;
}

TSerieCompet *TTableauCompet::NouvelleSerie(TTourCompet *tour)
{
    auto serie = std::make_unique<TSerieCompet>(tour);
    TSerieCompet *s = serie.get();
    tour->AjouterSerie(std::move(serie));
    return s;
}

TLigneSerie *TTableauCompet::NouvelleLigne(TSerieCompet *serie)
{
    auto ligne = std::make_unique<TLigneSerie>(serie);
    TLigneSerie *l = ligne.get();
    serie->AjouterLigne(std::move(ligne));
    return l;
}

int TTableauCompet::NbSeries() const
{
    int n = 0;
    for (int i = 0; i < NbTours(); ++i)
        n = Somme(n, GetTour(i)->NbSeries());
    return n;
}

// With rounds of 4, 2 and 1 heats, numero 6 passes the 4 heats of round 1 and returns index 1 of
// round 2. Numero 8 and numero 0 give nullptr.
TSerieCompet *TTableauCompet::GetSerie(int numero) const
{
    if (numero <= 0)
        return nullptr;
    int passees = 0;
    for (int i = 0; i < NbTours(); ++i) {
        const TTourCompet *tour = GetTour(i);
        if (numero - passees <= tour->NbSeries())
            return tour->GetSerie(numero - passees - 1);
        passees += tour->NbSeries();
    }
    return nullptr;
}

void TTableauCompet::PlacerPremierTour()
{
    // Every line is emptied first, so participants left from an earlier seeding do not remain.
    for (int t = 0; t < NbTours(); ++t)
        for (int s = 0; s < GetTour(t)->NbSeries(); ++s) {
            const TSerieCompet *serie = GetTour(t)->GetSerie(s);
            for (int l = 0; l < serie->NbLignes(); ++l)
                serie->GetLigne(l)->SetParticipant(-1);
        }
    const TTourCompet *premier = GetTour(0);
    if (!premier)
        return;
    const int n = FCategorieCompet ? FCategorieCompet->NbParticipants() : 0;
    for (int s = 0; s < premier->NbSeries(); ++s) {
        const TSerieCompet *serie = premier->GetSerie(s);
        for (int l = 0; l < serie->NbLignes(); ++l) {
            TLigneSerie *ligne = serie->GetLigne(l);
            // With 10 participants, a line seeded 12 stays empty.
            if (ligne->PlaceSource() >= 1 && ligne->PlaceSource() <= n)
                ligne->SetParticipant(ligne->PlaceSource());
        }
    }
}

void TTableauCompet::PropagerResultats()
{
    // Sources always lie in earlier rounds, so one pass in round order carries everything.
    for (int t = 1; t < NbTours(); ++t)
        for (int s = 0; s < GetTour(t)->NbSeries(); ++s) {
            const TSerieCompet *serie = GetTour(t)->GetSerie(s);
            for (int l = 0; l < serie->NbLignes(); ++l) {
                TLigneSerie *ligne = serie->GetLigne(l);
                const TSerieCompet *source = GetSerie(ligne->SerieSource());
                // A source heat that does not exist, such as number 0 or one past the last heat,
                // leaves the line empty.
                ligne->SetParticipant(source ? source->ParticipantParClassement(ligne->PlaceSource()) : -1);
            }
        }
}

int TTableauCompet::GetLargeur() const
{
    int droite = LargeurMinimale;
    for (int i = 1; i <= NbSeries(); ++i)
        droite = std::max(droite, GetSerie(i)->GetRectDessin().Right);
    return Somme(droite, AjoutEtendue);
}

int TTableauCompet::GetHauteur() const
{
    int bas = HauteurMinimale;
    for (int i = 1; i <= NbSeries(); ++i)
        bas = std::max(bas, Oppose(GetSerie(i)->GetRectDessin().Bottom));
    return Somme(bas, AjoutEtendue);
}

void TTableauCompet::SetRectPage(const TRect &page)
{
    FRectPage = page;
    // Centred both ways on the page; a bracket of several pages starts at the margins.
    if (page.Right != page.Left && page.Bottom != page.Top && NbPages() == 1) {
        // Reset before measuring, because GetLargeur and GetHauteur read rectangles that include
        // the current offset.
        FDecalage = {};
        const int largeur = GetLargeur();
        const int hauteur = GetHauteur();
        // A page from 0 to 2970 wide with a bracket 2550 wide gives X = 420/2 + 0 = 210. Y is
        // negated because the drawing's y runs upwards.
        FDecalage.X = Somme(Difference(Difference(page.Right, page.Left), largeur) / 2, page.Left);
        FDecalage.Y = Oppose(Somme(Difference(Difference(page.Bottom, page.Top), hauteur) / 2, page.Top));
    } else {
        FDecalage = {};
    }
}

// ---- Result entry

bool TTableauCompet::SaisiePossible() const
{
    // Placement puts participant 1 on the seed-1 line, so every search for a filled line ends there.
    const TTourCompet *premier = GetTour(0);
    if (!premier)
        return false;
    for (int s = 0; s < premier->NbSeries(); ++s) {
        const TSerieCompet *serie = premier->GetSerie(s);
        for (int l = 0; l < serie->NbLignes(); ++l)
            if (serie->GetLigne(l)->PlaceSource() == 1)
                return true;
    }
    return false;
}

TLigneSerie *TTableauCompet::LigneSaisie() const
{
    if (!FEditSaisie)
        return nullptr;
    const TSerieCompet *serie = GetSerie(FEditSaisie->Serie);
    // Ligne is 1-based, so the list index is Ligne - 1.
    return serie ? serie->GetLigne(FEditSaisie->Ligne - 1) : nullptr;
}

TRect TTableauCompet::RectPlaceALEcran(const TParentSaisie &parent, const TSerieCompet &serie, int ligne) const
{
    // The view shifts the whole drawing by its scroll positions.
    TRect r = serie.GetRectPlace(ligne, parent);
    const TPoint defilement = parent.Defilement();
    // FOrigine is added and the scroll position subtracted, so the editor follows what the control
    // shows.
    const int dx = Somme(Oppose(defilement.X), FOrigine.X);
    const int dy = Somme(Oppose(defilement.Y), FOrigine.Y);
    r.Left = Somme(r.Left, dx);
    r.Right = Somme(r.Right, dx);
    r.Top = Somme(r.Top, dy);
    r.Bottom = Somme(r.Bottom, dy);
    return r;
}

void TTableauCompet::PlacerSaisie(TParentSaisie &parent, int serie, int ligne)
{
    if (!FEditSaisie)
        return;
    FEditSaisie->Serie = serie;
    FEditSaisie->Ligne = ligne;
    const TSerieCompet *s = GetSerie(serie);
    // Max is reset even for a missing heat, to 0, and the editor is then left where it was.
    FEditSaisie->Max = s ? s->NbParticipants() : 0;
    if (!s)
        return;
    const TRect r = RectPlaceALEcran(parent, *s, ligne);
    FEditSaisie->Placer(r);
    parent.MontrerRect(r);
}

void TTableauCompet::AfficherSaisie()
{
    if (!FEditSaisie)
        return;
    // Cleared first, so that a line without a place shows an empty editor.
    FEditSaisie->SetTexte(QString());
    const TLigneSerie *ligne = LigneSaisie();
    if (ligne && ligne->Classement() != -1) {
        FEditSaisie->SetTexte(QString::number(ligne->Classement()));
        FEditSaisie->SelectionnerTout();
    }
}

void TTableauCompet::ValiderSaisie(TParentSaisie &parent)
{
    // A hidden editor stores nothing; this is why TerminerSaisie validates before hiding.
    if (!FEditSaisie || !FEditSaisie->EstMontre())
        return;
    if (TLigneSerie *ligne = LigneSaisie()) {
        const QString texte = FEditSaisie->Texte();
        // Empty text means the place is removed (-1).
        const std::optional<int> place = texte.isEmpty() ? -1 : TexteVersEntier(texte);
        // The editor lets through only a digit; anything else leaves the line's place alone.
        if (!place)
            return;
        ligne->SetClassement(*place);
    }
    // The whole bracket is worked out again, even when no line matched the editor.
    PropagerResultats();
    parent.Invalider();
}

void TTableauCompet::CommencerSaisie(TParentSaisie &parent)
{
    // Entry needs a category with participants and a first-round line seeded 1.
    if (!FCategorieCompet || FCategorieCompet->NbParticipants() == 0 || !SaisiePossible())
        return;
    if (FEditSaisie && FEditSaisie->EstMontre())
        return;
    if (!FEditSaisie)
        FEditSaisie = parent.CreerEditeur();
    PlacerSaisie(parent, 1, 1);
    FEditSaisie->Montrer();
    AfficherSaisie();
    FEditSaisie->PrendreFocus();
}

void TTableauCompet::SaisirAuPoint(TParentSaisie &parent, TPoint point)
{
    if (!SaisiePossible())
        return;
    // Heats are scanned in number order; only lines holding a participant can open under the
    // point.
    for (int numero = 1; numero <= NbSeries(); ++numero) {
        const TSerieCompet *serie = GetSerie(numero);
        for (int l = 1; l <= serie->NbLignes(); ++l) {
            if (serie->GetLigne(l - 1)->Participant() == -1 || !Contient(RectPlaceALEcran(parent, *serie, l), point))
                continue;
            if (!FEditSaisie)
                FEditSaisie = parent.CreerEditeur();
            PlacerSaisie(parent, numero, l);
            FEditSaisie->Montrer();
            AfficherSaisie();
            FEditSaisie->PrendreFocus();
            return;
        }
    }
}

void TTableauCompet::TerminerSaisie(TParentSaisie &parent, bool liberer)
{
    if (!FEditSaisie)
        return;
    // Validation must come before Cacher, because ValiderSaisie ignores a hidden editor.
    ValiderSaisie(parent);
    FEditSaisie->Cacher();
    if (liberer) {
        // The carrying control frees the editor; forgetting the pointer makes the next entry
        // create a new one.
        parent.LibererEditeur(FEditSaisie);
        FEditSaisie = nullptr;
    }
}

void TTableauCompet::LigneSuivante(TParentSaisie &parent)
{
    if (!FEditSaisie)
        return;
    // Validates before moving, because the move changes the Serie and Ligne that LigneSaisie
    // reads.
    ValiderSaisie(parent);
    ChercherLigne(parent, true);
}

void TTableauCompet::LignePrecedente(TParentSaisie &parent)
{
    if (!FEditSaisie)
        return;
    ValiderSaisie(parent);
    ChercherLigne(parent, false);
}

void TTableauCompet::AllerA(int &serie, int &ligne, bool enAvant) const
{
    const auto nbLignes = [this](int numero) {
        const TSerieCompet *s = GetSerie(numero);
        return s ? s->NbLignes() : 0;
    };
    if (enAvant) {
        // With heats of 4 lines, going forward from (1, 4) gives (2, 1), and from the last line of
        // the last heat it gives (1, 1). Going back from (1, 1) gives the last line of the last
        // heat.
        if (++ligne > nbLignes(serie)) {
            ligne = 1;
            if (++serie > NbSeries())
                serie = 1;
        }
    } else if (--ligne < 1) {
        if (--serie < 1)
            serie = NbSeries();
        ligne = nbLignes(serie);
    }
}

void TTableauCompet::ChercherLigne(TParentSaisie &parent, bool enAvant)
{
    // One full turn of the bracket visits every line once (and each heat without lines); a
    // bracket of an old file may hold no filled line at all.
    int tour = NbSeries();
    for (int i = 1; i <= NbSeries(); ++i)
        tour = Somme(tour, GetSerie(i)->NbLignes());
    int serie = FEditSaisie->Serie;
    int ligne = FEditSaisie->Ligne;
    for (int pas = 0; pas < tour; ++pas) {
        AllerA(serie, ligne, enAvant);
        const TSerieCompet *s = GetSerie(serie);
        const TLigneSerie *l = s ? s->GetLigne(ligne - 1) : nullptr;
        if (l && l->Participant() != -1) {
            PlacerSaisie(parent, serie, ligne);
            AfficherSaisie();
            return;
        }
    }
}
