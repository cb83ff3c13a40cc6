#pragma once
// A canvas that keeps what is drawn on it, for the tests of the printouts: every text with its
// position, font and page, every line, rectangle and picture with the pen and page, and the
// new pages. Positions are the logical coordinates that the drawing gave; the page counts the
// new pages asked for (1 before the first).

#include "common/Canevas.h"

#include <optional>
#include <vector>

struct TTexteEnregistre {
    QString Texte;
    TPoint Position; // top-left corner of the line
    TPolice Police;
    int Page = 1;
    std::optional<TRect> Decoupe;
};

struct TLigneEnregistree {
    TPoint Debut;
    TPoint Fin;
    TStylo Stylo;
    int Page = 1;
};

struct TRectangleEnregistre {
    TRect Rect;
    TStylo Stylo;
    int Page = 1;
};

struct TImageEnregistree {
    TRect Destination;
    QSize Taille;
    int Page = 1;
};

class TCanevasEnregistreur : public TCanevas {
public:
    explicit TCanevasEnregistreur(double pixelsParPouce = 96) : FPixelsParPouce(pixelsParPouce) {}

    void EcrireTexte(int x, int y, const QString &texte) override;
    void EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe) override;
    void Ligne(TPoint debut, TPoint fin) override;
    void Rectangle(const TRect &r) override;
    void DessinerImage(const TRect &destination, const QImage &image) override;
    void NouvellePage() override { ++FPage; }
    double PixelsParPouceX() const override { return FPixelsParPouce; }
    double PixelsParPouceY() const override { return FPixelsParPouce; }
    using TCanevas::Ligne;

    const std::vector<TTexteEnregistre> &Textes() const { return FTextes; }
    const std::vector<TLigneEnregistree> &Lignes() const { return FLignes; }
    const std::vector<TRectangleEnregistre> &Rectangles() const { return FRectangles; }
    const std::vector<TImageEnregistree> &Images() const { return FImages; }
    int NbNouvellesPages() const { return FPage - 1; }

    // The first text drawn that is exactly `texte`; nothing when none is.
    const TTexteEnregistre *Texte(const QString &texte) const;
    // Every text drawn, in order, as one list of strings.
    QStringList ToutLeTexte() const;
    void Effacer();

private:
    double FPixelsParPouce;
    int FPage = 1;
    std::vector<TTexteEnregistre> FTextes;
    std::vector<TLigneEnregistree> FLignes;
    std::vector<TRectangleEnregistre> FRectangles;
    std::vector<TImageEnregistree> FImages;
};
