#pragma once
// What the bracket's result entry needs of the window: the one-digit editor laid over a
// "Place" cell, and the scrolled control that carries it. The bracket keeps the logic; the
// window side only implements these two interfaces, so the entry works without any window.

#include "common/Utilitaires.h"

#include <QString>

class TEditeurResultat {
public:
    virtual ~TEditeurResultat() = default;

    int Serie = 0; // heat number over the whole bracket, 1-based
    int Ligne = 0; // line of that heat, 1-based
    int Max = 0; // highest place accepted: the lines of that heat holding a participant

    // Where the editor goes, in pixels of the carrying control (width Right - Left, height
    // Bottom - Top).
    virtual void Placer(const TRect &pixels) = 0;
    virtual QString Texte() const = 0;
    virtual void SetTexte(const QString &texte) = 0;
    // Selects the whole text, so that the next digit typed replaces it.
    virtual void SelectionnerTout() = 0;
    virtual void Montrer() = 0;
    virtual void Cacher() = 0;
    // The editor's own visibility, whatever that of the window around it.
    virtual bool EstMontre() const = 0;
    virtual void PrendreFocus() = 0;
};

class TParentSaisie {
public:
    virtual ~TParentSaisie() = default;

    // A new, hidden editor owned by this control; LibererEditeur frees it.
    virtual TEditeurResultat *CreerEditeur() = 0;
    virtual void LibererEditeur(TEditeurResultat *editeur) = 0;
    // Horizontal and vertical scroll positions, in pixels.
    virtual TPoint Defilement() const = 0;
    // A rectangle of the drawing (0.1 mm, y upwards) in screen pixels (y downwards), the
    // drawing's origin at pixel (0, 0).
    virtual TRect RectLogiqueVersPixels(const TRect &logique) const = 0;
    // Scrolls as needed to bring a rectangle, in pixels of the control, into view.
    virtual void MontrerRect(const TRect &pixels) = 0;
    // The whole view repaints with the new results.
    virtual void Invalider() = 0;
};
