/*
 * Draws the three accounting reports (operating statement, account movements and bank deposits) on
 * a recording canvas. It then checks the texts, lines, frames and images the canvas receives, in
 * logical units where y falls as the page goes down. The fixture fixes the edition clock and
 * builds accounts through Compte and Ecriture. ComptesDuMois provides shared data with lines
 * inside and outside the period. Page counts are compared with what printing and the on-screen
 * preview draw, and a last test prints to PDF and reads the pages' text back.
 */
#include "accounting/RapportsComptables.h"
#include "accounting/Comptabilite.h"
#include "common/Dessin.h"
#include "preferences/Preferences.h"
#include "support/CanevasAttendu.h"
#include "support/Enregistreur.h"
#include "support/ImpressionPdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The clock's fixed time, 18:00 on the last day of the period the cases use.
const double Edition = EncoderDateHeure(2024, 3, 31, 18, 0, 0);

// The reports draw the accounts of a season on a fixed day.
class RapportsComptables : public ::testing::Test {
protected:
    // FichierLogo is a global that the logo test sets; clearing it keeps the other tests drawing
    // without a logo.
    ~RapportsComptables() override { FichierLogo.clear(); }

    TComptabilite &Compta() { return Comptabilite; }

    TCompte *Compte(bool charge, const QString &numero, const QString &intitule = QString())
    {
        auto compte = std::make_unique<TCompte>(&Compta());
        compte->SetNumero(numero);
        // An empty title becomes "Compte " followed by the number.
        compte->SetIntitule(intitule.isEmpty() ? QStringLiteral("Compte ") + numero : intitule);
        TCompte *c = compte.get();
        if (charge)
            Compta().AjouterCompteCharge(std::move(compte));
        else
            Compta().AjouterCompteProduit(std::move(compte));
        return c;
    }

    // Lines default to a cheque payment with no cheque number.
    static void Ecriture(TCompte *compte, const QString &libelle, double date, double montant,
                         const QString &cheque = QString(), int type = TypePaiement::Cheque)
    {
        auto l = std::make_unique<TLigneEcriture>(compte);
        l->SetLibelle(libelle);
        l->SetDate(date);
        l->SetMontant(montant);
        l->SetNumeroCheque(cheque);
        l->SetTypePaiement(type);
        compte->AjouterEcriture(std::move(l));
    }

    // The accounts of the movements and deposits cases.
    void ComptesDuMois()
    {
        // One line falls after the period and one at 14:00 on its last day, to test both ends of
        // the filter.
        TCompte *wax = Compte(true, QStringLiteral("606"), QStringLiteral("Fournitures"));
        Ecriture(wax, QStringLiteral("Wax"), EncoderDateHeure(2024, 3, 5, 10, 0, 0), 12.5, QStringLiteral("000111"));
        Ecriture(wax, QStringLiteral("Hors période"), EncoderDate(2024, 4, 2), 99);
        Ecriture(wax, QStringLiteral("Dernier jour"), EncoderDateHeure(2024, 3, 31, 14, 0, 0), 20);
        TCompte *cotisations = Compte(false, QStringLiteral("706"), QStringLiteral("Cotisations"));
        Ecriture(cotisations, QStringLiteral("Cotisation LE GALL"), EncoderDate(2024, 3, 5), 45,
                 QStringLiteral("1234567"));
        Ecriture(cotisations, QStringLiteral("Stage été"), EncoderDateHeure(2024, 3, 31, 15, 30, 0), 120, QString(),
                 TypePaiement::Especes);
        // Before the period, so only reports run without a period list it; that is why deposits
        // then total 222 instead of 215.
        Ecriture(cotisations, QStringLiteral("Avant la période"), EncoderDate(2024, 2, 29), 7);
        TCompte *dons = Compte(false, QStringLiteral("708"), QStringLiteral("Dons"));
        Ecriture(dons, QStringLiteral("Don"), EncoderDate(2024, 3, 10), 50, QStringLiteral("VIR-88"),
                 TypePaiement::Virement);
        // An account with no line, which the movement reports skip.
        Compte(false, QStringLiteral("709"), QStringLiteral("Sans écriture"));
        // Bank details for the deposits header. The bank code and key are set so that test can
        // show they stay out of the report.
        Compta().SetTitulaireCompte(QStringLiteral("Les Glisseurs"));
        Compta().SetNomBanque(QStringLiteral("Crédit Maritime"));
        Compta().SetNumeroCompte(1234567);
        Compta().SetCodeBanque(99999);
        Compta().SetCleRIB(42);
    }

    static TEditionMouvements Mouvements(int mode, TCompte *compte = nullptr, bool mars = true)
    {
        TEditionMouvements e;
        e.Mode = mode;
        e.Compte = compte;
        // Without the month, the bounds keep their defaults, which the account-sheet cases read as
        // no period.
        if (mars) {
            e.DateDebut = EncoderDate(2024, 3, 1);
            e.DateFin = EncoderDate(2024, 3, 31);
        }
        return e;
    }

    static TEditionDepotsBancaires Depots(int mode, TCompte *compte = nullptr, const QString &numero = QString())
    {
        TEditionDepotsBancaires e;
        e.Mode = mode;
        e.Compte = compte;
        e.DateDebut = EncoderDate(2024, 3, 1);
        e.DateFin = EncoderDate(2024, 3, 31);
        e.DateEdition = EncoderDate(2024, 3, 31);
        e.NumeroDepot = numero;
        return e;
    }

    // The texts whose line starts at `y`, in drawing order: one row of a report.
    static QStringList Rangee(const TCanevasEnregistreur &c, int y)
    {
        // Matches y exactly. A row's texts sit 7 below the row's top line, for example -617 for a
        // row drawn from -610.
        QStringList textes;
        for (const TTexteEnregistre &t : c.Textes())
            if (t.Position.Y == y)
                textes.append(t.Texte);
        return textes;
    }

    THorlogeFixe Horloge{Edition};
    TComptabilite Comptabilite;
    TSaisonImprimee Saison{QStringLiteral("Saison 2024"), true};
};

// Each report, drawn on a canvas, and its page count.
struct TRapportDessine {
    const char *Nom;
    // Imprimer takes the book, the canvas and whether the output goes to a printer, and answers
    // the number of pages drawn.
    std::function<int(TComptabilite &, TCanevas &, bool)> Imprimer;
    std::function<int(TComptabilite &)> NbPages;
};

std::vector<TRapportDessine> LesTroisRapports(TCompte *compte, const TSaisonImprimee &s)
{
    // Default movement options and deposits of one account in mode 1. Each lambda captures copies
    // of these and of the season, so the list outlives this call.
    TEditionMouvements m;
    TEditionDepotsBancaires d;
    d.Mode = 1;
    d.Compte = compte;
    return {
        {"compte d'exploitation",
         [s](TComptabilite &c, TCanevas &k, bool i) { return c.ImprimerCompteExploitation(k, s, i); },
         [s](TComptabilite &c) { return c.NbPagesCompteExploitation(s); }},
        {"mouvements", [m, s](TComptabilite &c, TCanevas &k, bool i) { return c.ImprimerMouvements(k, m, s, i); },
         [m, s](TComptabilite &c) { return c.NbPagesMouvements(m, s); }},
        {"dépôts", [d, s](TComptabilite &c, TCanevas &k, bool i) { return c.ImprimerDepotsBancaires(k, d, s, i); },
         [d, s](TComptabilite &c) { return c.NbPagesDepotsBancaires(d, s); }},
    };
}

} // namespace

TEST_F(RapportsComptables, MontantsEnEurosOuEnFrancs)
{
    // The suffix follows the euro flag; the number text is passed through untouched.
    EXPECT_EQ(TComptabilite::TexteMontantLarge(QStringLiteral("1234.50"), true), QStringLiteral("1234.50 €"));
    EXPECT_EQ(TComptabilite::TexteMontantLarge(QStringLiteral("1234.50"), false), QStringLiteral("1234.50 F"));

    TCompte *wax = Compte(true, QStringLiteral("606"), QStringLiteral("Wax"));
    Ecriture(wax, QStringLiteral("Pain de wax"), EncoderDate(2024, 3, 2), 1234.5);
    for (bool euro : {false, true}) {
        Saison.Euro = euro;
        const QString signe = euro ? QStringLiteral(" €") : QStringLiteral(" F");
        TCanevasEnregistreur c;
        // All three reports go on one canvas, so the count below sums their amounts.
        Compta().ImprimerCompteExploitation(c, Saison, false);
        Compta().ImprimerMouvements(c, Mouvements(0), Saison, false);
        Compta().ImprimerDepotsBancaires(c, Depots(1, wax), Saison, false);
        int montants = 0;
        for (const TTexteEnregistre &t : c.Textes())
            if (t.Texte.contains(QStringLiteral("1234.50"))) {
                EXPECT_EQ(t.Texte, QStringLiteral("1234.50") + signe);
                ++montants;
            }
        EXPECT_EQ(montants, 3 + 2 + 2) << "compte, total, résultat ; ligne, total ; ligne, total";
    }
}

TEST_F(RapportsComptables, CompteExploitationSansComptes)
{
    TCanevasEnregistreur c;
    // The canvas starts from a foreign state; the three checks after drawing show the state the
    // report leaves it in.
    DonnerEtatEtranger(c);
    c.SetGras(false);
    EXPECT_EQ(Compta().ImprimerCompteExploitation(c, Saison, false), 1);
    EXPECT_EQ(c.ModeMapping(), MM_TEXT);
    EXPECT_EQ(c.Stylo(), (TStylo{3, TStyleStylo::Pointille}));
    EXPECT_EQ(c.Police(), (TPolice{QStringLiteral("Courier"), 33, false, true, true}));

    // The header frame spans x 150 to 1950, the width in which the title and logo are centred.
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{150, -150, 1950, -350}));
    const TTexteEnregistre *titre = c.Texte(QStringLiteral("Compte d'exploitation de l'exercice Saison 2024"));
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->Position.Y, -170);
    EXPECT_EQ(titre->Police.Hauteur, 60);
    // Centred: the gaps to the left and right of the title agree within one unit.
    EXPECT_NEAR(titre->Position.X - 150, 1950 - FinTexte(*titre), 1);
    EXPECT_EQ(c.Texte(QStringLiteral("Edition du 31/03/2024"))->Position.Y, -270);

    // Rows are 60 apart. The charges header is at -557 and its total at -617, with no accounts
    // between. Then a 160 gap leads to the products header at -777.
    EXPECT_EQ(Rangee(c, -557),
              (QStringList{QStringLiteral("ARTICLES"), QStringLiteral("INTITULES"), QStringLiteral("CHARGES")}));
    EXPECT_EQ(Rangee(c, -617), (QStringList{QStringLiteral("TOTAL CHARGES"), QStringLiteral("0.00 €")}));
    EXPECT_EQ(Rangee(c, -777),
              (QStringList{QStringLiteral("ARTICLES"), QStringLiteral("INTITULES"), QStringLiteral("PRODUITS")}));
    EXPECT_EQ(Rangee(c, -837), (QStringList{QStringLiteral("TOTAL PRODUITS"), QStringLiteral("0.00 €")}));
    EXPECT_EQ(Rangee(c, -997), (QStringList{QStringLiteral("CLOTURE"), QStringLiteral("0.00 €")}));
    VerifierTextes(c, {{QStringLiteral("TOTAL CHARGES"), 510, -617, 45, true},
                       {QStringLiteral("TOTAL PRODUITS"), 510, -837, 45, true},
                       {QStringLiteral("CLOTURE"), 160, -997, 45, true}});
    const TTexteEnregistre *articles = c.Texte(QStringLiteral("ARTICLES"));
    // Header words in the number column are centred between x 150 and 500.
    EXPECT_NEAR(articles->Position.X - 150, 500 - FinTexte(*articles), 1);
    EXPECT_TRUE(articles->Police.Gras);
    // Amounts end 15 short of the frame's right edge.
    EXPECT_EQ(FinTexte(c.Textes().back()), 1935);

    // The result row: framed, its separator stopping a pen's width above the bottom.
    EXPECT_EQ(c.Rectangles().back().Rect, (TRect{150, -990, 1950, -1050}));
    EXPECT_EQ(c.Rectangles().back().Stylo.Largeur, 5);
    EXPECT_EQ(c.Lignes().back().Debut, (TPoint{1600, -990}));
    EXPECT_EQ(c.Lignes().back().Fin, (TPoint{1600, -1045}));
}

TEST_F(RapportsComptables, ResultatDecideAuCentime)
{
    // The result is chosen on amounts rounded to the cent. 0.10 plus 0.20 against 0.30 differs in
    // double arithmetic yet closes at zero, and a 0.001 product rounds away. 1000.50 against 1000
    // gives an excess of 0.50.
    const struct {
        std::vector<double> charges;
        std::vector<double> produits;
        QString libelle;
        QString montant;
    } cas[] = {
        {{1200}, {1000}, QStringLiteral("DEFICIT DE CLOTURE"), QStringLiteral("200.00 €")},
        {{1000}, {700, 300.5}, QStringLiteral("EXCEDENT DE CLOTURE"), QStringLiteral("0.50 €")},
        {{0.10, 0.20}, {0.30}, QStringLiteral("CLOTURE"), QStringLiteral("0.00 €")},
        {{}, {0.001}, QStringLiteral("CLOTURE"), QStringLiteral("0.00 €")},
    };
    for (const auto &k : cas) {
        // Each case starts from an emptied book.
        Compta().Vider();
        TCompte *charges = Compte(true, QStringLiteral("606"));
        TCompte *produits = Compte(false, QStringLiteral("706"));
        for (double m : k.charges)
            Ecriture(charges, QStringLiteral("c%1").arg(m), Edition, m);
        for (double m : k.produits)
            Ecriture(produits, QStringLiteral("p%1").arg(m), Edition, m);
        TCanevasEnregistreur c;
        Compta().ImprimerCompteExploitation(c, Saison, false);
        const std::size_t n = c.Textes().size();
        // The label and the amount are the last two texts drawn.
        EXPECT_EQ(c.Textes()[n - 2].Texte, k.libelle) << k.libelle.toStdString();
        EXPECT_EQ(c.Textes()[n - 1].Texte, k.montant) << k.libelle.toStdString();
    }
}

TEST_F(RapportsComptables, LignesDesComptesDansLeTableau)
{
    TCompte *c606 = Compte(true, QStringLiteral("606"), QStringLiteral("Fournitures"));
    Ecriture(c606, QStringLiteral("a"), Edition, 10);
    Ecriture(c606, QStringLiteral("b"), Edition, 2.5);
    TCanevasEnregistreur c;
    Compta().ImprimerCompteExploitation(c, Saison, false);
    // One row per account: number, title and its total, 10 plus 2.5.
    EXPECT_EQ(Rangee(c, -617),
              (QStringList{QStringLiteral("606"), QStringLiteral("Fournitures"), QStringLiteral("12.50 €")}));
    const TTexteEnregistre *numero = c.Texte(QStringLiteral("606"));
    EXPECT_NEAR(numero->Position.X - 150, 500 - FinTexte(*numero), 1);
    EXPECT_FALSE(numero->Police.Gras);
    // The title starts at x 510, like the total labels.
    VerifierTextes(c, {{QStringLiteral("Fournitures"), 510, -617, 45}});
    EXPECT_EQ(FinTexte(*c.Texte(QStringLiteral("12.50 €"))), 1935);

    // Thick outer frame, thin inner lines: the account row's lines, in drawing order.
    std::vector<int> largeurs;
    // Verticals span the row's -610 to -670. The bottom line is stored negated so its width stands
    // apart. It comes first and thin, then the two thick outer edges, then the two thin column
    // lines.
    for (const TLigneEnregistree &l : c.Lignes())
        if (l.Debut.Y == -610 && l.Fin.Y == -670)
            largeurs.push_back(l.Stylo.Largeur);
        else if (l.Debut.Y == -670 && l.Fin.Y == -670 && l.Debut.X == 150)
            largeurs.push_back(-l.Stylo.Largeur); // the row's bottom line
    EXPECT_EQ(largeurs, (std::vector<int>{-1, 5, 5, 1, 1}));
}

TEST_F(RapportsComptables, TableauSurDeuxPages)
{
    // Charge accounts 600 to 639.
    for (int i = 0; i < 40; ++i)
        Compte(true, QStringLiteral("6%1").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Compta().NbPagesCompteExploitation(Saison), 2);

    // 36 accounts fit under the header, which ends 610 below the top; the 37th starts page 2.
    TCanevasEnregistreur imprimante;
    EXPECT_EQ(Compta().ImprimerCompteExploitation(imprimante, Saison, true), 2);
    EXPECT_EQ(imprimante.NbNouvellesPages(), 1);
    const TTexteEnregistre *dernier = imprimante.Texte(QStringLiteral("635"));
    const TTexteEnregistre *premier = imprimante.Texte(QStringLiteral("636"));
    ASSERT_TRUE(dernier && premier);
    // Row 35 under the first, which is at -617: -617 - 35 × 60 = -2717.
    EXPECT_EQ(dernier->Position.Y, -2717);
    EXPECT_EQ(dernier->Page, 1);
    // Page 2 carries no table header; its first row sits 7 below the page top of -150.
    EXPECT_EQ(premier->Position.Y, -157);
    EXPECT_EQ(premier->Page, 2);
    bool hautFin = false;
    // The last matching line wins, so the top line drawn last on page 2 is the one that must be
    // thin.
    for (const TLigneEnregistree &l : imprimante.Lignes())
        if (l.Page == 2 && l.Debut == TPoint{150, -150} && l.Fin == TPoint{1950, -150})
            hautFin = l.Stylo.Largeur == 1;
    EXPECT_TRUE(hautFin) << "la ligne du haut de la page 2 est fine";

    TCanevasEnregistreur apercu;
    EXPECT_EQ(Compta().ImprimerCompteExploitation(apercu, Saison, false), 2);
    // The preview stacks page 2 2970 units lower instead of starting a new page, and marks the
    // break with a single dotted line from x 0.
    EXPECT_EQ(apercu.Texte(QStringLiteral("636"))->Position.Y, -2970 - 157);
    int pointillees = 0;
    for (const TLigneEnregistree &l : apercu.Lignes())
        if (l.Stylo.Style == TStyleStylo::Pointille) {
            ++pointillees;
            EXPECT_EQ(l.Debut, (TPoint{0, -2970}));
        }
    EXPECT_EQ(pointillees, 1);
}

TEST_F(RapportsComptables, MouvementsDeLaPeriode)
{
    ComptesDuMois();
    TCanevasEnregistreur c;
    DonnerEtatEtranger(c);
    // Mode 0 lists every account that has lines in the period.
    EXPECT_EQ(Compta().ImprimerMouvements(c, Mouvements(0), Saison, false), 1);
    VerifierEtatRemis(c);

    // A shorter header frame than the operating statement's: it ends at -250.
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{150, -150, 1950, -250}));
    EXPECT_EQ(c.Texte(QStringLiteral("Mouvements comptables"))->Position.Y, -170);
    // Account headings are bold at x 150, 120 below the previous total. Lines sit at x 200, with
    // dates at x 1350, 60 apart.
    VerifierTextes(
        c, {
               {QStringLiteral("• Mouvements du compte \"606\" entre 01/03/2024 et 31/03/2024"), 150, -357, 45, true},
               {QStringLiteral("Wax"), 200, -417, 45},
               {QStringLiteral("05/03/2024"), 1350, -417, 45},
               {QStringLiteral("Dernier jour"), 200, -477, 45},
               {QStringLiteral("TOTAL"), 200, -537, 45, true},
               {QStringLiteral("• Mouvements du compte \"706\" entre 01/03/2024 et 31/03/2024"), 150, -657, 45, true},
               {QStringLiteral("Cotisation LE GALL"), 200, -717, 45},
               {QStringLiteral("• Mouvements du compte \"708\" entre 01/03/2024 et 31/03/2024"), 150, -957, 45, true},
           });
    EXPECT_EQ(Rangee(c, -417),
              (QStringList{QStringLiteral("Wax"), QStringLiteral("05/03/2024"), QStringLiteral("12.50 €")}));
    // Movement amounts end at 1945, not 1935 as in the operating statement.
    EXPECT_EQ(FinTexte(*c.Texte(QStringLiteral("12.50 €"))), 1945);
    // 12.50 plus 20: the line at 14:00 on the end day counts, and the later 99 does not.
    EXPECT_EQ(Rangee(c, -537), (QStringList{QStringLiteral("TOTAL"), QStringLiteral("32.50 €")}));
    EXPECT_EQ(c.Texte(QStringLiteral("Hors période")), nullptr);
    EXPECT_EQ(c.Texte(QStringLiteral("Avant la période")), nullptr);
    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_FALSE(t.Texte.contains(QStringLiteral("709"))) << "un compte sans ligne ne s'imprime pas";
}

TEST_F(RapportsComptables, MouvementsParGroupeOuCompte)
{
    ComptesDuMois();
    const auto entetes = [](const TCanevasEnregistreur &c) {
        QStringList comptes;
        for (const TTexteEnregistre &t : c.Textes())
            if (t.Texte.startsWith(QStringLiteral("• Mouvements du compte")))
                comptes.append(t.Texte.section(QLatin1Char('"'), 1, 1));
        return comptes;
    };
    // Mode 1 gives the charges, mode 2 the products with lines (not 709), and mode 3 the given
    // account only. Mode 7 on the empty 709, and mode 3 without an account, draw no heading, yet
    // every call still answers one page.
    const struct {
        TEditionMouvements edition;
        QStringList comptes;
    } cas[] = {
        {Mouvements(1), {QStringLiteral("606")}},
        {Mouvements(2), {QStringLiteral("706"), QStringLiteral("708")}},
        {Mouvements(3, Compta().GetCompteProduit(1)), {QStringLiteral("708")}},
        {Mouvements(7, Compta().GetCompteProduit(2)), {}},
        {Mouvements(3, nullptr), {}},
    };
    for (const auto &k : cas) {
        TCanevasEnregistreur c;
        EXPECT_EQ(Compta().ImprimerMouvements(c, k.edition, Saison, false), 1);
        EXPECT_EQ(entetes(c), k.comptes) << k.edition.Mode;
    }

    // From the account sheet: every line, and no period in the heading.
    TCanevasEnregistreur c;
    // Without a period, every line of the account is listed in stored order. The total is 12.50 +
    // 99 + 20 = 131.50, drawn 4 rows below the heading: -357 - 4 × 60 = -597.
    Compta().ImprimerMouvements(c, Mouvements(3, Compta().GetCompteCharge(0), false), Saison, false);
    VerifierTextes(c, {{QStringLiteral("• Mouvements du compte \"606\""), 150, -357, 45, true},
                       {QStringLiteral("Hors période"), 200, -477, 45}});
    EXPECT_EQ(Rangee(c, -597), (QStringList{QStringLiteral("TOTAL"), QStringLiteral("131.50 €")}));
}

// A line without a date, which only the account sheet's report (with no period) lists, shows
// no date rather than day 0's.
TEST_F(RapportsComptables, UneLigneSansDateSansDate)
{
    TCompte *wax = Compte(true, QStringLiteral("606"), QStringLiteral("Fournitures"));
    Ecriture(wax, QStringLiteral("Wax"), 0, 12.5);
    TCanevasEnregistreur c;
    Compta().ImprimerMouvements(c, Mouvements(3, wax, false), Saison, false);
    ASSERT_NE(c.Texte(QStringLiteral("Wax")), nullptr);
    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_FALSE(t.Texte.contains(QStringLiteral("1899"))) << t.Texte.toStdString();
}

TEST_F(RapportsComptables, DepotsBancaires)
{
    ComptesDuMois();
    TCanevasEnregistreur c;
    DonnerEtatEtranger(c);
    // Mode 0 with deposit number 0042 lists the period's product lines from every account. Charge
    // lines and lines outside the period stay out.
    EXPECT_EQ(Compta().ImprimerDepotsBancaires(c, Depots(0, nullptr, QStringLiteral("0042")), Saison, false), 1);
    VerifierEtatRemis(c);

    EXPECT_EQ(c.Texte(QStringLiteral("Dépôts bancaires"))->Position.Y, -170);
    // Each deposit is a bold bulleted label at x 150, with its number, date and amount on the next
    // row at x 200. The total comes 120 below the last deposit.
    VerifierTextes(c, {
                          {QStringLiteral("Chèques de 01/03/2024 au 31/03/2024"), 150, -357, 45, true},
                          {QStringLiteral("Edition du 31/03/2024 n°0042"), 150, -417, 45, true},
                          {QStringLiteral("Intitulé du compte :"), 150, -537, 45, true},
                          {QStringLiteral("Titulaire : Les Glisseurs"), 150, -597, 45},
                          {QStringLiteral("Etablissement domiciliaire : Crédit Maritime"), 150, -657, 45},
                          {QStringLiteral("Numéro : 1234567"), 150, -717, 45},
                          {QStringLiteral("• Cotisation LE GALL"), 150, -897, 45, true},
                          {QStringLiteral("1234567"), 200, -957, 45},
                          {QStringLiteral("• Stage été"), 150, -1017, 45, true},
                          {QStringLiteral("• Don"), 150, -1137, 45, true},
                          {QStringLiteral("VIR-88"), 200, -1197, 45},
                          {QStringLiteral("• TOTAL"), 150, -1317, 45, true},
                      });
    EXPECT_EQ(Rangee(c, -957),
              (QStringList{QStringLiteral("1234567"), QStringLiteral("05/03/2024"), QStringLiteral("45.00 €")}));
    // A cash line without a cheque number still gets an empty first cell.
    EXPECT_EQ(Rangee(c, -1077), (QStringList{QString(), QStringLiteral("31/03/2024"), QStringLiteral("120.00 €")}));
    // 45 + 120 + 50.
    EXPECT_EQ(Rangee(c, -1317), (QStringList{QStringLiteral("• TOTAL"), QStringLiteral("215.00 €")}));
    EXPECT_EQ(FinTexte(c.Textes().back()), 1945);
    for (const QString &absent :
         {QStringLiteral("• Wax"), QStringLiteral("• Hors période"), QStringLiteral("• Avant la période")})
        EXPECT_EQ(c.Texte(absent), nullptr) << absent.toStdString();
    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_FALSE(t.Texte.contains(QStringLiteral("99999"))) << "ni code banque ni clé";
}

TEST_F(RapportsComptables, DepotsDUnCompteOuSansPeriode)
{
    ComptesDuMois();
    TCanevasEnregistreur unCompte;
    // Mode 1 on account 708 keeps only its one line.
    Compta().ImprimerDepotsBancaires(unCompte, Depots(1, Compta().GetCompteProduit(1)), Saison, false);
    EXPECT_EQ(Rangee(unCompte, -1077), (QStringList{QStringLiteral("• TOTAL"), QStringLiteral("50.00 €")}));
    EXPECT_NE(unCompte.Texte(QStringLiteral("Edition du 31/03/2024")), nullptr);

    // A date of 0 is no date: a period without both bounds is every line, a deposit without its
    // date has none.
    const double premier = EncoderDate(2024, 3, 1);
    const double dernier = EncoderDate(2024, 3, 31);
    // The period heading needs both bounds. The edition heading adds "du" and the date when there
    // is a date, and "n°" and the number when the number is not empty. With neither, it is empty.
    const struct {
        double Debut, Fin, Edition;
        const char *Numero, *Cheques, *Depot;
    } cas[] = {
        {0, 0, 0, "", "Chèques", ""},
        {0, 0, 0, "0042", "Chèques", "Edition n°0042"},
        {0, 0, dernier, "", "Chèques", "Edition du 31/03/2024"},
        {premier, 0, 0, "", "Chèques", ""},
        {0, dernier, dernier, "7", "Chèques", "Edition du 31/03/2024 n°7"},
        {premier, dernier, 0, "7", "Chèques de 01/03/2024 au 31/03/2024", "Edition n°7"},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(std::string(k.Cheques) + " / " + k.Depot);
        TEditionDepotsBancaires edition = Depots(0, nullptr, QString::fromUtf8(k.Numero));
        edition.DateDebut = k.Debut;
        edition.DateFin = k.Fin;
        edition.DateEdition = k.Edition;
        TCanevasEnregistreur c;
        Compta().ImprimerDepotsBancaires(c, edition, Saison, false);
        EXPECT_EQ(Rangee(c, -357), QStringList{QString::fromUtf8(k.Cheques)});
        EXPECT_EQ(Rangee(c, -417), QStringList{QString::fromUtf8(k.Depot)});
        for (const TTexteEnregistre &t : c.Textes())
            EXPECT_FALSE(t.Texte.contains(QStringLiteral("1899"))) << t.Texte.toStdString();
        // Without both bounds, the line before the period is listed too: 215 + 7 = 222.
        const bool periode = k.Debut != 0 && k.Fin != 0;
        EXPECT_EQ(c.Texte(QStringLiteral("• Avant la période")) == nullptr, periode);
        EXPECT_EQ(c.Textes().back().Texte, periode ? QStringLiteral("215.00 €") : QStringLiteral("222.00 €"));
    }
}

TEST_F(RapportsComptables, LogoEnTeteDeLaPremierePage)
{
    QTemporaryDir dossier;
    // A 96 × 48 blue bitmap and a file that is not an image; the cases below add a path that does
    // not exist.
    const QString bmp = dossier.filePath(QStringLiteral("logo.bmp"));
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(bmp));
    const QString faux = dossier.filePath(QStringLiteral("logo-faux.bmp"));
    QFile fichier(faux);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("ceci n'est pas une image");
    fichier.close();
    int largeur = 96, hauteur = 48;
    // Converts the pixel size into the logical units the frames use; the call reports whether it
    // succeeded.
    ASSERT_TRUE(LongueurPixelsVersLogique(largeur) && LongueurPixelsVersLogique(hauteur));

    ComptesDuMois();
    const struct {
        QString fichier;
        bool logo;
    } cas[] = {{QString(), false}, {dossier.filePath(QStringLiteral("absent.bmp")), false}, {faux, false}, {bmp, true}};
    // Only a readable image is drawn. An empty, missing or unreadable file leaves each report as
    // it is without a logo.
    for (const TRapportDessine &rapport : LesTroisRapports(Compta().GetCompteProduit(0), Saison))
        for (const auto &k : cas) {
            FichierLogo = k.fichier;
            TCanevasEnregistreur c;
            EXPECT_EQ(rapport.Imprimer(Compta(), c, false), 1);
            // The logo goes at the top and pushes the header frame down by its height plus 100.
            const int haut = k.logo ? -150 - hauteur - 100 : -150;
            EXPECT_EQ(c.Rectangles()[0].Rect.Top, haut) << rapport.Nom << " " << k.fichier.toStdString();
            ASSERT_EQ(c.Images().size(), k.logo ? 1u : 0u) << rapport.Nom;
            if (k.logo) {
                // Centred in the 1800-wide frame.
                const int gauche = 150 + (1800 - largeur) / 2;
                EXPECT_EQ(c.Images()[0].Destination, (TRect{gauche, -150, gauche + largeur, -150 - hauteur}));
                // The image keeps its own pixel size.
                EXPECT_EQ(c.Images()[0].Taille, QSize(96, 48));
            }
        }
}

TEST_F(RapportsComptables, NombreDePagesCommeLeDessin)
{
    ComptesDuMois();
    // Adds 120 one-unit lines spread over days 1 to 28, and 45 more charge accounts 610 to 654, so
    // every report runs past one page.
    TCompte *beaucoup = Compte(false, QStringLiteral("750"));
    for (int i = 0; i < 120; ++i)
        Ecriture(beaucoup, QStringLiteral("Ligne %1").arg(i), EncoderDate(2024, 3, 1 + i % 28), 1);
    for (int i = 0; i < 45; ++i)
        Compte(true, QStringLiteral("6%1").arg(i + 10));
    for (const TRapportDessine &rapport : LesTroisRapports(beaucoup, Saison)) {
        TCanevasEnregistreur imprimante;
        TCanevasEnregistreur apercu;
        // NbPages must match what both the printer and the preview paths draw, and printed text
        // never goes below -2820.
        const int pages = rapport.NbPages(Compta());
        EXPECT_GE(pages, 2) << rapport.Nom;
        EXPECT_EQ(rapport.Imprimer(Compta(), imprimante, true), pages) << rapport.Nom;
        EXPECT_EQ(imprimante.NbNouvellesPages(), pages - 1) << rapport.Nom;
        EXPECT_EQ(rapport.Imprimer(Compta(), apercu, false), pages) << rapport.Nom;
        for (const TTexteEnregistre &t : imprimante.Textes())
            EXPECT_GE(t.Position.Y, -2820) << rapport.Nom << " " << t.Texte.toStdString();
    }
}

TEST_F(RapportsComptables, ImprimesEnPdf)
{
    ComptesDuMois();
    // With 41 charge accounts, the charges fill page 1 and the products fall to page 2.
    for (int i = 0; i < 40; ++i)
        Compte(true, QStringLiteral("6%1").arg(i + 10));

    TImpressionPdf exploitation;
    // TImpressionPdf runs the drawing on its canvas; TextePage then reads a page's text, numbered
    // from 1.
    exploitation.Imprimer([&](TCanevas &c) { Compta().ImprimerCompteExploitation(c, Saison, true); });
    EXPECT_EQ(exploitation.NbPages(), 2);
    EXPECT_TRUE(exploitation.TextePage(1).contains(QStringLiteral("Compte d'exploitation de l'exercice Saison 2024")));
    // The 606 account's total: the operating statement counts every line, 12.50 + 99 + 20.
    EXPECT_TRUE(exploitation.TextePage(1).contains(QStringLiteral("131.50 €")));
    EXPECT_TRUE(exploitation.TextePage(2).contains(QStringLiteral("TOTAL CHARGES")));
    // Products of 45 + 120 + 7 + 50 = 222 exceed the charges.
    EXPECT_TRUE(exploitation.TextePage(2).contains(QStringLiteral("EXCEDENT DE CLOTURE")));

    TImpressionPdf mouvements;
    mouvements.Imprimer([&](TCanevas &c) { Compta().ImprimerMouvements(c, Mouvements(0), Saison, true); });
    EXPECT_EQ(mouvements.NbPages(), 1);
    EXPECT_TRUE(mouvements.TextePage(1).contains(QStringLiteral("Mouvements comptables")));
    EXPECT_TRUE(mouvements.TextePage(1).contains(QStringLiteral("Cotisation LE GALL")));

    // Francs, so the amounts below end in F.
    Saison.Euro = false;
    TImpressionPdf depots;
    depots.Imprimer([&](TCanevas &c) {
        Compta().ImprimerDepotsBancaires(c, Depots(0, nullptr, QStringLiteral("0042")), Saison, true);
    });
    EXPECT_EQ(depots.NbPages(), 1);
    const QString texte = depots.TextePage(1);
    for (const char16_t *attendu :
         {u"Dépôts bancaires", u"Edition du 31/03/2024 n°0042", u"• Stage été", u"120.00 F", u"215.00 F"})
        EXPECT_TRUE(texte.contains(QString::fromUtf16(attendu))) << QString::fromUtf16(attendu).toStdString();
}
