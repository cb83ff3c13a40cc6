#pragma once
// The program's palette: the colours in which its own pictures (the splash picture, the
// page-button glyphs and the toolbar pictures) are drawn, and the loading of those pictures in it.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRgb>

// The 233 colours of the palette, in table order.
const QList<QRgb> &PaletteAppli();

// A picture of the program's resources (":/images/<nom>.png") shown in the palette's colours;
// a null picture when there is none of that name.
QPixmap ImageAppli(const QString &nom);

// The same picture as a list row's image, its pure green surround transparent.
QIcon IconeAppli(const QString &nom);
