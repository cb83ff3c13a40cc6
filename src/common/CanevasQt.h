#pragma once
// The canvas over a QPainter: a widget being painted, a printer between the start and the end
// of its job, or an image. In the 0.1 mm mapping it uses the device's resolution; texts and
// pictures stay upright although y grows upwards. Bold texts have their outlines thickened, so
// that they read as bold at every size and resolution while keeping their measured widths. A
// new page reaches a paged device (a printer, a PDF writer) and does nothing elsewhere. Every mark
// is drawn where the page puts it; a print job moves its pages into the printer's printable area
// as a whole (TCanevasCadre), from where this canvas says each mark lands.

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

    // Where each mark lands on the device, in its pixels, its pen included: what it would draw
    // with the canvas's state of now.
    QRectF EtendueTexte(int x, int y, const QString &texte, const TRect *decoupe) const;
    QRectF EtendueLigne(TPoint debut, TPoint fin) const;
    QRectF EtendueRectangle(const TRect &r) const;
    QRectF EtendueImage(const TRect &destination) const;

private:
    QPointF VersDevice(TPoint p) const { return {VersDeviceX(p.X), VersDeviceY(p.Y)}; }
    QRectF RectDevice(const TRect &r) const;
    QPen Crayon() const;
    // Whether a line of text whose top lies at `haut` (device pixels) falls wholly out of the painter's clip.
    bool HorsDecoupe(double haut) const;
    void Texte(int x, int y, const QString &texte, const TRect *decoupe);

    QPainter &FPeintre;
    // The painter's own transformation when the canvas was made (a widget's offset, say).
    QTransform FBase;
};
