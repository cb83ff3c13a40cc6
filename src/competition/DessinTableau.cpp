// The drawing of a bracket on any canvas: the whole bracket, one of its pages, or one heat
// enlarged to fill a page; each heat a ruled box of its lines.

#include "common/Arithmetique.h"
#include "common/Club.h"
#include "common/Dessin.h"
#include "competition/CasesSerie.h"
#include "competition/Compets.h"
#include "competition/TableauCompet.h"
#include "preferences/Preferences.h"

#include <cmath>

using namespace Arithmetique;

namespace {

const QString PoliceTableau = QStringLiteral("Tahoma");
constexpr int HauteurEnTete = 40;
constexpr int HauteurTitreCategorie = 60;
constexpr int BordTitre = 50; // the title frame's left edge, top, and what it stops short of the right
constexpr int HauteurCadreTitre = 100;
constexpr int RetraitTitre = 20; // of the category's name inside its frame
constexpr int RetraitTitreSerie = 10;
constexpr int EcartPoliceEntetes = 10; // the headings, colours and sources are this much smaller
constexpr int PlumeBord = 5;
constexpr int PlumeFilet = 1;
// An enlarged heat keeps 10 mm free each way, and a little more of its scale.
constexpr double MmLibres = 10.0;
constexpr double ReductionEchelle = 0.2;

const QString Entetes[TCasesSerie::NbColonnes] = {
    QStringLiteral("Couleur"), QStringLiteral("Rg"),    QStringLiteral("Nom-Prénom"),
    QStringLiteral("Club"),    QStringLiteral("Place"),
};

int Etendue(int a, int b)
{
    const int d = Difference(b, a);
    return d < 0 ? Oppose(d) : d;
}

// Empty cells draw nothing. A centred text wider than its cell starts at the cell's left edge,
// so that what is cut off is its end, not both of its ends.
void Cellule(TCanevas &canevas, const QString &texte, const TRect &cellule, int options)
{
    if (texte.isEmpty())
        return;
    if ((options & DT_CENTER) && canevas.TailleTexte(texte).Cx > LargeurRect(cellule))
        options &= ~DT_CENTER;
    DessinerTexte(canevas, texte, cellule, options);
}

} // namespace

// ---- TSerieCompet

void TSerieCompet::Dessiner(TCanevas &canevas, int numero, bool impression) const
{
    Dessiner(canevas, numero, impression, FRectGrille, false);
}

void TSerieCompet::Dessiner(TCanevas &canevas, int numero, bool impression, const TRect &grille, bool seule) const
{
    const TTableauCompet *tableau = FTourCompet ? FTourCompet->TableauCompet() : nullptr;
    if (!tableau)
        return;
    const double e = tableau->Echelle();
    TRect r = RectDessin(grille);
    tableau->AjusterRectSerie(numero, seule, impression, r);

    TSauvegardeCanevas sauvegarde(canevas);
    const int hauteur = Arrondi(tableau->GetHauteurPolice() * e);
    const TCasesSerie cases(r, NbLignes());

    const int bord = Arrondi(PlumeBord * e);
    canevas.SetLargeurStylo(bord);
    canevas.Rectangle(r);
    canevas.Ligne(r.Left, cases.Haut(1), Difference(r.Right, bord), cases.Haut(1));

    canevas.SetLargeurStylo(Arrondi(PlumeFilet * e));
    for (int k = 2; k <= NbLignes() + 1; ++k)
        canevas.Ligne(r.Left, cases.Haut(k), r.Right, cases.Haut(k));
    for (int c = 1; c < TCasesSerie::NbColonnes; ++c)
        canevas.Ligne(cases.X(c), cases.Haut(1), cases.X(c), r.Bottom);

    canevas.SetHauteurPolice(hauteur);
    canevas.SetGras(true);
    const bool finale = numero == tableau->NbSeries();
    const QString titre =
        finale ? QStringLiteral("FINALE")
               : QStringLiteral("1/") + QString::number(FTourCompet->NbSeries()) + QStringLiteral(" FINALE");
    Cellule(canevas, titre, {Somme(r.Left, RetraitTitreSerie), cases.Haut(0), cases.X(3), cases.Haut(1)}, DT_LEFT);
    if (!finale)
        Cellule(canevas, QString::number(numero), {cases.X(4), cases.Haut(0), r.Right, cases.Haut(1)}, DT_CENTER);

    canevas.SetGras(false);
    canevas.SetHauteurPolice(Difference(hauteur, Arrondi(EcartPoliceEntetes * e)));
    for (int c = 1; c <= TCasesSerie::NbColonnes; ++c)
        Cellule(canevas, Entetes[c - 1], cases.Case(1, c), DT_CENTER);
    for (int i = 1; i <= NbLignes(); ++i) {
        const TLigneSerie &ligne = *GetLigne(i - 1);
        // Only five lycra colours exist; a longer heat, which only an old file can describe,
        // leaves the colour of the further lines blank.
        if (i <= int(CouleurLycra.size()))
            Cellule(canevas, CouleurLycra[i - 1], cases.Case(i + 1, 1), DT_CENTER);
        const QString source = ligne.SerieSource() == 0 ? QString::number(ligne.PlaceSource())
                                                        : QString::number(ligne.PlaceSource()) + QStringLiteral(".") +
                                                              QString::number(ligne.SerieSource());
        Cellule(canevas, source, cases.Case(i + 1, 2), DT_CENTER);
    }

    canevas.SetHauteurPolice(hauteur);
    const TCategorieCompet *categorie = tableau->CategorieCompet();
    for (int i = 1; i <= NbLignes(); ++i) {
        const TLigneSerie &ligne = *GetLigne(i - 1);
        const TParticipantCompet *p =
            categorie && ligne.Participant() >= 1 ? categorie->GetParticipant(ligne.Participant() - 1) : nullptr;
        if (p) {
            Cellule(canevas, p->Nom() + QStringLiteral(" ") + p->Prenom(), cases.Case(i + 1, 3), DT_CENTER);
            Cellule(canevas, p->Club(), cases.Case(i + 1, 4), DT_CENTER);
        }
        if (ligne.Classement() != -1)
            Cellule(canevas, QString::number(ligne.Classement()), cases.Case(i + 1, 5), DT_CENTER);
    }
}

// ---- TTableauCompet

bool TTableauCompet::SautDePage(TCanevas &canevas, int numero, bool impression) const
{
    if (!impression || !NouvellePageAvant(numero))
        return false;
    canevas.NouvellePage();
    return true;
}

void TTableauCompet::Dessiner(TCanevas &canevas, int page, bool impression)
{
    TSauvegardeCanevas sauvegarde(canevas);
    canevas.SetModeMapping(MM_LOMETRIC);
    canevas.SetNomPolice(PoliceTableau);

    if (impression && page >= -1)
        DessinerEnTete(canevas, page > 0);
    if (page > 0) {
        DessinerSerieAgrandie(canevas, page, impression);
        return;
    }
    if (page >= -1)
        DessinerTitre(canevas, impression);
    int premiere = 0;
    int derniere = 0;
    GetSeriesPage(Oppose(page), premiere, derniere);
    for (int i = premiere; i <= derniere; ++i) {
        if (page == 0)
            SautDePage(canevas, i, impression);
        if (const TSerieCompet *serie = GetSerie(i))
            serie->Dessiner(canevas, i, impression);
    }
}

void TTableauCompet::DessinerEnTete(TCanevas &canevas, bool avecCategorie) const
{
    const TCompet *compet = FCategorieCompet ? FCategorieCompet->Compet() : nullptr;
    QString texte;
    if (compet)
        texte = avecCategorie ? compet->TexteEnTete() + QStringLiteral(" - ") + NomCategorie() : compet->TexteEnTete();
    else
        texte = avecCategorie ? AvecNomClub(NomCategorie()) : NomClub();
    canevas.SetHauteurPolice(HauteurEnTete);
    canevas.EcrireTexte(BordTitre, 0, texte);
}

void TTableauCompet::DessinerTitre(TCanevas &canevas, bool impression) const
{
    // From the heats' left edge to the right edge of the rightmost heat, 5 to 15 mm below the
    // top of the drawing.
    const TPoint d = FDecalage;
    TRect cadre{Somme(d.X, BordTitre), Difference(d.Y, BordTitre), Difference(GetLargeur(), BordTitre),
                Difference(d.Y, BordTitre + HauteurCadreTitre)};
    if (EncadrerTitre(impression)) {
        canevas.Rectangle(cadre);
        cadre.Left = Somme(cadre.Left, RetraitTitre);
    }
    canevas.SetHauteurPolice(HauteurTitreCategorie);
    DessinerTexte(canevas, NomCategorie(), cadre, DT_LEFT);
}

void TTableauCompet::DessinerSerieAgrandie(TCanevas &canevas, int numero, bool impression)
{
    const TSerieCompet *serie = GetSerie(numero);
    if (!serie)
        return;
    const TRect &g = serie->RectGrille();
    const TRect grille{0, 0, Etendue(g.Left, g.Right), Etendue(g.Top, g.Bottom)};

    // The scale and the page are the bracket's only for the length of this drawing.
    struct TRestauration {
        TTableauCompet &Tableau;
        const double Echelle = Tableau.FEchelle;
        const TRect Page = Tableau.FRectPage;
        const TPoint Decalage = Tableau.FDecalage;
        ~TRestauration()
        {
            Tableau.FEchelle = Echelle;
            Tableau.FRectPage = Page;
            Tableau.FDecalage = Decalage;
        }
    } restauration{*this};

    // The page is read as a landscape A4 page; half of it, turned, is half a portrait page.
    // A heat of no width or height has no scale to take and is drawn as it is.
    if (grille.Right != 0 && grille.Bottom != 0) {
        const TRect &p = FRectPage;
        const double largeurPage = PrintSerieDemiA4 ? HauteurRect(p) * 0.1 : LargeurRect(p) * 0.1;
        const double hauteurPage = PrintSerieDemiA4 ? LargeurRect(p) * 0.05 : HauteurRect(p) * 0.1;
        const double sx = (largeurPage - MmLibres) / grille.Right;
        const double sy = (hauteurPage - MmLibres) / grille.Bottom;
        FEchelle = std::abs(MinReel(sx, sy) - ReductionEchelle);
    }
    SetRectPage({});
    serie->Dessiner(canevas, numero, impression, grille, true);
}
