#include "common/CanevasQt.h"

#include "common/MetriquesTexte.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>

namespace {

// The stroke that thickens a bold text's outlines, as a fraction of the font's size: a stem of
// Tahoma grows by about half, and the letters keep their spacing.
constexpr double EpaisseurGras = 0.04;

} // namespace

TCanevasQt::TCanevasQt(QPainter &peintre) : FPeintre(peintre), FBase(peintre.transform())
{
}

double TCanevasQt::PixelsParPouceX() const
{
    return FPeintre.device() ? FPeintre.device()->logicalDpiX() : 96;
}

double TCanevasQt::PixelsParPouceY() const
{
    return FPeintre.device() ? FPeintre.device()->logicalDpiY() : 96;
}

QRectF TCanevasQt::RectDevice(const TRect &r) const
{
    return QRectF(VersDevice({r.Left, r.Top}), VersDevice({r.Right, r.Bottom})).normalized();
}

QPen TCanevasQt::Crayon() const
{
    // A logical width in device pixels; never thinner than one pixel, as a printed line must show.
    const double largeur = ModeMapping() == MM_LOMETRIC ? Stylo().Largeur * EchelleX() : Stylo().Largeur;
    QPen crayon(QColor(Qt::black), std::max(1.0, largeur));
    crayon.setStyle(Stylo().Style == TStyleStylo::Pointille ? Qt::DotLine : Qt::SolidLine);
    crayon.setCapStyle(Qt::SquareCap);
    return crayon;
}

QRectF TCanevasQt::EtendueTexte(int x, int y, const QString &texte, const TRect *decoupe) const
{
    const TPolice &police = Police();
    if (texte.isEmpty() || TMetriquesTexte::Em(police) <= 0)
        return {};
    // The line's box, as the texts are measured.
    const QRectF ligne(VersDevice({x, y}), QSizeF(TMetriquesTexte::Largeur(police, texte) * EchelleX(),
                                                  TMetriquesTexte::HauteurLigne(police) * EchelleY()));
    return decoupe ? ligne.intersected(RectDevice(*decoupe)) : ligne;
}

QRectF TCanevasQt::EtendueLigne(TPoint debut, TPoint fin) const
{
    const double demi = Crayon().widthF() / 2;
    return QRectF(VersDevice(debut), VersDevice(fin)).normalized().adjusted(-demi, -demi, demi, demi);
}

QRectF TCanevasQt::EtendueRectangle(const TRect &r) const
{
    const double demi = Crayon().widthF() / 2;
    return RectDevice(r).adjusted(-demi, -demi, demi, demi);
}

QRectF TCanevasQt::EtendueImage(const TRect &destination) const
{
    return RectDevice(destination);
}

void TCanevasQt::Texte(int x, int y, const QString &texte, const TRect *decoupe)
{
    const TPolice &police = Police();
    const double em = TMetriquesTexte::Em(police);
    if (texte.isEmpty() || em <= 0)
        return;
    const double reduction = em / TMetriquesTexte::TailleReference;
    const QPointF coin = VersDevice({x, y});
    if (HorsDecoupe(coin.y()))
        return;
    FPeintre.save();
    FPeintre.setTransform(FBase);
    if (decoupe)
        FPeintre.setClipRect(RectDevice(*decoupe), FPeintre.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // Placed by its device point and scaled without a flip, so y upwards does not mirror it.
    FPeintre.translate(coin);
    FPeintre.scale(reduction * EchelleX(), reduction * EchelleY());
    const QFont fonte = TMetriquesTexte::FonteReference(police);
    const QPointF ligneDeBase(0, TMetriquesTexte::Ascendante(police) / reduction);
    FPeintre.setFont(fonte);
    FPeintre.setPen(QColor(Qt::black));
    // Drawn as text, so that a PDF keeps its words.
    FPeintre.drawText(ligneDeBase, texte);
    if (police.Gras) {
        // The bold made from the regular face is lost at this size, and the bold face draws
        // hardly heavier: the outlines are thickened instead, which leaves every advance as
        // the texts are measured.
        QPainterPath contours;
        contours.addText(ligneDeBase, fonte, texte);
        FPeintre.setRenderHint(QPainter::Antialiasing);
        FPeintre.strokePath(contours, QPen(QColor(Qt::black), EpaisseurGras * TMetriquesTexte::TailleReference,
                                           Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    FPeintre.restore();
}

bool TCanevasQt::HorsDecoupe(double haut) const
{
    if (!FPeintre.hasClipping())
        return false;
    // Laying a text out costs even where nothing of it shows, as in the pages of a preview that
    // lie out of sight. A line's height on either side leaves room for accents and slanted letters.
    const double hauteur = TMetriquesTexte::HauteurLigne(Police()) * EchelleY();
    const QRectF visible = FBase.inverted().mapRect(FPeintre.transform().mapRect(FPeintre.clipBoundingRect()));
    return haut - hauteur > visible.bottom() || haut + 2 * hauteur < visible.top();
}

void TCanevasQt::EcrireTexte(int x, int y, const QString &texte)
{
    Texte(x, y, texte, nullptr);
}

void TCanevasQt::EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe)
{
    Texte(x, y, texte, &decoupe);
}

void TCanevasQt::Ligne(TPoint debut, TPoint fin)
{
    FPeintre.save();
    FPeintre.setTransform(FBase);
    FPeintre.setPen(Crayon());
    FPeintre.drawLine(VersDevice(debut), VersDevice(fin));
    FPeintre.restore();
}

void TCanevasQt::Rectangle(const TRect &r)
{
    FPeintre.save();
    FPeintre.setTransform(FBase);
    FPeintre.setPen(Crayon());
    FPeintre.setBrush(Qt::NoBrush);
    FPeintre.drawRect(RectDevice(r));
    FPeintre.restore();
}

void TCanevasQt::DessinerImage(const TRect &destination, const QImage &image)
{
    FPeintre.save();
    FPeintre.setTransform(FBase);
    FPeintre.drawImage(RectDevice(destination), image);
    FPeintre.restore();
}

void TCanevasQt::NouvellePage()
{
    if (auto *pages = dynamic_cast<QPagedPaintDevice *>(FPeintre.device()))
        pages->newPage();
}
