#pragma once
// The small routines that every printout shares on a canvas in 0.1 mm (Canevas.h): texts in a
// rectangle, the page-break rule, conversions between drawing units and screen pixels, and the
// set-up of a preview's canvas.
//
// Pages. An A4 portrait page is 2100 x 2970; lists and reports start at (150, -150) and a block
// may reach down to 2820 below the top of its page. On the printer every page is drawn from
// y = 0 and a new page is asked for between pages; in a preview (and a page count) page n lies
// from -(n - 1) x 2970 to -n x 2970 on one surface, a dotted line marking each boundary.

#include "common/Canevas.h"

constexpr int LargeurPageA4 = 2100;
constexpr int HauteurPageA4 = 2970;
constexpr int MargePage = 150;
constexpr int ProfondeurMaxBloc = 2820; // the lowest a block may end, below its page's top

// One line in `rect`, vertically centred and clipped, with the alignment of `options`
// (DT_LEFT, DT_CENTER, DT_RIGHT, ...). Answers the text's height.
int DessinerTexte(TCanevas &canevas, const QString &texte, const TRect &rect, int options);
// Wrapped at blanks within the width of `rect`, from its top. With DT_CALCRECT in `options`
// it only measures: the bottom of `rect` moves to where the text would end.
int DessinerTexteMultiLigne(TCanevas &canevas, const QString &texte, TRect &rect, int options);
// The first `longueur` characters on one line, not clipped: ending 5 inside the right edge
// with DT_RIGHT, centred with DT_CENTER, else starting 5 inside the left edge; vertically
// centred. Draws every character (the euro sign of amounts too). Answers the text's height.
int DessinerTexteLarge(TCanevas &canevas, const QString &texte, int longueur, const TRect &rect, int options);

// The page-break rule, before a block whose rectangle is `rect` is drawn with its top-left
// corner at `point` on page `page`. When its bottom falls more than 2820 below the top of its
// page, the block moves to 150 below the top of the next page (the printer starts a new page;
// the preview draws the dotted boundary), `point` and `page` follow and it answers true.
bool AdjustRect(TCanevas &canevas, TRect &rect, TPoint &point, int &page, bool impression);

// Conversions between drawing units and the screen's pixels, as for a screen in the 0.1 mm
// mapping (y flips). False when there is no screen to ask; the value is then left as it was.
bool PointLogiqueVersPixels(TPoint &point);
bool RectLogiqueVersPixels(TRect &rect);
bool LongueurLogiqueVersPixels(int &longueur);
bool PointPixelsVersLogique(TPoint &point);
bool LongueurPixelsVersLogique(int &longueur);

// What a preview's drawing changes on its canvas, to be put back afterwards.
struct EtatApercu {
    int ModeMapping = MM_TEXT;
    TPoint OrigineFenetre;
};

// Before a preview draws: the 0.1 mm mapping, and the window origin moved by the scroll
// positions (in pixels) so that the renderer draws in page coordinates.
void DebutDessinApercu(TCanevas &canevas, int defilementHorizontal, int defilementVertical, EtatApercu &etat);
// Afterwards: the window origin, then the mapping, as they were.
void FinDessinApercu(TCanevas &canevas, const EtatApercu &etat);

// The flow of a list or a report down its pages: the point where the next block goes, the
// page it is on, and whether pages are printer pages.
class TMiseEnPage {
public:
    TMiseEnPage(TCanevas &canevas, bool impression) : Canevas(canevas), Impression(impression) {}

    // The rectangle of a block at the point, `largeur` wide and `hauteur` high downwards.
    TRect Bloc(int largeur, int hauteur) const { return {Point.X, Point.Y, Point.X + largeur, Point.Y - hauteur}; }
    // Puts the block through the page-break rule; true when it moved to a new page.
    bool Placer(TRect &bloc) { return AdjustRect(Canevas, bloc, Point, Page, Impression); }
    void Descendre(int distance) { Point.Y -= distance; }

    TCanevas &Canevas;
    const bool Impression;
    TPoint Point{MargePage, -MargePage};
    int Page = 1;
};
