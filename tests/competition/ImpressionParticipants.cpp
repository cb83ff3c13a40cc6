// The participant list of a competition: its header and framed title with the stored comment,
// the categories' blocks, its page boundary, its page count and its print-out.

#include "competition/ImpressionParticipants.h"
#include "Outils.h"
#include "common/Dessin.h"
#include "common/Registre.h"
#include "support/CanevasAttendu.h"
#include "support/Enregistreur.h"
#include "support/ImpressionPdf.h"

#include <gtest/gtest.h>

namespace {

// A competition on two days whose first category holds `nb` participants, in a settings store
// of its own (so the comment is the default one).
struct TListe : TCompetition {
    explicit TListe(int nb) : TCompetition(nb)
    {
        Compet->SetDateDebut(TexteVersDate(QStringLiteral("01/06/2024")));
        Compet->SetDateFin(TexteVersDate(QStringLiteral("02/06/2024")));
    }

    // Participants "Autre1 X" ... added to another category.
    void Ajouter(int categorie, int nb)
    {
        for (int i = 1; i <= nb; ++i) {
            auto p = std::make_unique<TParticipantCompet>(Compet->GetCategorie(categorie));
            p->SetNom(QStringLiteral("Autre%1").arg(i));
            p->SetPrenom(QStringLiteral("X"));
            Compet->GetCategorie(categorie)->AjouterParticipant(std::move(p));
        }
    }

    TReglagesTemporaires Reglages;
    TNomClub Club{QStringLiteral("Surf Club")};
};

} // namespace

TEST(ImpressionParticipants, EnTeteTitreEtCommentaire)
{
    TListe f(2);
    f.Categorie->GetParticipant(1)->SetClub(QStringLiteral("Lacanau"));
    TCanevasEnregistreur c;
    EXPECT_EQ(f.Compet->ImprimerParticipants(c, 0, true), 1);

    ASSERT_EQ(c.Rectangles().size(), 1u);
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{150, -150, 1950, -350}));
    EXPECT_EQ(c.Rectangles()[0].Stylo.Largeur, 5);
    VerifierTextes(c, {
                          {QStringLiteral("Surf Club - Coupe de la Côte (01/06/2024 - 02/06/2024)"), 50, 0, 40},
                          // The frame's bottom is at -350; the category's name band starts 200 below.
                          {QStringLiteral("Benjamins"), 150, -560, 60, true},
                          {QStringLiteral("1 - Nom1 Prenom1 "), 150, -637, 45},
                          {QStringLiteral("2 - Nom2 Prenom2 (Lacanau)"), 150, -697, 45},
                      });
    const TTexteEnregistre *titre = c.Texte(QStringLiteral("Coupe de la Côte"));
    const TTexteEnregistre *commentaire = c.Texte(QStringLiteral("Liste des participants"));
    ASSERT_NE(titre, nullptr);
    ASSERT_NE(commentaire, nullptr);
    EXPECT_TRUE(titre->Police.Gras);
    EXPECT_FALSE(commentaire->Police.Gras);
    EXPECT_EQ(titre->Position.Y, -170);
    EXPECT_EQ(commentaire->Position.Y, -270);
    // Both centred on the frame.
    EXPECT_LE(std::abs((titre->Position.X - 150) - (1950 - FinTexte(*titre))), 1);
    EXPECT_LE(std::abs((commentaire->Position.X - 150) - (1950 - FinTexte(*commentaire))), 1);
}

TEST(ImpressionParticipants, CommentaireEnregistre)
{
    TListe f(1);
    EXPECT_EQ(CommentaireParticipants(), QStringLiteral("Liste des participants"));

    // An empty comment leaves the title alone in a frame half as high.
    SetCommentaireParticipants(QString());
    EXPECT_EQ(CommentaireParticipants(), QString());
    TCanevasEnregistreur c;
    f.Compet->ImprimerParticipants(c, 0, false);
    ASSERT_EQ(c.Rectangles().size(), 1u);
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{150, -150, 1950, -250}));
    VerifierTextes(c, {{QStringLiteral("Benjamins"), 150, -460, 60, true}});
    EXPECT_EQ(c.Texte(QStringLiteral("Liste des participants")), nullptr);

    SetCommentaireParticipants(QStringLiteral("Engagés du samedi"));
    c.Effacer();
    f.Compet->ImprimerParticipants(c, 0, false);
    EXPECT_NE(c.Texte(QStringLiteral("Engagés du samedi")), nullptr);
    EXPECT_EQ(LireRegistreChaine(QStringLiteral("Edition participants"), QStringLiteral("Commentaire"), QString()),
              QStringLiteral("Engagés du samedi"));
}

TEST(ImpressionParticipants, UneDateQuandLesDeuxSontEgales)
{
    TListe f(1);
    f.Compet->SetDateFin(f.Compet->DateDebut());
    EXPECT_EQ(f.Compet->TexteEnTete(), QStringLiteral("Surf Club - Coupe de la Côte (01/06/2024)"));
    // Without a club name, no separator ahead of the competition.
    SetNomClub(QString());
    EXPECT_EQ(f.Compet->TexteEnTete(), QStringLiteral("Coupe de la Côte (01/06/2024)"));
}

TEST(ImpressionParticipants, LimiteDePage)
{
    // Under the default comment 36 lines fill the first page down to 2790; the 37th moves on.
    for (const auto &[nb, pages] : {std::pair{36, 1}, std::pair{37, 2}}) {
        SCOPED_TRACE(nb);
        TListe f(nb);
        EXPECT_EQ(f.Compet->NbPagesParticipants(0), pages);
        EXPECT_EQ(f.Compet->NbPagesParticipants(-1), pages);

        TCanevasEnregistreur imprime;
        EXPECT_EQ(f.Compet->ImprimerParticipants(imprime, -1, true), pages);
        EXPECT_EQ(imprime.NbNouvellesPages(), pages - 1);
        VerifierTextes(imprime, {{QStringLiteral("36 - Nom36 Prenom36 "), 150, -2737, 45, false, 1}});
        if (nb == 37) {
            // At the top of the next printer page; in the preview 150 below the boundary, which
            // is drawn dotted.
            VerifierTextes(imprime, {{QStringLiteral("37 - Nom37 Prenom37 "), 150, -157, 45, false, 2}});
            TCanevasEnregistreur apercu;
            f.Compet->ImprimerParticipants(apercu, 0, false);
            VerifierTextes(apercu, {{QStringLiteral("37 - Nom37 Prenom37 "), 150, -3127, 45}});
            ASSERT_EQ(apercu.Lignes().size(), 1u);
            EXPECT_EQ(apercu.Lignes()[0].Debut, (TPoint{0, -2970}));
            EXPECT_EQ(apercu.Lignes()[0].Stylo, (TStylo{2, TStyleStylo::Pointille}));
        }
    }
}

TEST(ImpressionParticipants, CategoriesVidesSautees)
{
    TListe f(2);
    f.Ajouter(2, 1);
    TCanevasEnregistreur c;
    EXPECT_EQ(f.Compet->ImprimerParticipants(c, -1, false), 1);
    // Benjamins (two lines to -750), then Cadets 100 below, nothing for the empty ones.
    VerifierTextes(c, {{QStringLiteral("Benjamins"), 150, -560, 60, true},
                       {QStringLiteral("Cadets"), 150, -860, 60, true},
                       {QStringLiteral("1 - Autre1 X "), 150, -937, 45}});
    EXPECT_EQ(c.Texte(QStringLiteral("Minimes")), nullptr);
    EXPECT_EQ(c.Textes().size(), 7u);

    // One empty category, or an index that names none: the frame alone, one page.
    for (int categorie : {1, 6}) {
        c.Effacer();
        EXPECT_EQ(f.Compet->ImprimerParticipants(c, categorie, false), 1);
        EXPECT_EQ(c.ToutLeTexte(),
                  (QStringList{QStringLiteral("Coupe de la Côte"), QStringLiteral("Liste des participants")}));
        EXPECT_EQ(c.Rectangles().size(), 1u);
    }
}

TEST(ImpressionParticipants, RendLeCanevasCommeIlLAPris)
{
    TListe f(40);
    for (bool impression : {false, true}) {
        TCanevasEnregistreur c;
        DonnerEtatEtranger(c);
        f.Compet->ImprimerParticipants(c, -1, impression);
        VerifierEtatRemis(c);
    }
}

TEST(ImpressionParticipants, ImprimeEnPdf)
{
    TListe f(37);
    f.Ajouter(4, 2);
    TImpressionPdf pdf;
    pdf.Imprimer([&](TCanevas &c) { f.Compet->ImprimerParticipants(c, -1, true); });
    EXPECT_EQ(pdf.NbPages(), 2);
    const QString page1 = pdf.TextePage(1);
    const QString page2 = pdf.TextePage(2);
    for (const char *texte : {"Surf Club - Coupe de la Côte (01/06/2024 - 02/06/2024)", "Liste des participants",
                              "Benjamins", "1 - Nom1 Prenom1", "36 - Nom36 Prenom36"})
        EXPECT_TRUE(page1.contains(QString::fromUtf8(texte))) << texte;
    for (const char *texte : {"37 - Nom37 Prenom37", "Open", "2 - Autre2 X"})
        EXPECT_TRUE(page2.contains(QString::fromUtf8(texte))) << texte;
    EXPECT_FALSE(page2.contains(QStringLiteral("Surf Club")));
}
