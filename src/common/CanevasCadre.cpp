/*
 * Records every drawing call of a print job instead of drawing it: each page keeps a list of
 * marks, the canvas state at the call with a closure that repeats it, and the union of their
 * extents, measured by a TCanevasQt on a 1×1 picture of the printer's resolution. Imprimer replays
 * every page on a real painter under one transform from Cadrage, which reduces and shifts the
 * union of all pages' extents into the printable zone, so every page of the job gets the same
 * scale. NouvellePage only opens a new, empty mark list.
 */
#include "common/CanevasCadre.h"

#include <algorithm>
#include <utility>

namespace {

QImage ImageMesure(double pixelsParPouceX, double pixelsParPouceY)
{
    // One pixel is enough: the picture only gives the measuring painter the printer's resolution,
    // turned from dots per inch to per metre, 600 dpi giving 23622.
    QImage image(1, 1, QImage::Format_Mono);
    image.setDotsPerMeterX(qRound(pixelsParPouceX / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsParPouceY / 0.0254));
    return image;
}

} // namespace

// FPages starts with one empty page, so Garder has a page to add to before the first NouvellePage.
TCanevasCadre::TCanevasCadre(double pixelsParPouceX, double pixelsParPouceY, const QRectF &feuille, const QRectF &zone)
    : FFeuille(feuille), FZone(zone), FImageMesure(ImageMesure(pixelsParPouceX, pixelsParPouceY)),
      FPeintreMesure(&FImageMesure), FMesure(FPeintreMesure), FPages(1)
{
}

TCanevasQt &TCanevasCadre::Mesure()
{
    // The measuring canvas takes this canvas's state before each measure, since the drawing
    // routine may change mapping, origin, pen or font between calls.
    FMesure.SetModeMapping(ModeMapping());
    FMesure.SetOrigineFenetre(OrigineFenetre());
    FMesure.SetStylo(Stylo());
    FMesure.SetPolice(Police());
    return FMesure;
}

void TCanevasCadre::Garder(const QRectF &etendue, std::function<void(TCanevas &)> tracer, bool coupee)
{
    TPage &page = FPages.back();
    page.Etendue |= etendue;
    // The state goes with the mark because the replay canvas is a fresh one that must draw each
    // mark as it was recorded.
    page.Marques.push_back({ModeMapping(), OrigineFenetre(), Stylo(), Police(), coupee, std::move(tracer)});
}

void TCanevasCadre::EcrireTexte(int x, int y, const QString &texte)
{
    // The lambda captures by value, so the text and coordinates are still there when the mark is
    // replayed after the caller has returned.
    Garder(Mesure().EtendueTexte(x, y, texte, nullptr), [=](TCanevas &c) { c.EcrireTexte(x, y, texte); });
}

void TCanevasCadre::EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe)
{
    Garder(Mesure().EtendueTexte(x, y, texte, &decoupe),
           [=](TCanevas &c) { c.EcrireTexteDecoupe(x, y, texte, decoupe); });
}

void TCanevasCadre::Ligne(TPoint debut, TPoint fin)
{
    Garder(Mesure().EtendueLigne(debut, fin), [=](TCanevas &c) { c.Ligne(debut, fin); });
}

void TCanevasCadre::Rectangle(const TRect &r)
{
    Garder(Mesure().EtendueRectangle(r), [=](TCanevas &c) { c.Rectangle(r); });
}

void TCanevasCadre::DessinerImage(const TRect &destination, const QImage &image)
{
    // A picture larger than the page, a club logo at its screen size, would reduce the whole job.
    const QRectF surLaFeuille = Mesure().EtendueImage(destination).intersected(FFeuille);
    const auto tracer = [=](TCanevas &c) { c.DessinerImage(destination, image); };
    // Marked as cut, so the replay clips it to the sheet, as its extent was cut here.
    Garder(surLaFeuille, tracer, true);
}

void TCanevasCadre::NouvellePage()
{
    FPages.emplace_back();
}

void TCanevasCadre::Imprimer(QPainter &peintre) const
{
    QRectF etendue;
    for (const TPage &page : FPages)
        etendue |= page.Etendue;
    // With no zone, or nothing drawn on any page, the identity transform is used and Cadrage,
    // which divides by the extent's width and height, is not called.
    const QTransform cadrage = FZone.isEmpty() || etendue.isNull() ? QTransform() : Cadrage(etendue, FZone);
    for (size_t i = 0; i < FPages.size(); ++i) {
        if (i > 0)
            TCanevasQt(peintre).NouvellePage();
        peintre.save();
        // Combined with the painter's own transform rather than replacing it.
        peintre.setTransform(cadrage, true);
        {
            TCanevasQt dessin(peintre);
            for (const TMarque &m : FPages[i].Marques) {
                dessin.SetModeMapping(m.ModeMapping);
                dessin.SetOrigineFenetre(m.Origine);
                dessin.SetStylo(m.Stylo);
                dessin.SetPolice(m.Police);
                // Moved and reduced, the sheet's edges no longer cut what lies beyond them.
                if (m.Coupee) {
                    peintre.save();
                    peintre.setClipRect(FFeuille, Qt::IntersectClip);
                }
                m.Tracer(dessin);
                if (m.Coupee)
                    peintre.restore();
            }
        }
        peintre.restore();
    }
}

QTransform TCanevasCadre::Cadrage(const QRectF &etendue, const QRectF &zone)
{
    // The scale never enlarges: it is 1 or the smaller ratio that fits both axes, so an extent
    // 2000 wide going into a zone 1800 wide gives 0.9.
    const double echelle = std::min({1.0, zone.width() / etendue.width(), zone.height() / etendue.height()});
    // Moves the scaled span into the zone: forward when it starts before the zone, back when it
    // ends past it, so a span from -10 to 1790 in a zone from 0 to 1800 moves by +10.
    const auto decalage = [](double debut, double fin, double zoneDebut, double zoneFin) {
        if (debut < zoneDebut)
            return zoneDebut - debut;
        return fin > zoneFin ? zoneFin - fin : 0.0;
    };
    return {echelle,
            0,
            0,
            echelle,
            decalage(etendue.left() * echelle, etendue.right() * echelle, zone.left(), zone.right()),
            decalage(etendue.top() * echelle, etendue.bottom() * echelle, zone.top(), zone.bottom())};
}
