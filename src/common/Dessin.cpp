/*
 * Draws texts into rectangles on a TCanevas, applies the page-break rule, converts between 0.1 mm
 * units and screen pixels, and sets up a preview's mapping. AdjustRect works on the running point
 * and page number that its caller keeps, and changes both when a block moves. The conversions ask
 * the primary screen for its logical resolution each time, and they leave their value unchanged
 * when no screen answers. DebutDessinApercu saves the canvas state that FinDessinApercu must later
 * put back.
 */
#include "common/Dessin.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

// Pixels per inch of the screen; false when there is none.
bool ResolutionEcran(double &horizontale, double &verticale)
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    // A zero resolution counts as no screen, so the pixel-to-logical conversions never divide by
    // zero.
    if (!ecran || ecran->logicalDotsPerInchX() <= 0 || ecran->logicalDotsPerInchY() <= 0)
        return false;
    horizontale = ecran->logicalDotsPerInchX();
    verticale = ecran->logicalDotsPerInchY();
    return true;
}

// lround rounds halves away from zero: 56.5 gives 57 and -56.5 gives -57.
int Arrondi(double valeur)
{
    return int(std::lround(valeur));
}

} // namespace

int DessinerTexte(TCanevas &canevas, const QString &texte, const TRect &rect, int options)
{
    // The copy absorbs whatever DessinerTexteRect changes in the rectangle, so the caller's const
    // rectangle stays as it was.
    TRect r = rect;
    return canevas.DessinerTexteRect(texte, r, options | DT_SINGLELINE | DT_VCENTER);
}

int DessinerTexteMultiLigne(TCanevas &canevas, const QString &texte, TRect &rect, int options)
{
    return canevas.DessinerTexteRect(texte, rect, options | DT_WORDBREAK);
}

int DessinerTexteLarge(TCanevas &canevas, const QString &texte, int longueur, const TRect &rect, int options)
{
    const QString debut = texte.left(longueur);
    const TTaille taille = canevas.TailleTexte(debut);
    int x = rect.Left + 5;
    // DT_RIGHT wins when both alignments are set.
    if (options & DT_RIGHT)
        x = rect.Right - 5 - taille.Cx;
    else if (options & DT_CENTER)
        x = rect.Left + (LargeurRect(rect) - taille.Cx) / 2;
    // Moves down by half the spare height whether y grows downwards (MM_TEXT) or upwards (0.1 mm).
    const int versLeBas = rect.Bottom > rect.Top ? 1 : -1;
    const int y = rect.Top + versLeBas * ((HauteurRect(rect) - taille.Cy) / 2);
    canevas.EcrireTexte(x, y, debut);
    return taille.Cy;
}

bool AdjustRect(TCanevas &canevas, TRect &rect, TPoint &point, int &page, bool impression)
{
    if (rect.Left != point.X || rect.Top != point.Y)
        AfficherMessage(QStringLiteral("AdjustRect ! Erreur logique : rc.TopLeft <> pt !"), QStringLiteral("Debug"),
                        Mb::Erreur);
    // In a preview, earlier pages lie above on one surface. For example, on page 2 a bottom of
    // -5900 is 5900 - 2970 = 2930 deep, which is past 2820, so the block moves.
    const int profondeur = impression ? -rect.Bottom : -rect.Bottom - (page - 1) * HauteurPageA4;
    // A block ending exactly 2820 deep still fits.
    if (profondeur <= ProfondeurMaxBloc)
        return false;

    // The printer draws each new page from y = 0, so the block's top goes to -150.
    int haut = -MargePage;
    if (impression) {
        canevas.NouvellePage();
    } else {
        // For the page-2 example, the boundary lies at -5940 and the block's top goes to -6090.
        const int limite = -page * HauteurPageA4;
        haut = limite - MargePage;
        const TStylo stylo = canevas.Stylo();
        // The caller's pen is restored after the boundary, so the blocks that follow keep their
        // own pen.
        canevas.SetStylo({2, TStyleStylo::Pointille});
        canevas.Ligne(0, limite, LargeurPageA4, limite);
        canevas.SetStylo(stylo);
    }
    const int hauteur = HauteurRect(rect);
    point.Y = haut;
    rect.Top = haut;
    rect.Bottom = haut - hauteur;
    ++page;
    return true;
}

bool PointLogiqueVersPixels(TPoint &point)
{
    double h = 0, v = 0;
    if (!ResolutionEcran(h, v))
        return false;
    // 254 is the number of tenths of a millimetre in an inch. At 96 dpi, (150, -150) gives 150 x
    // 96 / 254 = 56.69, so the result is (57, 57).
    point = {Arrondi(point.X * h / 254.0), Arrondi(-point.Y * v / 254.0)};
    return true;
}

bool RectLogiqueVersPixels(TRect &rect)
{
    TPoint hautGauche{rect.Left, rect.Top};
    TPoint basDroit{rect.Right, rect.Bottom};
    // Thanks to the && short-circuit, the rectangle changes only when both corners convert.
    const bool ok = PointLogiqueVersPixels(hautGauche) && PointLogiqueVersPixels(basDroit);
    if (ok)
        rect = {hautGauche.X, hautGauche.Y, basDroit.X, basDroit.Y};
    return ok;
}

bool LongueurLogiqueVersPixels(int &longueur)
{
    // A length converts as an x coordinate, so it uses the horizontal resolution and is never
    // flipped.
    TPoint p{longueur, 0};
    if (!PointLogiqueVersPixels(p))
        return false;
    longueur = p.X;
    return true;
}

bool PointPixelsVersLogique(TPoint &point)
{
    double h = 0, v = 0;
    if (!ResolutionEcran(h, v))
        return false;
    // At 96 dpi, 57 pixels give 57 x 254 / 96 = 150.8, which rounds to 151. A round trip can
    // therefore drift by one unit.
    point = {Arrondi(point.X * 254.0 / h), Arrondi(-point.Y * 254.0 / v)};
    return true;
}

bool LongueurPixelsVersLogique(int &longueur)
{
    TPoint p{longueur, 0};
    if (!PointPixelsVersLogique(p))
        return false;
    longueur = p.X;
    return true;
}

void DebutDessinApercu(TCanevas &canevas, int defilementHorizontal, int defilementVertical, EtatApercu &etat)
{
    // SetModeMapping answers the previous mapping, which is kept for FinDessinApercu.
    etat.ModeMapping = canevas.SetModeMapping(MM_LOMETRIC);
    // The scroll positions become the logical point shown at the top-left corner: (H, -V).
    TPoint origine{defilementHorizontal, defilementVertical};
    PointPixelsVersLogique(origine);
    etat.OrigineFenetre = canevas.SetOrigineFenetre(origine);
}

void FinDessinApercu(TCanevas &canevas, const EtatApercu &etat)
{
    canevas.SetOrigineFenetre(etat.OrigineFenetre);
    canevas.SetModeMapping(etat.ModeMapping);
}
