#pragma once
// A category's bracket: rounds of heats, each heat a few lines. A line says where its surfer
// comes from (a seed in the first round, a place in an earlier heat afterwards), who that is,
// and the place the surfer took. The shape comes from a layout (Tableaux.h); the user enters
// only the places, from which the bracket works out who stands on every line.

#include "common/Utilitaires.h"
#include "competition/SaisieCompet.h"
#include "records/Conteneur.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <array>
#include <memory>
#include <span>

class TCanevas;
class TCategorieCompet;
class TTableauCompet;
class TTourCompet;
class TSerieCompet;

// A layout as data: each heat with its round, its rectangle on the layout's grid (mm, y
// downwards) and the sources of its lines.
struct TSourceLigne {
    int Place = 0; // the seed in the first round, else the place taken in the source heat; 0 ends the lines
    int Serie = 0; // 0 in the first round, else the number of the source heat
};

struct TModeleSerie {
    int Tour = 0; // 1-based; the heats of one round follow each other
    TRect Grille;
    std::array<TSourceLigne, 5> Lignes;
};

struct TModeleTableau {
    int Type = 0;
    int HauteurPolice = 0; // of the heat lines, 0.1 mm
    std::span<const TModeleSerie> Series;
};

class TLigneSerie : public TModifiedClass {
public:
    explicit TLigneSerie(TSerieCompet *serie);

    TSerieCompet *SerieCompet() const { return FSerieCompet; }

    int PlaceSource() const { return FPlaceSource; }
    int SerieSource() const { return FSerieSource; }
    int Participant() const { return FParticipant; } // 1-based number in the category, -1 for none
    int Classement() const { return FClassement; } // place taken in this heat, -1 for none
    void SetPlaceSource(int v) { Affecter(FPlaceSource, v); }
    void SetSerieSource(int v) { Affecter(FSerieSource, v); }
    void SetClassement(int v) { Affecter(FClassement, v); }
    // The layouts build with it: a freshly built line is not a change.
    void SetSource(int place, int serie);
    // Worked out from the seeding and the results, so it is never a change.
    void SetParticipant(int participant) { FParticipant = participant; }

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    void EcrireStructure(TWriter &writer);
    std::unique_ptr<TLigneSerie> Cloner(TSerieCompet *serie) const;

private:
    TSerieCompet *FSerieCompet = nullptr;
    int FPlaceSource = -1;
    int FSerieSource = -1;
    int FParticipant = -1;
    int FClassement = -1;
};

class TSerieCompet : public TModifiedClass {
public:
    explicit TSerieCompet(TTourCompet *tour);

    TTourCompet *TourCompet() const { return FTourCompet; }
    bool IsModified() const override { return Modified() || FLignes.IsModified(); }

    int NbLignes() const { return FLignes.Nb(); }
    TLigneSerie *GetLigne(int index) const { return FLignes.Get(index); }
    int AjouterLigne(std::unique_ptr<TLigneSerie> ligne);
    void LibererLignes() { FLignes.Liberer(); }
    void Vider();

    const TRect &RectGrille() const { return FRectGrille; }
    void SetRectGrille(int left, int top, int right, int bottom);

    // The participant of the first line holding that place, -1 when nobody holds it.
    int ParticipantParClassement(int place) const;
    // Lines holding a participant.
    int NbParticipants() const;

    // The heat in drawing space (0.1 mm, y upwards), with the bracket's offset and scale.
    TRect GetRectDessin() const;
    // The "Place" cell of a line (1-based), in 0.1 mm, and converted to screen pixels.
    TRect RectPlaceLogique(int ligne) const;
    TRect GetRectPlace(int ligne, const TParentSaisie &parent) const;
    // The heat as a ruled box with its title, headings and lines; `numero` is its number in
    // the bracket.
    void Dessiner(TCanevas &canevas, int numero, bool impression) const;

    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    void EcrireStructure(TWriter &writer);
    std::unique_ptr<TSerieCompet> Cloner(TTourCompet *tour) const;

private:
    friend class TTableauCompet;
    // Where a heat of grid rectangle `grille` lies in drawing space.
    TRect RectDessin(const TRect &grille) const;
    // Drawn as if its grid rectangle were `grille`; `seule`: drawn alone, enlarged, and so
    // never moved by the layout.
    void Dessiner(TCanevas &canevas, int numero, bool impression, const TRect &grille, bool seule) const;

    TTourCompet *FTourCompet = nullptr;
    TListeItems<TLigneSerie> FLignes;
    TRect FRectGrille;
};

class TTourCompet : public TModifiedClass {
public:
    explicit TTourCompet(TTableauCompet *tableau);

    TTableauCompet *TableauCompet() const { return FTableauCompet; }
    bool IsModified() const override { return Modified() || FSeries.IsModified(); }

    int NbSeries() const { return FSeries.Nb(); }
    TSerieCompet *GetSerie(int index) const { return FSeries.Get(index); }
    int AjouterSerie(std::unique_ptr<TSerieCompet> serie);
    void LibererSeries() { FSeries.Liberer(); }
    void Vider();

    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    void EcrireStructure(TWriter &writer);
    std::unique_ptr<TTourCompet> Cloner(TTableauCompet *tableau) const;

private:
    TTableauCompet *FTableauCompet = nullptr;
    TListeItems<TSerieCompet> FSeries;
};

class TTableauCompet : public TModifiedClass {
public:
    // A bracket without structure; the layouts build theirs.
    explicit TTableauCompet(TCategorieCompet *categorie);
    ~TTableauCompet() override;

    bool IsModified() const override { return Modified() || FTours.IsModified(); }
    virtual int GetTypeTableau() const;
    virtual int GetHauteurPolice() const;
    // The whole bracket prints on a landscape page.
    virtual bool TableauPaysage() const { return true; }
    // One heat alone prints on a landscape page, unless half a portrait page is preferred.
    virtual bool SeriePaysage() const;
    virtual int NbPagesHauteur() const { return 1; }
    virtual int NbPagesLargeur() const { return 1; }
    // Printing the whole bracket starts a new page before this heat.
    virtual bool NouvellePageAvant(int numero) const { return false; }
    // May move the drawing rectangle of a heat (enlarged: drawn alone at a larger scale).
    virtual void AjusterRectSerie(int numero, bool agrandi, bool impression, TRect &rect) const {}
    virtual bool EncadrerTitre(bool impression) const { return true; }
    // The heats drawn on a page: 0 for the whole bracket, else the 1-based page.
    virtual void GetSeriesPage(int page, int &premiere, int &derniere) const;
    int NbPages() const;

    TCategorieCompet *CategorieCompet() const { return FCategorieCompet; }
    QString NomCategorie() const;

    void LibererTours() { FTours.Liberer(); }
    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    void Copier(const TTableauCompet &source, TCategorieCompet *categorie);

    int NbTours() const { return FTours.Nb(); }
    TTourCompet *GetTour(int index) const { return FTours.Get(index); }
    int AjouterTour(std::unique_ptr<TTourCompet> tour);
    TTourCompet *NouveauTour();
    TSerieCompet *NouvelleSerie(TTourCompet *tour);
    TLigneSerie *NouvelleLigne(TSerieCompet *serie);

    // Heats are numbered 1, 2, ... over the whole bracket, round after round; the last is the final.
    int NbSeries() const;
    TSerieCompet *GetSerie(int numero) const;

    // Puts the category's participants on the first round by seed, empties every other line.
    void PlacerPremierTour();
    // Carries the places of every heat to the lines that take them, round after round.
    void PropagerResultats();

    // Geometry of the drawing, in 0.1 mm with y upwards.
    static TPoint GetMarge() { return {5, 20}; } // mm, before every grid position
    int GetLargeur() const;
    int GetHauteur() const;
    TPoint Origine() const { return FOrigine; } // device pixels, added to the editor's position
    void SetOrigine(int x, int y) { FOrigine = {x, y}; }
    TRect RectPage() const { return FRectPage; }
    // The page being printed on (empty when none); centres a one-page bracket on it.
    void SetRectPage(const TRect &page);
    TPoint GetDecalage() const { return FDecalage; }
    double Echelle() const { return FEchelle; }

    // Draws on the canvas, in 0.1 mm, and gives it back as it found it. `page` 0: the whole
    // bracket; -k: page k of a bracket of several pages; n > 0: heat n alone, enlarged to the
    // page (RectPage) or to half a portrait page when PrintSerieDemiA4 is set. `impression`:
    // the canvas is the printer's, which adds the printed header and takes the page breaks.
    void Dessiner(TCanevas &canevas, int page, bool impression);
    // When printing and the layout asks for it, a new printer page before heat `numero`;
    // answers whether it did.
    bool SautDePage(TCanevas &canevas, int numero, bool impression) const;

    // Result entry: the editor is laid over a line's "Place" cell; each move stores the place.
    TEditeurResultat *EditSaisie() const { return FEditSaisie; }
    void CommencerSaisie(TParentSaisie &parent);
    void SaisirAuPoint(TParentSaisie &parent, TPoint point);
    void TerminerSaisie(TParentSaisie &parent, bool liberer);
    void LigneSuivante(TParentSaisie &parent);
    void LignePrecedente(TParentSaisie &parent);
    void PlacerSaisie(TParentSaisie &parent, int serie, int ligne);
    void AfficherSaisie();
    void ValiderSaisie(TParentSaisie &parent);

protected:
    TTableauCompet(TCategorieCompet *categorie, const TModeleTableau &modele);

private:
    void Construire(const TModeleTableau &modele);
    // Whether rounds, heats, rectangles and sources are those of the layout: only then do the
    // results alone describe the bracket in the season file.
    bool StructureDuModele() const;
    bool SaisiePossible() const;
    TLigneSerie *LigneSaisie() const;
    TRect RectPlaceALEcran(const TParentSaisie &parent, const TSerieCompet &serie, int ligne) const;
    void ChercherLigne(TParentSaisie &parent, bool enAvant);
    void AllerA(int &serie, int &ligne, bool enAvant) const;
    void DessinerEnTete(TCanevas &canevas, bool avecCategorie) const;
    void DessinerTitre(TCanevas &canevas, bool impression) const;
    void DessinerSerieAgrandie(TCanevas &canevas, int numero, bool impression);

    TListeItems<TTourCompet> FTours;
    TCategorieCompet *FCategorieCompet = nullptr;
    const TModeleTableau *FModele = nullptr;
    TEditeurResultat *FEditSaisie = nullptr; // owned by the control that carries it
    TPoint FOrigine;
    TRect FRectPage;
    TPoint FDecalage;
    double FEchelle = 1.0;
};
