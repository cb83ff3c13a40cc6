/*
 * Each drawing call keeps a record stamped with the current page and with the font or pen in force
 * at that moment, so later changes of font or pen leave earlier records as they were. Queries read
 * these records back in drawing order, and Effacer starts a new recording.
 */
#include "support/CanevasEnregistreur.h"

void TCanevasEnregistreur::EcrireTexte(int x, int y, const QString &texte)
{
    // No clip is stored for a plain text, so a test can tell it from a clipped one by Decoupe
    // being empty.
    FTextes.push_back({texte, {x, y}, Police(), FPage, std::nullopt});
}

void TCanevasEnregistreur::EcrireTexteDecoupe(int x, int y, const QString &texte, const TRect &decoupe)
{
    FTextes.push_back({texte, {x, y}, Police(), FPage, decoupe});
}

void TCanevasEnregistreur::Ligne(TPoint debut, TPoint fin)
{
    FLignes.push_back({debut, fin, Stylo(), FPage});
}

void TCanevasEnregistreur::Rectangle(const TRect &r)
{
    FRectangles.push_back({r, Stylo(), FPage});
}

void TCanevasEnregistreur::DessinerImage(const TRect &destination, const QImage &image)
{
    FImages.push_back({destination, image.size(), FPage});
}

// Linear search in drawing order: if the same text is drawn twice, the first record is the one
// returned.
const TTexteEnregistre *TCanevasEnregistreur::Texte(const QString &texte) const
{
    for (const TTexteEnregistre &t : FTextes)
        if (t.Texte == texte)
            return &t;
    return nullptr;
}

QStringList TCanevasEnregistreur::ToutLeTexte() const
{
    QStringList textes;
    for (const TTexteEnregistre &t : FTextes)
        textes.append(t.Texte);
    return textes;
}

void TCanevasEnregistreur::Effacer()
{
    // Page goes back to 1 with the lists, so NbNouvellesPages reads 0 again.
    FPage = 1;
    FTextes.clear();
    FLignes.clear();
    FRectangles.clear();
    FImages.clear();
}
