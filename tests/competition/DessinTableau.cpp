// The bracket drawn on the recording canvas (whole, page by page, one heat enlarged), on a PDF
// printer, and under the place editor of a scrolled view.

#include "Outils.h"
#include "common/Dessin.h"
#include "components/EditCompet.h"
#include "preferences/Preferences.h"
#include "support/CanevasAttendu.h"
#include "support/ImpressionPdf.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The lycra colours and the half-page preference, for the length of a test.
struct TPreferencesDessin {
    TPreferencesDessin()
    {
        CouleurLycra = {QStringLiteral("BLEU"), QStringLiteral("BLANC"), QStringLiteral("ROUGE"),
                        QStringLiteral("JAUNE"), QStringLiteral("NOIR")};
    }
    ~TPreferencesDessin()
    {
        CouleurLycra = Couleurs;
        PrintSerieDemiA4 = DemiA4;
    }
    const std::array<QString, 5> Couleurs = CouleurLycra;
    const bool DemiA4 = PrintSerieDemiA4;
};

const TRect PagePaysage{0, 0, 2970, 2100};

// A seeded bracket of a two-day competition, its flags clear as after loading, with a club
// named for the printed header.
struct TTableauDessine : TCompetition {
    TTableauDessine(int nbParticipants, int type) : TCompetition(nbParticipants, type)
    {
        Compet->SetDateDebut(TexteVersDate(QStringLiteral("01/06/2024")));
        Compet->SetDateFin(TexteVersDate(QStringLiteral("02/06/2024")));
        Categorie->GetParticipant(1)->SetClub(QStringLiteral("Lacanau"));
        Tableau().PlacerPremierTour();
        Tableau().PropagerResultats();
        Ecrit([this](TWriter &w) { Compets.Ecrire(w); });
    }

    // As the print command does: the landscape page around the drawing.
    void Imprimer(TCanevas &canevas, int page)
    {
        Tableau().SetRectPage(PagePaysage);
        Tableau().Dessiner(canevas, page, true);
        Tableau().SetRectPage({});
    }

    TPreferencesDessin Preferences;
    TNomClub Club{QStringLiteral("Surf Club")};
};

const QString EnTete = QStringLiteral("Surf Club - Coupe de la Côte (01/06/2024 - 02/06/2024)");

// The text drawn in `cellule` (the middle of its line inside, as a text wider than its cell is
// cut off on the right); nothing when there is none.
const TTexteEnregistre *TexteDans(const TCanevasEnregistreur &c, const QString &texte, const TRect &cellule)
{
    for (const TTexteEnregistre &t : c.Textes()) {
        const int milieu = (t.Position.X + FinTexte(t)) / 2;
        if (t.Texte == texte && milieu >= cellule.Left && milieu <= cellule.Right && t.Position.Y <= cellule.Top &&
            t.Position.Y >= cellule.Bottom)
            return &t;
    }
    return nullptr;
}

// A text on one line in the middle of its cell, both ways.
void VerifierCentre(const TCanevasEnregistreur &c, const QString &texte, const TRect &cellule, int hauteur)
{
    const TTexteEnregistre *t = TexteDans(c, texte, cellule);
    ASSERT_NE(t, nullptr) << "absent : " << texte.toStdString();
    const int largeur = FinTexte(*t) - t->Position.X;
    EXPECT_EQ(t->Position.X, cellule.Left + (LargeurRect(cellule) - largeur) / 2) << texte.toStdString();
    EXPECT_EQ(t->Position.Y, cellule.Top - (HauteurRect(cellule) - hauteur) / 2) << texte.toStdString();
    EXPECT_EQ(t->Police.Hauteur, hauteur) << texte.toStdString();
    EXPECT_FALSE(t->Police.Gras) << texte.toStdString();
}

std::vector<TRect> Rectangles(const TCanevasEnregistreur &c, int page = 1)
{
    std::vector<TRect> r;
    for (const TRectangleEnregistre &e : c.Rectangles())
        if (e.Page == page)
            r.push_back(e.Rect);
    return r;
}

bool Contient(const std::vector<TRect> &rects, const TRect &r)
{
    return std::find(rects.begin(), rects.end(), r) != rects.end();
}

} // namespace

TEST(DessinTableau, TableauEntierALEcran)
{
    TTableauDessine f(10, 1);
    Classer(f.Tableau(), 1, {1, 2, -1, -1, -1});
    f.Tableau().PropagerResultats();
    TCanevasEnregistreur c;
    f.Tableau().Dessiner(c, 0, false);

    EXPECT_EQ(c.Texte(EnTete), nullptr);
    EXPECT_EQ(c.NbNouvellesPages(), 0);
    // The category's title in its frame, drawn with the canvas's own pen.
    ASSERT_FALSE(c.Rectangles().empty());
    EXPECT_EQ(c.Rectangles().front().Rect, (TRect{50, -50, 1990, -150}));
    EXPECT_EQ(c.Rectangles().front().Stylo, TStylo{});
    VerifierTextes(c, {{QStringLiteral("Benjamins"), 70, -70, 60}});

    // The three heat boxes, their border 5 thick.
    const std::vector<TRect> boites = {{50, -200, 990, -690}, {1050, -200, 1990, -690}, {50, -830, 990, -1250}};
    ASSERT_EQ(c.Rectangles().size(), 4u);
    for (size_t i = 0; i < boites.size(); ++i) {
        EXPECT_EQ(c.Rectangles()[i + 1].Rect, boites[i]);
        EXPECT_EQ(c.Rectangles()[i + 1].Stylo.Largeur, 5);
    }

    // Heat 1's rules: its title row and heading row, then five lines, 70 high each; the
    // columns at 0.16, 0.24, 0.76 and 0.88 of its 940 width.
    std::vector<TLigneEnregistree> regles;
    std::copy_if(c.Lignes().begin(), c.Lignes().end(), std::back_inserter(regles), [](const TLigneEnregistree &l) {
        return l.Debut.X >= 50 && l.Fin.X <= 990 && l.Debut.Y <= -200 && l.Fin.Y >= -690;
    });
    ASSERT_EQ(regles.size(), 10u);
    EXPECT_EQ(regles[0].Debut, (TPoint{50, -270}));
    EXPECT_EQ(regles[0].Fin, (TPoint{985, -270}));
    EXPECT_EQ(regles[0].Stylo.Largeur, 5);
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(regles[k - 1].Debut, (TPoint{50, -200 - 70 * k}));
        EXPECT_EQ(regles[k - 1].Fin, (TPoint{990, -200 - 70 * k}));
        EXPECT_EQ(regles[k - 1].Stylo.Largeur, 1);
    }
    const int colonnes[] = {200, 276, 764, 877};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(regles[6 + i].Debut, (TPoint{colonnes[i], -270}));
        EXPECT_EQ(regles[6 + i].Fin, (TPoint{colonnes[i], -690}));
    }

    // Titles and numbers; none for the final.
    VerifierTextes(
        c, {{QStringLiteral("1/2 FINALE"), 60, -210, 50, true}, {QStringLiteral("FINALE"), 60, -840, 50, true}});
    const TTexteEnregistre *numero2 = TexteDans(c, QStringLiteral("2"), {1877, -200, 1990, -270});
    ASSERT_NE(numero2, nullptr);
    EXPECT_TRUE(numero2->Police.Gras);
    EXPECT_EQ(TexteDans(c, QStringLiteral("3"), {877, -830, 990, -900}), nullptr);

    // Headings, colours and sources 10 smaller than the lines' 50.
    VerifierCentre(c, QStringLiteral("Couleur"), {50, -270, 200, -340}, 40);
    VerifierCentre(c, QStringLiteral("Nom-Prénom"), {276, -270, 764, -340}, 40);
    VerifierCentre(c, QStringLiteral("Place"), {877, -270, 990, -340}, 40);
    VerifierCentre(c, QStringLiteral("BLEU"), {50, -340, 200, -410}, 40);
    VerifierCentre(c, QStringLiteral("NOIR"), {50, -620, 200, -690}, 40);
    // Heat 1 holds seeds 2, 3, 6, 7, 9: line 4 shows seed 7.
    VerifierCentre(c, QStringLiteral("7"), {200, -550, 276, -620}, 40);
    VerifierCentre(c, QStringLiteral("Nom2 Prenom2"), {276, -340, 764, -410}, 50);
    // Wider than its cell, the club reads from its beginning, cut on the right.
    const TTexteEnregistre *club = TexteDans(c, QStringLiteral("Lacanau"), {764, -340, 877, -410});
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->Position.X, 764);
    VerifierCentre(c, QStringLiteral("2"), {877, -410, 990, -480}, 50);

    // The final takes places 1 and 2 of heats 1 and 2: "2.1" is place 2 of heat 1. Nobody
    // holds a place of heat 2 yet, so its lines stay empty.
    VerifierCentre(c, QStringLiteral("1.1"), {50 + 150, -970, 276, -1040}, 40);
    VerifierCentre(c, QStringLiteral("2.1"), {200, -1110, 276, -1180}, 40);
    VerifierCentre(c, QStringLiteral("Nom2 Prenom2"), {276, -970, 764, -1040}, 50);
    VerifierCentre(c, QStringLiteral("Nom3 Prenom3"), {276, -1110, 764, -1180}, 50);
    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_FALSE(t.Position.X > 276 && t.Position.X < 877 && t.Position.Y <= -1040 && t.Position.Y > -1110)
            << "ligne vide : " << t.Texte.toStdString();
}

TEST(DessinTableau, TableauImprimeCentreSurLaPage)
{
    TTableauDessine f(10, 1);
    TCanevasEnregistreur c;
    f.Imprimer(c, 0);

    VerifierTextes(c, {{EnTete, 50, 0, 40}});
    EXPECT_EQ(c.NbNouvellesPages(), 0);
    // Centred on the landscape page: offset (465, -400).
    const std::vector<TRect> r = Rectangles(c);
    EXPECT_TRUE(Contient(r, {515, -450, 2455, -550}));
    EXPECT_TRUE(Contient(r, {515, -600, 1455, -1090}));
    EXPECT_EQ(f.Tableau().GetDecalage(), TPoint{});

    // One day: one date.
    f.Compet->SetDateFin(f.Compet->DateDebut());
    c.Effacer();
    f.Imprimer(c, 0);
    VerifierTextes(c, {{QStringLiteral("Surf Club - Coupe de la Côte (01/06/2024)"), 50, 0, 40}});
}

TEST(DessinTableau, UneSerieAgrandie)
{
    // Heat 1 (94 x 49 mm) on a landscape page: the scale is 287 / 94 - 0.2; on half a portrait
    // page 200 / 94 - 0.2. Heat 3, the final, takes the scale of its own 94 x 42 mm.
    const struct {
        int numero;
        bool demiA4;
        TRect boite;
        int hauteur; // of the title, names and places
        int petite; // of the headings
        int bord;
        const char *titre;
    } cas[] = {
        {1, false, {50, -200, 2732, -1598}, 143, 114, 14, "1/2 FINALE"},
        {1, true, {50, -200, 1862, -1145}, 96, 77, 10, "1/2 FINALE"},
        {3, false, {50, -200, 2732, -1398}, 143, 114, 14, "FINALE"},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.numero);
        SCOPED_TRACE(k.demiA4);
        TTableauDessine f(10, 1);
        PrintSerieDemiA4 = k.demiA4;
        const TRect grille = f.Tableau().GetSerie(k.numero)->RectGrille();
        TCanevasEnregistreur c;
        f.Tableau().SetRectPage(PagePaysage);
        const TPoint decalage = f.Tableau().GetDecalage();
        f.Tableau().Dessiner(c, k.numero, true);

        VerifierTextes(c, {{EnTete + QStringLiteral(" - Benjamins"), 50, 0, 40}});
        ASSERT_EQ(c.Rectangles().size(), 1u); // the heat alone, without the category's title
        EXPECT_EQ(c.Rectangles()[0].Rect, k.boite);
        EXPECT_EQ(c.Rectangles()[0].Stylo.Largeur, k.bord);
        EXPECT_EQ(c.Texte(QStringLiteral("Benjamins")), nullptr);
        const TTexteEnregistre *titre = c.Texte(QString::fromUtf8(k.titre));
        ASSERT_NE(titre, nullptr);
        EXPECT_EQ(titre->Police.Hauteur, k.hauteur);
        EXPECT_EQ(c.Texte(QStringLiteral("Couleur"))->Police.Hauteur, k.petite);

        // The bracket is as it was.
        EXPECT_EQ(f.Tableau().Echelle(), 1.0);
        EXPECT_EQ(f.Tableau().RectPage(), PagePaysage);
        EXPECT_EQ(f.Tableau().GetDecalage(), decalage);
        EXPECT_EQ(f.Tableau().GetSerie(k.numero)->RectGrille(), grille);
        EXPECT_FALSE(f.Compets.IsModified());
    }
}

TEST(DessinTableau, TableauDe64SurDeuxPages)
{
    // Heat 25 stands at x 2150 on the grid; on paper it starts the second page at 50, as heat 1.
    const TRect serie25{2150, -350, 2800, -610};
    const TRect serie25Imprimee{50, -350, 700, -610};
    const struct {
        int page;
        bool impression;
        int nbBoites; // heats and title frame
        int nbNouvellesPages;
        bool entete;
        bool titre;
        std::optional<TRect> boite25;
        int page25;
    } cas[] = {
        {0, false, 32, 0, false, true, serie25, 1},     {0, true, 31, 1, true, true, serie25Imprimee, 2},
        {-1, true, 24, 0, true, true, std::nullopt, 0}, {-2, true, 7, 0, false, false, serie25Imprimee, 1},
        {-2, false, 7, 0, false, false, serie25, 1},    {25, true, 1, 0, true, false, TRect{50, -200, 2790, -1296}, 1},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.page);
        SCOPED_TRACE(k.impression);
        TTableauDessine f(64, 6);
        TCanevasEnregistreur c;
        if (k.impression)
            f.Imprimer(c, k.page);
        else
            f.Tableau().Dessiner(c, k.page, false);
        EXPECT_EQ(int(c.Rectangles().size()), k.nbBoites);
        EXPECT_EQ(c.NbNouvellesPages(), k.nbNouvellesPages);
        EXPECT_EQ(c.Texte(k.page > 0 ? EnTete + QStringLiteral(" - Benjamins") : EnTete) != nullptr, k.entete);
        EXPECT_EQ(c.Texte(QStringLiteral("Benjamins")) != nullptr, k.titre);
        if (k.boite25) {
            EXPECT_TRUE(Contient(Rectangles(c, k.page25), *k.boite25));
        }
    }

    TTableauDessine f(64, 6);
    TCanevasEnregistreur c;
    EXPECT_FALSE(f.Tableau().SautDePage(c, 25, false));
    EXPECT_FALSE(f.Tableau().SautDePage(c, 24, true));
    EXPECT_EQ(c.NbNouvellesPages(), 0);
    EXPECT_TRUE(f.Tableau().SautDePage(c, 25, true));
    EXPECT_EQ(c.NbNouvellesPages(), 1);
}

TEST(DessinTableau, SeriesDUnAncienFichier)
{
    // Only an old file can give a heat more than five lines, or one of no width.
    TTableauDessine f(6, 1);
    TSerieCompet *longue = f.Tableau().GetSerie(1);
    f.Tableau().NouvelleLigne(longue)->SetSource(11, 0);
    f.Tableau().GetSerie(2)->SetRectGrille(100, 0, 100, 49);
    TCanevasEnregistreur c;
    f.Tableau().Dessiner(c, 0, false);
    // Eight rows of 490 / 8 = 61: line 6 is the last, from -627 down.
    const TRect boite = longue->GetRectDessin();
    for (const QString &couleur : CouleurLycra)
        EXPECT_NE(TexteDans(c, couleur, boite), nullptr) << couleur.toStdString();
    EXPECT_NE(TexteDans(c, QStringLiteral("11"), {200, -627, 276, -688}), nullptr);
    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_FALSE(t.Position.X < 200 && t.Position.Y <= -627 && t.Position.Y > -690) << t.Texte.toStdString();
    EXPECT_TRUE(Contient(Rectangles(c), {1050, -200, 1050, -690}));

    // A heat of no width is not enlarged: drawn at the margins as it is.
    c.Effacer();
    f.Imprimer(c, 2);
    ASSERT_EQ(c.Rectangles().size(), 1u);
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{50, -200, 50, -690}));
    EXPECT_EQ(f.Tableau().Echelle(), 1.0);
}

TEST(DessinTableau, NeDessineRienHorsDuTableau)
{
    TTableauDessine f(10, 1);
    TCanevasEnregistreur c;
    f.Imprimer(c, 4);
    EXPECT_TRUE(c.Rectangles().empty());
    EXPECT_TRUE(c.Lignes().empty());
}

TEST(DessinTableau, RendLeCanevasCommeIlLAPris)
{
    for (int type : {1, 6}) {
        TTableauDessine f(type == 1 ? 10 : 64, type);
        for (int page : {0, -1, -2, 1, 3, 25})
            for (bool impression : {false, true}) {
                SCOPED_TRACE(type);
                SCOPED_TRACE(page);
                SCOPED_TRACE(impression);
                TCanevasEnregistreur c;
                DonnerEtatEtranger(c);
                c.SetOrigineFenetre({12, -34});
                if (impression)
                    f.Imprimer(c, page);
                else
                    f.Tableau().Dessiner(c, page, false);
                VerifierEtatRemis(c);
                EXPECT_EQ(c.OrigineFenetre(), (TPoint{12, -34}));
                EXPECT_EQ(f.Tableau().Echelle(), 1.0);
                EXPECT_FALSE(f.Compets.IsModified());
            }
    }
}

TEST(DessinTableau, ImprimeEnPdf)
{
    TTableauDessine f(10, 1);
    TImpressionPdf entier;
    entier.Imprimer([&](TCanevas &c) { f.Imprimer(c, 0); }, QPageLayout::Landscape);
    EXPECT_EQ(entier.NbPages(), 1);
    const QString texte = entier.TextePage(1);
    for (const char *attendu : {"Surf Club - Coupe de la Côte (01/06/2024 - 02/06/2024)", "Benjamins", "1/2 FINALE",
                                "FINALE", "Nom2 Prenom2", "BLEU", "Nom-Prénom"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;

    TImpressionPdf serie;
    serie.Imprimer([&](TCanevas &c) { f.Imprimer(c, 3); }, QPageLayout::Landscape);
    EXPECT_EQ(serie.NbPages(), 1);
    EXPECT_TRUE(serie.TextePage(1).contains(QStringLiteral("(01/06/2024 - 02/06/2024) - Benjamins")));
    EXPECT_TRUE(serie.TextePage(1).contains(QStringLiteral("FINALE")));
    EXPECT_FALSE(serie.TextePage(1).contains(QStringLiteral("1/2 FINALE")));

    TTableauDessine grand(64, 6);
    TImpressionPdf deuxPages;
    deuxPages.Imprimer([&](TCanevas &c) { grand.Imprimer(c, 0); });
    EXPECT_EQ(deuxPages.NbPages(), 2);
    EXPECT_TRUE(deuxPages.TextePage(1).contains(QStringLiteral("1/16 FINALE")));
    EXPECT_TRUE(deuxPages.TextePage(1).contains(QStringLiteral("1/8 FINALE")));
    EXPECT_FALSE(deuxPages.TextePage(1).contains(QStringLiteral("1/4 FINALE")));
    EXPECT_TRUE(deuxPages.TextePage(2).contains(QStringLiteral("1/4 FINALE")));
    EXPECT_FALSE(deuxPages.TextePage(2).contains(QStringLiteral("1/16 FINALE")));

    TImpressionPdf page2;
    page2.Imprimer([&](TCanevas &c) { grand.Imprimer(c, -2); });
    EXPECT_EQ(page2.NbPages(), 1);
    EXPECT_TRUE(page2.TextePage(1).contains(QStringLiteral("1/2 FINALE")));
    EXPECT_FALSE(page2.TextePage(1).contains(QStringLiteral("Surf Club")));
}

TEST(DessinTableau, LEditeurCouvreLaPlaceDessinee)
{
    // The window draws the bracket shifted by its scroll positions and lays the editor over the
    // place cell through the screen's conversion: both must give the same pixels.
    TTableauDessine f(10, 1);
    QAbstractScrollArea vue;
    vue.resize(400, 250);
    vue.show();
    vue.horizontalScrollBar()->setRange(0, 2000);
    vue.verticalScrollBar()->setRange(0, 2000);
    vue.horizontalScrollBar()->setValue(37);
    vue.verticalScrollBar()->setValue(21);
    TParentSaisieQt parent(vue);
    f.Tableau().SetOrigine(0, 0);
    f.Tableau().CommencerSaisie(parent);

    for (int pas = 0; pas < 10; ++pas) {
        auto *editeur = dynamic_cast<TEditCompet *>(f.Tableau().EditSaisie());
        ASSERT_NE(editeur, nullptr);
        const TSerieCompet &serie = *f.Tableau().GetSerie(editeur->Serie);
        SCOPED_TRACE(editeur->Serie);
        SCOPED_TRACE(editeur->Ligne);

        TCanevasEnregistreur c(vue.viewport()->logicalDpiX());
        EtatApercu etat;
        DebutDessinApercu(c, vue.horizontalScrollBar()->value(), vue.verticalScrollBar()->value(), etat);
        f.Tableau().Dessiner(c, 0, false);

        // The drawn cell: from the last column rule to the border, between the rules of its row.
        const TRect boite = serie.GetRectDessin();
        int gauche = boite.Left;
        std::vector<int> rangees{boite.Bottom};
        for (const TLigneEnregistree &l : c.Lignes()) {
            const bool dansLaBoite = l.Debut.Y <= boite.Top && l.Debut.Y >= boite.Bottom && l.Debut.X >= boite.Left &&
                                     l.Debut.X < boite.Right;
            if (dansLaBoite && l.Debut.X == l.Fin.X && l.Debut.X > boite.Left)
                gauche = std::max(gauche, l.Debut.X);
            if (dansLaBoite && l.Debut.Y == l.Fin.Y && l.Debut.X == boite.Left)
                rangees.push_back(l.Debut.Y);
        }
        std::sort(rangees.rbegin(), rangees.rend());
        ASSERT_EQ(int(rangees.size()), serie.NbLignes() + 2);
        const auto x = [&](int v) { return int(std::lround(c.VersDeviceX(v))); };
        const auto y = [&](int v) { return int(std::lround(c.VersDeviceY(v))); };
        const TRect dessinee{x(gauche), y(rangees[editeur->Ligne]), x(boite.Right), y(rangees[editeur->Ligne + 1])};
        FinDessinApercu(c, etat);

        const QRect g = editeur->geometry();
        EXPECT_LE(std::abs(g.left() - dessinee.Left), 1);
        EXPECT_LE(std::abs(g.top() - dessinee.Top), 1);
        EXPECT_LE(std::abs(g.left() + g.width() - dessinee.Right), 1);
        EXPECT_LE(std::abs(g.top() + g.height() - dessinee.Bottom), 1);
        f.Tableau().LigneSuivante(parent);
    }
    f.Tableau().TerminerSaisie(parent, true);
}

TEST(DessinTableau, UnTexteTropLargeSeLitDepuisSonDebut)
{
    TTableauDessine f(10, 1);
    TParticipantCompet &long_ = *f.Categorie->GetParticipant(0);
    long_.SetNom(QStringLiteral("ARQUÉ-KERGUÉLEN DU PLESSIS-BELLIÈRE"));
    long_.SetClub(QStringLiteral("Club Glisseurs du Léon"));
    TCanevasEnregistreur c;
    f.Imprimer(c, 0);
    struct TCas {
        QString Texte;
        bool Centre;
    };
    const TCas cas[] = {
        {QStringLiteral("ARQUÉ-KERGUÉLEN DU PLESSIS-BELLIÈRE Prenom1"), false},
        {QStringLiteral("Club Glisseurs du Léon"), false},
        {QStringLiteral("Nom2 Prenom2"), true},
        {QStringLiteral("BLEU"), true},
    };
    for (const TCas &k : cas) {
        SCOPED_TRACE(k.Texte.toStdString());
        const TTexteEnregistre *t = c.Texte(k.Texte);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->Decoupe.has_value());
        const TRect &cellule = *t->Decoupe;
        const int largeur = FinTexte(*t) - t->Position.X;
        // Cut on the right only, or in the middle of its cell when it fits.
        EXPECT_EQ(largeur > LargeurRect(cellule), !k.Centre);
        EXPECT_EQ(t->Position.X, k.Centre ? cellule.Left + (LargeurRect(cellule) - largeur) / 2 : cellule.Left);
    }
}

// Without a club name, the bracket's header and the participant list's start with the
// competition: the separator goes with the name.
TEST(DessinTableau, SansNomDeClubLEnTeteCommenceParLaCompetition)
{
    TTableauDessine f(10, 1);
    SetNomClub(QString());
    const QString enTete = QStringLiteral("Coupe de la Côte (01/06/2024 - 02/06/2024)");
    TCanevasEnregistreur tableau;
    f.Imprimer(tableau, 0);
    EXPECT_NE(tableau.Texte(enTete), nullptr);
    TCanevasEnregistreur serie;
    f.Imprimer(serie, 3);
    EXPECT_NE(serie.Texte(enTete + QStringLiteral(" - Benjamins")), nullptr);
    TCanevasEnregistreur liste;
    f.Compet->ImprimerParticipants(liste, 0, true);
    EXPECT_NE(liste.Texte(enTete), nullptr);
    for (const TCanevasEnregistreur *c : {&tableau, &serie, &liste})
        for (const TTexteEnregistre &t : c->Textes())
            EXPECT_FALSE(t.Texte.startsWith(u" - ")) << t.Texte.toStdString();
}

// The participant list's, the bracket's and an enlarged heat's header give the dates there are:
// none without brackets, one alone, two joined.
TEST(DessinTableau, LEnTeteDonneLesDatesQuiExistent)
{
    const struct {
        const char *debut;
        const char *fin;
        const char *dates;
    } cas[] = {
        {"01/06/2024", "02/06/2024", " (01/06/2024 - 02/06/2024)"},
        {"01/06/2024", "01/06/2024", " (01/06/2024)"},
        {"01/06/2024", nullptr, " (01/06/2024)"},
        {nullptr, "02/06/2024", " (02/06/2024)"},
        {nullptr, nullptr, ""},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(std::string(k.debut ? k.debut : "-") + " " + (k.fin ? k.fin : "-"));
        TTableauDessine f(10, 1);
        f.Compet->SetDateDebut(k.debut ? TexteVersDate(QString::fromLatin1(k.debut)) : 0);
        f.Compet->SetDateFin(k.fin ? TexteVersDate(QString::fromLatin1(k.fin)) : 0);
        const QString enTete = QStringLiteral("Surf Club - Coupe de la Côte") + QString::fromLatin1(k.dates);

        TCanevasEnregistreur liste;
        f.Compet->ImprimerParticipants(liste, 0, true);
        VerifierTextes(liste, {{enTete, 50, 0, 40}});
        TCanevasEnregistreur tableau;
        f.Imprimer(tableau, 0);
        VerifierTextes(tableau, {{enTete, 50, 0, 40}});
        TCanevasEnregistreur serie;
        f.Imprimer(serie, 3);
        EXPECT_NE(serie.Texte(enTete + QStringLiteral(" - Benjamins")), nullptr);
        for (const TCanevasEnregistreur *c : {&liste, &tableau, &serie})
            for (const TTexteEnregistre &t : c->Textes())
                EXPECT_FALSE(t.Texte.contains(u"()") || t.Texte.contains(u"( ")) << t.Texte.toStdString();
    }
}
