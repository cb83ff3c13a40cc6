#pragma once
// The one source of text measures for every canvas, in 0.1 mm and independent of the device:
// widths come from the font's outlines (no hinting), a line is as high as the font, and lines
// wrap at blanks only. Drawing devices render the same font, so what is measured is drawn.
//
// Fonts are looked up by name. A family that the system lacks is replaced: "Tahoma" by the
// Tahoma-compatible font that Debian's fonts-wine package installs, any other (or Tahoma
// without it) by DejaVu Sans.

#include "common/Canevas.h"

#include <QFont>
#include <QStringList>

class TMetriquesTexte {
public:
    // Pixel size of the reference fonts; a drawing scales them to the font's height.
    static constexpr int TailleReference = 1000;

    // The family that is drawn for a font name.
    static QString Famille(const QString &nom);
    // The font at the reference size, as measured here and drawn by the devices.
    static QFont FonteReference(const TPolice &police);
    // Size of the font's em square, and the distance from the top of a line to its baseline.
    static double Em(const TPolice &police);
    static double Ascendante(const TPolice &police);
    static int HauteurLigne(const TPolice &police) { return police.Hauteur; }
    static double Largeur(const TPolice &police, const QString &texte);
    // The lines of a text within a width: broken at line feeds (a carriage return before one
    // is dropped) and, within a paragraph, at blanks only; a word wider than the width stays
    // whole on its line. Blanks at a break are dropped. An empty text is one empty line.
    static QStringList Couper(const TPolice &police, const QString &texte, double largeurMax);
};
