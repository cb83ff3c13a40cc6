#pragma once
// Expectations on what a printout drew on the recording canvas, the check that it gave the
// canvas back as it found it, and the club name of the printed headers.

#include "common/Club.h"
#include "common/MetriquesTexte.h"
#include "support/CanevasEnregistreur.h"

#include <gtest/gtest.h>
#include <vector>

struct TTexteAttendu {
    QString Texte;
    int X;
    int Y;
    int Hauteur;
    bool Gras = false;
    int Page = 1;
};

// Each text drawn once at least, the first time at its place, in Tahoma of its height and style.
inline void VerifierTextes(const TCanevasEnregistreur &canevas, const std::vector<TTexteAttendu> &attendus)
{
    for (const TTexteAttendu &a : attendus) {
        const TTexteEnregistre *t = canevas.Texte(a.Texte);
        ASSERT_NE(t, nullptr) << "absent : " << a.Texte.toStdString();
        EXPECT_EQ(t->Position, (TPoint{a.X, a.Y})) << a.Texte.toStdString();
        EXPECT_EQ(t->Police.Nom, QStringLiteral("Tahoma")) << a.Texte.toStdString();
        EXPECT_EQ(t->Police.Hauteur, a.Hauteur) << a.Texte.toStdString();
        EXPECT_EQ(t->Police.Gras, a.Gras) << a.Texte.toStdString();
        EXPECT_EQ(t->Page, a.Page) << a.Texte.toStdString();
    }
}

// Where a drawn text ends on the right.
inline int FinTexte(const TTexteEnregistre &t)
{
    TCanevasEnregistreur mesure;
    mesure.SetModeMapping(MM_LOMETRIC);
    mesure.SetPolice(t.Police);
    return t.Position.X + mesure.TailleTexte(t.Texte).Cx;
}

// Settings unlike any printout's, to see that they come back.
inline void DonnerEtatEtranger(TCanevas &canevas)
{
    canevas.SetModeMapping(MM_TEXT);
    canevas.SetStylo({3, TStyleStylo::Pointille});
    canevas.SetPolice({QStringLiteral("Courier"), 33, true, true, true});
}

inline void VerifierEtatRemis(const TCanevas &canevas)
{
    EXPECT_EQ(canevas.ModeMapping(), MM_TEXT);
    EXPECT_EQ(canevas.Stylo(), (TStylo{3, TStyleStylo::Pointille}));
    EXPECT_EQ(canevas.Police(), (TPolice{QStringLiteral("Courier"), 33, true, true, true}));
}

// The club name of the printed headers, for the length of a test.
struct TNomClub {
    explicit TNomClub(const QString &nom) { SetNomClub(nom); }
    ~TNomClub() { SetNomClub(QString()); }
};
