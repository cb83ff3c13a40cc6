#pragma once
// The canvas over a QPainter: a widget being painted, a printer between the start and the end
// of its job, or an image. In the 0.1 mm mapping it uses the device's resolution; texts and
// pictures stay upright although y grows upwards. Bold texts have their outlines thickened, so
// that they read as bold at every size and resolution while keeping their measured widths. A
// new page reaches a paged device (a printer, a PDF writer) and does nothing elsewhere.
//
// On a printer, a mark placed in the sheet's border, where the printer does not print, is moved
// just inside what it prints (SetZoneImprimable); the other marks keep their places, as every mark
// does on a preview or an image, which have no such border.

#include "common/Canevas.h"

#include <QPainter>
#include <QTransform>

class TCanevasQt : public TCanevas {
public:
    // The painter stays the caller's and must outlive the canvas.
    explicit TCanevasQt(QPainter &peintre);

    void EcrireTexte(int x, int y, const QString &texte) override;
    void EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe) override;
    void Ligne(TPoint debut, TPoint fin) override;
    void Rectangle(const TRect &r) override;
    void DessinerImage(const TRect &destination, const QImage &image) override;
    void NouvellePage() override;
    double PixelsParPouceX() const override;
    double PixelsParPouceY() const override;
    using TCanevas::Ligne;

    // What the device prints, in its pixels; an empty rectangle (the default) for all of it.
    void SetZoneImprimable(const QRectF &zone) { FZoneImprimable = zone; }

private:
    QPointF VersDevice(TPoint p) const { return {VersDeviceX(p.X), VersDeviceY(p.Y)}; }
    QRectF RectDevice(const TRect &r) const;
    QPen Crayon() const;
    void Texte(int x, int y, const QString &texte, const TRect *decoupe);
    // What moves a mark of that extent on the device inside the printed area, and the mark's
    // points once moved: one longer than the area along an axis is cut to it along that axis.
    QPointF Decalage(const QRectF &etendue) const;
    QPointF Rentrer(QPointF point, const QRectF &etendue) const;

    QPainter &FPeintre;
    // The painter's own transformation when the canvas was made (a widget's offset, say).
    QTransform FBase;
    QRectF FZoneImprimable;
};
