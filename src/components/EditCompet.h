#pragma once
// The one-digit editor of a heat line's place, laid over the bracket drawing, and the scrolled
// view that carries it, as the bracket's result entry sees them.

#include "competition/SaisieCompet.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractScrollArea;

// Takes the digits 1 to Max and Backspace; every other character is dropped, whether typed or
// pasted. Keys that type nothing (Delete, arrows, Home, End) work as in any edit field.
class TEditCompet : public QLineEdit, public TEditeurResultat {
public:
    explicit TEditCompet(QWidget *parent);

    static bool CaractereAdmis(QChar c, int max);

    void Placer(const TRect &pixels) override;
    QString Texte() const override { return text(); }
    void SetTexte(const QString &texte) override { setText(texte); }
    void SelectionnerTout() override { selectAll(); }
    void Montrer() override { show(); }
    void Cacher() override { hide(); }
    bool EstMontre() const override { return !isHidden(); }
    void PrendreFocus() override { setFocus(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The editor's host: a view that draws the bracket shifted by its scroll positions (its
// viewport is repainted, never scrolled, when the scroll bars move), the editor being a child
// of the viewport that follows the drawing. `versPixels` turns a rectangle of the drawing
// (0.1 mm, y upwards) into screen pixels with the drawing's origin at pixel (0, 0).
class TParentSaisieQt : public QObject, public TParentSaisie {
public:
    using TConversion = std::function<TRect(const TRect &)>;

    TParentSaisieQt(QAbstractScrollArea &vue, TConversion versPixels);
    // With the screen's conversion of the canvas layer (RectLogiqueVersPixels), the one that
    // matches a view drawing the bracket through DebutDessinApercu.
    explicit TParentSaisieQt(QAbstractScrollArea &vue);

    TEditeurResultat *CreerEditeur() override;
    void LibererEditeur(TEditeurResultat *editeur) override;
    TPoint Defilement() const override;
    TRect RectLogiqueVersPixels(const TRect &logique) const override { return FVersPixels(logique); }
    void MontrerRect(const TRect &pixels) override;
    void Invalider() override;

private:
    void SuivreDefilement();

    QAbstractScrollArea &FVue;
    TConversion FVersPixels;
    TPoint FDefilement;
    std::vector<QPointer<TEditCompet>> FEditeurs;
};
