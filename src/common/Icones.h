#pragma once
// The programs' own icons, drawn at any size: Korvanel's (a wave breaking under the sun),
// Valutorbex's (a franc and a euro coin) and the season file's (a page bearing Korvanel's wave).
// The windows show them, and the desktop gets them at the sizes of its icon theme.

#include <QIcon>
#include <QImage>
#include <QList>

enum class TIcone { Korvanel, Valutorbex, Saison };

// A square picture of that side, transparent around the drawing.
QImage DessinerIcone(TIcone icone, int taille);
// The sizes at which the icon theme holds pictures of an icon.
const QList<int> &TaillesIcones();
// The icon with a picture at each of those sizes, for the windows.
QIcon IconeProgramme(TIcone icone);
