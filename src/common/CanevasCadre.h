#pragma once
// The canvas of a print job on a printer that does not print up to the paper's edges. Each page
// is kept as it is drawn, with where each of its marks lands on the printer (measured by the
// canvas that then draws it), and drawn when it ends: moved as a whole by the smallest shift that
// brings every mark inside what the printer prints, and, when its marks do not fit there, also
// reduced as a whole, uniformly, just enough. Every mark keeps its place relative to every other,
// as on the preview; nothing that lay apart on the page lands on another mark.

#include "common/CanevasQt.h"

#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>

class TCanevasCadre : public TCanevas {
public:
    // The painter, open on the printer, stays the caller's and must outlive the canvas. `zone` is
    // what the printer prints, in its device pixels; an empty one prints every page as laid out.
    TCanevasCadre(QPainter &peintre, const QRectF &zone);

    void EcrireTexte(int x, int y, const QString &texte) override;
    void EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe) override;
    void Ligne(TPoint debut, TPoint fin) override;
    void Rectangle(const TRect &r) override;
    void DessinerImage(const TRect &destination, const QImage &image) override;
    // The page kept goes to the printer, which starts the next one.
    void NouvellePage() override;
    double PixelsParPouceX() const override { return FMesure.PixelsParPouceX(); }
    double PixelsParPouceY() const override { return FMesure.PixelsParPouceY(); }
    using TCanevas::Ligne;

    // The page kept goes to the printer: the job ends.
    void TerminerPage();

    // Where a page whose marks cover `etendue` is drawn so as to lie inside `zone` (both in device
    // pixels): reduced about the paper's corner when it must be, by the largest scale that makes
    // it fit, then moved by the smallest shift that brings it inside.
    static QTransform Cadrage(const QRectF &etendue, const QRectF &zone);

private:
    struct TMarque {
        int ModeMapping;
        TPoint Origine;
        TStylo Stylo;
        TPolice Police;
        std::function<void(TCanevas &)> Tracer;
    };
    // The mark that `tracer` draws, in the canvas's state of now, covering `etendue` on the device.
    void Garder(const QRectF &etendue, std::function<void(TCanevas &)> tracer);
    // FMesure in the canvas's state of now, for measuring a mark.
    TCanevasQt &Mesure();

    QPainter &FPeintre;
    QRectF FZone;
    TCanevasQt FMesure;
    QRectF FEtendue;
    std::vector<TMarque> FMarques;
};
