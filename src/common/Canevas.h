#pragma once
// The drawing surface of every printout: one interface for the preview, the printer, an
// off-screen bitmap and the tests.
//
// Units. In the MM_LOMETRIC mapping one logical unit is 0.1 mm, x grows to the right and y
// grows upwards: a page's top-left corner is (0, 0) and everything on it has y <= 0. In the
// MM_TEXT mapping one unit is one device pixel and y grows downwards. The window origin is
// the logical point drawn at the device's top-left corner (a preview scrolls with it).
//
// Texts. A font is a name, a height in 0.1 mm (the height of a line of text) and a style.
// Every text is measured by the one metrics source of MetriquesTexte.h whatever the device,
// so a page count, a preview and a print-out break their lines and pages alike. A text is
// placed by the top-left corner of its line; it is never mirrored, whatever the mapping.
//
// Implementations: TCanevasQt (CanevasQt.h) over a QPainter on a widget, a QPrinter or a
// QImage; TCanevasCadre (CanevasCadre.h), which every print job draws on, keeping the job's pages
// to draw them all through a TCanevasQt under one fit inside what the printer prints; TCanevasComptage below, which
// draws nothing and serves the page counts. The tests have their own, which records what is
// drawn.
//
// Every drawing routine that changes the mapping, the pen or the font restores them before
// it returns: TSauvegardeCanevas does it for the whole routine.

#include "common/Utilitaires.h"

#include <QImage>
#include <QString>

// Mapping modes.
constexpr int MM_TEXT = 1; // device pixels, y downwards
constexpr int MM_LOMETRIC = 2; // 0.1 mm, y upwards

// Text-format options of DessinerTexteRect, combined with |.
constexpr int DT_LEFT = 0x0000;
constexpr int DT_CENTER = 0x0001;
constexpr int DT_RIGHT = 0x0002;
constexpr int DT_TOP = 0x0000;
constexpr int DT_VCENTER = 0x0004; // single line only
constexpr int DT_BOTTOM = 0x0008; // single line only
constexpr int DT_WORDBREAK = 0x0010;
constexpr int DT_SINGLELINE = 0x0020;
constexpr int DT_NOCLIP = 0x0100;
constexpr int DT_CALCRECT = 0x0400;

struct TPolice {
    QString Nom = QStringLiteral("Tahoma");
    int Hauteur = 40; // 0.1 mm: the height of one line of text
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    friend bool operator==(const TPolice &, const TPolice &) = default;
};

enum class TStyleStylo { Plein, Pointille };

struct TStylo {
    int Largeur = 1; // in logical units; 0 is the thinnest line the device draws
    TStyleStylo Style = TStyleStylo::Plein;
    friend bool operator==(const TStylo &, const TStylo &) = default;
};

struct TTaille {
    int Cx = 0;
    int Cy = 0;
    friend bool operator==(const TTaille &, const TTaille &) = default;
};

class TCanevas {
public:
    TCanevas() = default;
    TCanevas(const TCanevas &) = delete;
    TCanevas &operator=(const TCanevas &) = delete;
    virtual ~TCanevas() = default;

    // State. Each setter answers the previous value.
    int ModeMapping() const { return FModeMapping; }
    int SetModeMapping(int mode);
    TPoint OrigineFenetre() const { return FOrigine; }
    TPoint SetOrigineFenetre(TPoint origine);
    const TStylo &Stylo() const { return FStylo; }
    void SetStylo(const TStylo &stylo) { FStylo = stylo; }
    void SetLargeurStylo(int largeur) { FStylo.Largeur = largeur; }
    const TPolice &Police() const { return FPolice; }
    void SetPolice(const TPolice &police) { FPolice = police; }
    void SetNomPolice(const QString &nom) { FPolice.Nom = nom; }
    void SetHauteurPolice(int hauteur) { FPolice.Hauteur = hauteur; }
    void SetGras(bool gras) { FPolice.Gras = gras; }
    void SetItalique(bool italique) { FPolice.Italique = italique; }
    void SetSouligne(bool souligne) { FPolice.Souligne = souligne; }

    // The current font's text on one line, the top-left corner of its line at (x, y); not clipped.
    virtual void EcrireTexte(int x, int y, const QString &texte) = 0;
    // The same, showing only what lies inside `decoupe`.
    virtual void EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe) = 0;
    virtual void Ligne(TPoint debut, TPoint fin) = 0; // with the current pen
    virtual void Rectangle(const TRect &r) = 0; // its outline with the current pen; no fill
    // The picture stretched over `destination`, upright whatever the mapping.
    virtual void DessinerImage(const TRect &destination, const QImage &image) = 0;
    // Ends the page and starts the next one; nothing on a device without pages.
    virtual void NouvellePage() = 0;
    // The device's resolution, which the MM_LOMETRIC mapping turns 0.1 mm into.
    virtual double PixelsParPouceX() const = 0;
    virtual double PixelsParPouceY() const = 0;

    void Ligne(int x1, int y1, int x2, int y2) { Ligne(TPoint{x1, y1}, TPoint{x2, y2}); }

    // Width and line height of a text in the current font, in logical units.
    TTaille TailleTexte(const QString &texte) const;
    // Text in a rectangle (`rect` Top is its upper edge, whatever the mapping), with the DT_
    // options: one line with DT_SINGLELINE, else lines wrapped at blanks within the width when
    // DT_WORDBREAK is set and broken at line feeds. Clipped to the rectangle unless DT_NOCLIP.
    // With DT_CALCRECT nothing is drawn: the bottom of `rect` is moved to where the text would
    // end (and on one line the right edge to where it ends). Answers the height of the text.
    int DessinerTexteRect(const QString &texte, TRect &rect, int options);

    // The device point where a logical point is drawn, and back.
    double VersDeviceX(double x) const;
    double VersDeviceY(double y) const;
    TPoint VersLogique(double xDevice, double yDevice) const;

protected:
    // Device pixels per 0.1 mm, along each axis.
    double EchelleX() const { return PixelsParPouceX() / 254.0; }
    double EchelleY() const { return PixelsParPouceY() / 254.0; }

private:
    // Logical units per 0.1 mm along y, and +1 when y grows upwards, -1 when it grows downwards.
    double UnitesParDixieme() const;
    int Sens() const { return FModeMapping == MM_LOMETRIC ? 1 : -1; }
    int LargeurLogique(const QString &texte) const;

    int FModeMapping = MM_TEXT;
    TPoint FOrigine;
    TStylo FStylo;
    TPolice FPolice;
};

// Keeps a canvas's mapping mode, pen and font, and puts them back when it goes.
class TSauvegardeCanevas {
public:
    explicit TSauvegardeCanevas(TCanevas &canevas);
    ~TSauvegardeCanevas();
    TSauvegardeCanevas(const TSauvegardeCanevas &) = delete;
    TSauvegardeCanevas &operator=(const TSauvegardeCanevas &) = delete;

private:
    TCanevas &FCanevas;
    int FModeMapping;
    TStylo FStylo;
    TPolice FPolice;
};

// Draws nothing: a page count runs the printout on it, and since every layout decision comes
// from the shared text metrics, it counts the pages that the preview and the printer get.
class TCanevasComptage : public TCanevas {
public:
    void EcrireTexte(int, int, const QString &) override {}
    void EcrireTexteDecoupe(int, int, const QString &, const TRect &) override {}
    void Ligne(TPoint, TPoint) override {}
    void Rectangle(const TRect &) override {}
    void DessinerImage(const TRect &, const QImage &) override {}
    void NouvellePage() override {}
    double PixelsParPouceX() const override { return 254; }
    double PixelsParPouceY() const override { return 254; }
    using TCanevas::Ligne;
};
