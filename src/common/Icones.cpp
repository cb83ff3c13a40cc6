/*
 * Draws the programs' icons as vector paths on a 256-unit square, so one drawing serves every
 * size. DessinerIcone makes a transparent image of the size asked, scales its painter from that
 * square, and picks the drawing for the icon. The wave drawing maps the square onto any frame it
 * is given, which lets the season page reuse it as an inset. IconeProgramme gathers one picture
 * per listed size into a QIcon.
 */
#include "common/Icones.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Every icon is drawn on a square of this side, scaled to the size asked.
constexpr qreal Cote = 256;

// save and restore keep the caller's transform and clip, so the season page can go on drawing
// after the inset.
void DessinerVague(QPainter &p, const QRectF &cadre)
{
    p.save();
    p.translate(cadre.topLeft());
    p.scale(cadre.width() / Cote, cadre.height() / Cote);

    QPainterPath fond;
    fond.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    QLinearGradient ciel(0, 8, 0, 248);
    ciel.setColorAt(0, QColor(0x81, 0xD4, 0xFA));
    ciel.setColorAt(1, QColor(0x02, 0x88, 0xD1));
    p.fillPath(fond, ciel);
    // The sun and the sea are clipped to the rounded background so that they do not spill past its
    // corners.
    p.setClipPath(fond);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(180, 74), 34, 34);

    // The wave curls over to the left; its white crest is what still reads at 16 pixels.
    QPainterPath vague;
    vague.moveTo(0, 176);
    vague.cubicTo(40, 120, 110, 84, 160, 118);
    vague.cubicTo(184, 134, 182, 166, 158, 170);
    vague.cubicTo(140, 172, 132, 150, 146, 142);
    vague.cubicTo(120, 138, 112, 176, 140, 196);
    vague.cubicTo(180, 214, 230, 196, 256, 184);
    // Closing the path along the bottom corners fills the sea below the curling wave.
    vague.lineTo(256, 256);
    vague.lineTo(0, 256);
    vague.closeSubpath();
    QLinearGradient mer(0, 100, 0, 256);
    mer.setColorAt(0, QColor(0x15, 0x65, 0xC0));
    mer.setColorAt(1, QColor(0x0D, 0x2B, 0x6B));
    p.fillPath(vague, mer);

    // The crest repeats only the wave's first two curves, so the white stroke follows the top of
    // the curl and not its underside.
    QPainterPath crete;
    crete.moveTo(0, 176);
    crete.cubicTo(40, 120, 110, 84, 160, 118);
    crete.cubicTo(184, 134, 182, 166, 158, 170);
    p.strokePath(crete, QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The clip is dropped before the border is stroked. A stroke is centred on its path, so under
    // the clip only its inner half would show.
    p.setClipping(false);

    p.strokePath(fond, QPen(QColor(0x01, 0x57, 0x9B), 6));
    p.restore();
}

void DessinerPiece(QPainter &p, const QPointF &centre, qreal rayon, const QColor &clair, const QColor &fonce,
                   const QString &signe)
{
    // The highlight sits a third of a radius up and to the left, so the coin looks lit from the
    // top left. For the franc (radius 70), it sits at (56.7, 60.7) with a gradient radius of 98.
    QRadialGradient metal(centre - QPointF(rayon / 3, rayon / 3), rayon * 1.4);
    metal.setColorAt(0, clair);
    metal.setColorAt(1, fonce);
    p.setPen(QPen(fonce.darker(150), rayon / 10));
    p.setBrush(metal);
    p.drawEllipse(centre, rayon, rayon);
    p.setPen(QPen(fonce.darker(120), rayon / 20));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayon * 0.8, rayon * 0.8);

    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPixelSize(int(rayon * 1.1));
    QPainterPath texte;
    // Making the sign into a path gives its exact bounding box, which is then centred on the coin.
    texte.addText(0, 0, police, signe);
    const QRectF boite = texte.boundingRect();
    p.fillPath(texte.translated(centre - boite.center()), fonce.darker(220));
}

void DessinerConvertisseur(QPainter &p)
{
    DessinerPiece(p, QPointF(80, 84), 70, QColor(0xE3, 0xF2, 0xFD), QColor(0x64, 0x8F, 0xB5), QStringLiteral("F"));
    DessinerPiece(p, QPointF(170, 166), 80, QColor(0xFF, 0xF1, 0x76), QColor(0xF9, 0xA8, 0x25), QString(QChar(0x20AC)));
}

void DessinerSaison(QPainter &p)
{
    constexpr qreal Coin = 56;
    QPainterPath page;
    page.moveTo(40, 8);
    // The cut corner runs from (160, 8) to (216, 64). The fold drawn next fills that same
    // triangle.
    page.lineTo(216 - Coin, 8);
    page.lineTo(216, 8 + Coin);
    page.lineTo(216, 248);
    page.lineTo(40, 248);
    page.closeSubpath();
    p.fillPath(page, Qt::white);
    p.strokePath(page, QPen(QColor(0x60, 0x7D, 0x8B), 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    QPainterPath pli;
    pli.moveTo(216 - Coin, 8);
    pli.lineTo(216 - Coin, 8 + Coin);
    pli.lineTo(216, 8 + Coin);
    p.fillPath(pli, QColor(0xCF, 0xD8, 0xDC));
    p.strokePath(pli, QPen(QColor(0x60, 0x7D, 0x8B), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    p.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 10, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {40.0, 64.0})
        p.drawLine(QPointF(64, y), QPointF(216 - Coin - 16, y));
    // The wave inset is scaled by 144 / 256 = 0.5625.
    DessinerVague(p, QRectF(56, 92, 144, 144));
}

} // namespace

QImage DessinerIcone(TIcone icone, int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared to transparent before any drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the scale is 16 / 256 = 0.0625, so the wave's 14-wide crest is under one pixel
    // wide.
    p.scale(taille / Cote, taille / Cote);
    switch (icone) {
    case TIcone::Korvanel:
        DessinerVague(p, QRectF(0, 0, Cote, Cote));
        break;
    case TIcone::Valutorbex:
        DessinerConvertisseur(p);
        break;
    case TIcone::Saison:
        DessinerSaison(p);
        break;
    }
    // The painter ends here so that all drawing is finished before the image is returned.
    p.end();
    return image;
}

const QList<int> &TaillesIcones()
{
    static const QList<int> tailles{16, 22, 24, 32, 48, 64, 128, 256};
    return tailles;
}

QIcon IconeProgramme(TIcone icone)
{
    QIcon resultat;
    for (int taille : TaillesIcones())
        resultat.addPixmap(QPixmap::fromImage(DessinerIcone(icone, taille)));
    return resultat;
}
