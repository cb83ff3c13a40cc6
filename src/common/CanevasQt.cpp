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

QPointF TCanevasQt::Decalage(const QRectF &etendue) const
{
    if (FZoneImprimable.isEmpty())
        return {};
    const QRectF &z = FZoneImprimable;
    const auto axe = [](double debut, double fin, double zoneDebut, double zoneFin) {
        if (fin - debut > zoneFin - zoneDebut)
            return 0.0;
        if (debut < zoneDebut)
            return zoneDebut - debut;
        return fin > zoneFin ? zoneFin - fin : 0.0;
    };
    return {axe(etendue.left(), etendue.right(), z.left(), z.right()),
            axe(etendue.top(), etendue.bottom(), z.top(), z.bottom())};
}

QPointF TCanevasQt::Rentrer(QPointF point, const QRectF &etendue) const
{
    if (FZoneImprimable.isEmpty())
        return point;
    const QRectF &z = FZoneImprimable;
    point += Decalage(etendue);
    if (etendue.width() > z.width())
        point.setX(std::clamp(point.x(), z.left(), z.right()));
    if (etendue.height() > z.height())
        point.setY(std::clamp(point.y(), z.top(), z.bottom()));
    return point;
}

void TCanevasQt::Texte(int x, int y, const QString &texte, const TRect *decoupe)
{
    const TPolice &police = Police();
    const double em = TMetriquesTexte::Em(police);
    if (texte.isEmpty() || em <= 0)
        return;
    const double reduction = em / TMetriquesTexte::TailleReference;
    // The line's box on the device, which the clipping follows when it moves.
    QPointF coin = VersDevice({x, y});
    const QRectF ligne(coin, QSizeF(TMetriquesTexte::Largeur(police, texte) * EchelleX(),
                                    TMetriquesTexte::HauteurLigne(police) * EchelleY()));
    const QRectF visible = decoupe ? ligne.intersected(RectDevice(*decoupe)) : ligne;
    const QPointF decalage = Decalage(visible.isEmpty() ? ligne : visible);
    coin += decalage;
    FPeintre.save();
    FPeintre.setTransform(FBase);
    if (decoupe)
        FPeintre.setClipRect(RectDevice(*decoupe).translated(decalage),
                             FPeintre.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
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
    const QPen crayon = Crayon();
    FPeintre.setPen(crayon);
    const double demi = crayon.widthF() / 2;
    const QRectF etendue = QRectF(VersDevice(debut), VersDevice(fin)).normalized().adjusted(-demi, -demi, demi, demi);
    FPeintre.drawLine(Rentrer(VersDevice(debut), etendue), Rentrer(VersDevice(fin), etendue));
    FPeintre.restore();
}

void TCanevasQt::Rectangle(const TRect &r)
{
    FPeintre.save();
    FPeintre.setTransform(FBase);
    const QPen crayon = Crayon();
    FPeintre.setPen(crayon);
    FPeintre.setBrush(Qt::NoBrush);
    const double demi = crayon.widthF() / 2;
    const QRectF cadre = RectDevice(r);
    const QRectF etendue = cadre.adjusted(-demi, -demi, demi, demi);
    FPeintre.drawRect(QRectF(Rentrer(cadre.topLeft(), etendue), Rentrer(cadre.bottomRight(), etendue)));
    FPeintre.restore();
}

void TCanevasQt::DessinerImage(const TRect &destination, const QImage &image)
{
    FPeintre.save();
    FPeintre.setTransform(FBase);
    const QRectF etendue = RectDevice(destination);
    FPeintre.drawImage(etendue.translated(Decalage(etendue)), image);
    FPeintre.restore();
}

void TCanevasQt::NouvellePage()
{
    if (auto *pages = dynamic_cast<QPagedPaintDevice *>(FPeintre.device()))
        pages->newPage();
}
