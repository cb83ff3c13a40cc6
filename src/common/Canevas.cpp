/*
 * Holds the device-independent part of TCanevas: the mapping state, text measuring and wrapping,
 * and the conversion between logical and device coordinates, leaving the drawing itself to each
 * implementation's virtual routines. Text sizes come from TMetriquesTexte in 0.1 mm and are scaled
 * by the device resolution in MM_TEXT only. TSauvegardeCanevas copies mode, pen and font when
 * built and sets them back when it goes; the window origin is not among them.
 */
#include "common/Canevas.h"

#include "common/MetriquesTexte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

int TCanevas::SetModeMapping(int mode)
{
    return std::exchange(FModeMapping, mode);
}

TPoint TCanevas::SetOrigineFenetre(TPoint origine)
{
    return std::exchange(FOrigine, origine);
}

double TCanevas::UnitesParDixieme() const
{
    // In MM_LOMETRIC a logical unit is the 0.1 mm the metrics give, so the factor is 1; in MM_TEXT
    // it is pixels per 0.1 mm, 96/254 ≈ 0.378 at 96 dpi.
    return FModeMapping == MM_LOMETRIC ? 1.0 : EchelleY();
}

int TCanevas::LargeurLogique(const QString &texte) const
{
    const double unites = FModeMapping == MM_LOMETRIC ? 1.0 : EchelleX();
    // Rounded to the nearest unit: a text 100 tenths of a millimetre wide at 96 dpi in MM_TEXT is
    // 37.8, hence 38 pixels.
    return int(std::lround(TMetriquesTexte::Largeur(FPolice, texte) * unites));
}

TTaille TCanevas::TailleTexte(const QString &texte) const
{
    return {LargeurLogique(texte), int(std::lround(TMetriquesTexte::HauteurLigne(FPolice) * UnitesParDixieme()))};
}

int TCanevas::DessinerTexteRect(const QString &texte, TRect &rect, int options)
{
    const bool uneLigne = options & DT_SINGLELINE;
    const int gauche = std::min(rect.Left, rect.Right);
    const int droite = std::max(rect.Left, rect.Right);
    const int largeur = droite - gauche;
    // An empty text gives the line height alone, which depends only on the font.
    const int hauteurLigne = TailleTexte(QString()).Cy;
    // The wrap width goes back to 0.1 mm because the metrics cut in those units: 378 pixels at 96
    // dpi are about 1000 tenths.
    const double dixiemesParUnite = FModeMapping == MM_LOMETRIC ? 1.0 : 1.0 / EchelleX();

    QStringList lignes;
    if (uneLigne)
        lignes.append(texte);
    else
        lignes = TMetriquesTexte::Couper(FPolice, texte,
                                         options & DT_WORDBREAK ? largeur * dixiemesParUnite
                                                                : std::numeric_limits<double>::infinity());
    // Each line, an empty one included, counts for a full line height.
    const int hauteurTexte = int(lignes.size()) * hauteurLigne;

    if (options & DT_CALCRECT) {
        // Sens turns the height downwards in either mapping: Top -100 with three 40-high lines in
        // MM_LOMETRIC gives Bottom -220.
        rect.Bottom = rect.Top - Sens() * hauteurTexte;
        if (uneLigne)
            rect.Right = rect.Left + LargeurLogique(texte);
        return hauteurTexte;
    }

    int y = rect.Top;
    // Vertical placement applies to one line only; with DT_BOTTOM the line's bottom sits on
    // Bottom, and a wrapped text always starts at Top.
    if (uneLigne && (options & DT_VCENTER))
        y = rect.Top - Sens() * ((HauteurRect(rect) - hauteurLigne) / 2);
    else if (uneLigne && (options & DT_BOTTOM))
        y = rect.Bottom + Sens() * hauteurLigne;
    for (const QString &ligne : lignes) {
        int x = gauche;
        // Each line is placed by its own width, so one wider than the rectangle starts left of it
        // when centred or right-aligned.
        if (options & DT_CENTER)
            x = gauche + (largeur - LargeurLogique(ligne)) / 2;
        else if (options & DT_RIGHT)
            x = droite - LargeurLogique(ligne);
        if (options & DT_NOCLIP)
            EcrireTexte(x, y, ligne);
        else
            EcrireTexteDecoupe(x, y, ligne, rect);
        y -= Sens() * hauteurLigne;
    }
    return hauteurTexte;
}

double TCanevas::VersDeviceX(double x) const
{
    return FModeMapping == MM_LOMETRIC ? (x - FOrigine.X) * EchelleX() : x - FOrigine.X;
}

double TCanevas::VersDeviceY(double y) const
{
    // The y axis flips in MM_LOMETRIC: a point 100 units below the origin lands 100 × EchelleY
    // pixels down the device.
    return FModeMapping == MM_LOMETRIC ? (FOrigine.Y - y) * EchelleY() : y - FOrigine.Y;
}

TPoint TCanevas::VersLogique(double xDevice, double yDevice) const
{
    if (FModeMapping != MM_LOMETRIC)
        return {int(std::lround(xDevice)) + FOrigine.X, int(std::lround(yDevice)) + FOrigine.Y};
    // Rounded to the nearest logical unit, so a trip to the device and back can move a point by up
    // to half a unit.
    return {int(std::lround(xDevice / EchelleX())) + FOrigine.X, FOrigine.Y - int(std::lround(yDevice / EchelleY()))};
}

TSauvegardeCanevas::TSauvegardeCanevas(TCanevas &canevas)
    : FCanevas(canevas), FModeMapping(canevas.ModeMapping()), FStylo(canevas.Stylo()), FPolice(canevas.Police())
{
}

TSauvegardeCanevas::~TSauvegardeCanevas()
{
    // The window origin is left as the routine set it.
    FCanevas.SetPolice(FPolice);
    FCanevas.SetStylo(FStylo);
    FCanevas.SetModeMapping(FModeMapping);
}
