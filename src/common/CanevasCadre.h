#pragma once
// The canvas of a print job on a printer that does not print up to the paper's edges. Every page
// of the job is kept as it is drawn, with where each of its marks lands on the printer, and the
// job goes to the printer once all of them are drawn: every page moved by the same smallest shift
// that brings the marks of every page inside what the printer prints, and, when they do not fit
// there, also reduced, uniformly and alike on every page, just enough. Every mark keeps its place
// relative to every other, as on the preview, and the pages of one print-out keep one scale and
// one place, so that a bracket printed on two sheets joins. What a picture puts beyond the
// sheet's edges (a logo larger than the page) is cut there, as the preview cuts it, and has no
// say in the shift and the scale; words and lines count whole, so that they print whole.

#include "common/CanevasQt.h"

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>

class TCanevasCadre : public TCanevas {
public:
    // The marks are measured at the printer's resolution; `feuille` is the sheet and `zone` what
    // the printer prints of it, in its device pixels; an empty zone prints every page as laid out.
    // Nothing reaches the printer before Imprimer.
    TCanevasCadre(double pixelsParPouceX, double pixelsParPouceY, const QRectF &feuille, const QRectF &zone);

    void EcrireTexte(int x, int y, const QString &texte) override;
    void EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe) override;
    void Ligne(TPoint debut, TPoint fin) override;
    void Rectangle(const TRect &r) override;
    void DessinerImage(const TRect &destination, const QImage &image) override;
    // The marks drawn from now on are the next page's.
    void NouvellePage() override;
    double PixelsParPouceX() const override { return FMesure.PixelsParPouceX(); }
    double PixelsParPouceY() const override { return FMesure.PixelsParPouceY(); }
    using TCanevas::Ligne;

    // Every page kept, drawn on `peintre`, open on the printer, one sheet after another under the
    // job's one shift and scale.
    void Imprimer(QPainter &peintre) const;

    // Where a page whose marks cover `etendue` is drawn so as to lie inside `zone` (both in device
    // pixels): reduced about the paper's corner when it must be, by the largest scale that makes
    // it fit, then moved by the smallest shift that brings it inside. For a whole job, `etendue`
    // holds the marks of all its pages.
    static QTransform Cadrage(const QRectF &etendue, const QRectF &zone);

private:
    struct TMarque {
        int ModeMapping;
        TPoint Origine;
        TStylo Stylo;
        TPolice Police;
        // Cut at the sheet's edges.
        bool Coupee;
        std::function<void(TCanevas &)> Tracer;
    };
    struct TPage {
        // Where the page's own marks land on the sheet.
        QRectF Etendue;
        std::vector<TMarque> Marques;
    };
    // The mark that `tracer` draws, in the canvas's state of now, covering `etendue` on the device;
    // `coupee`, cut at the sheet's edges.
    void Garder(const QRectF &etendue, std::function<void(TCanevas &)> tracer, bool coupee = false);
    // FMesure in the canvas's state of now, for measuring a mark.
    TCanevasQt &Mesure();

    QRectF FFeuille;
    QRectF FZone;
    // A picture of one pixel at the printer's resolution, which the marks are measured on.
    QImage FImageMesure;
    QPainter FPeintreMesure;
    TCanevasQt FMesure;
    std::vector<TPage> FPages;
};
