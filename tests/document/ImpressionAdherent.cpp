/*
 * Prints member sheets and the member query list on a recording canvas and checks each recorded
 * text, line and rectangle, with y falling more negative down the page. Complet fills every field
 * so all sheet rows appear, and Requete builds the list that ImprimerRequete and NbPagesRequete
 * take, criteria first. Sheet tests cover the header with and without a club name, empty fields
 * and a zero postcode; query tests cover the empty list, page breaks after 47 rows then every 53,
 * a wrapped member moved whole to the next page, and PDF output.
 */
#include "common/Club.h"
#include "common/Dessin.h"
#include "document/Adherents.h"
#include "document/Correspondants.h"
#include "support/CanevasAttendu.h"
#include "support/ImpressionPdf.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Sets every field, all three licence flags and amounts with cents, so each sheet row prints and
// the two-decimal format shows (45.5 gives 45.50); classement and complément are set too, yet the
// first test's text count shows they are not printed.
std::unique_ptr<TAdherent> Complet(TAdherents &adherents)
{
    auto a = std::make_unique<TAdherent>(&adherents);
    a->SetNom(QStringLiteral("LE GALL"));
    a->SetPrenom(QStringLiteral("Maëlys"));
    a->SetSexe(QStringLiteral("F"));
    a->SetDateNaissance(EncoderDate(2008, 7, 14));
    a->SetLieuNaissance(QStringLiteral("Quimper"));
    a->SetAdresse(QStringLiteral("Résidence des Dunes\r\n12 rue du Port\r\nBâtiment B"));
    a->SetCodePostal(29760);
    a->SetVille(QStringLiteral("Penmarch"));
    a->SetTel1(QStringLiteral("02 98 00 00 01"));
    a->SetTel2(QStringLiteral("06 00 00 00 02"));
    a->SetNumeroLicence(QStringLiteral("FFS-4521"));
    a->SetDateDelivrance(EncoderDate(2024, 9, 2));
    a->SetCertificatMedical(true);
    a->SetLicenceCompet(true);
    a->SetLicenceDirigeant(true);
    a->SetMontantLicence(45.5);
    a->SetCautionCombinaison(150);
    a->SetLocationCombinaison(30.25);
    a->SetForfaitLecon(120);
    a->SetClassement(7);
    a->SetComplement(QStringLiteral("complément"));
    return a;
}

// The member lines of a query list: the criteria, then `nb` one-line members.
QStringList Requete(int nb)
{
    QStringList lignes{QStringLiteral("Tous les adhérents")};
    for (int i = 1; i <= nb; ++i)
        lignes.append(QStringLiteral("ADHERENT%1 Prénom").arg(i));
    return lignes;
}

} // namespace

TEST(FicheAdherent, TextesAleurPlaceAvecEntete)
{
    // While this object lives the sheet header reads "Les Glisseurs - Fiche adhérent"; without it
    // the header is the title alone, as a later test shows.
    TNomClub club(QStringLiteral("Les Glisseurs"));
    TAdherents adherents;
    const auto a = Complet(adherents);
    TCanevasEnregistreur c;
    // The second argument asks for the header; the tests passing false find no text above y -200.
    a->ImprimerFiche(c, true);

    // Labels sit at x 300 and values at 610 (620 for licences, 730 for the club section),
    // second-column labels at 1100 with values 310 further right; rows step 80, and each section
    // title sits 160 below the row before it, e.g. F.F.S. at -1080 after the telephones at -920.
    VerifierTextes(c, {
                          {QStringLiteral("Les Glisseurs - Fiche adhérent"), 200, -50, 40},
                          {QStringLiteral("Etat civil"), 200, -200, 50, true},
                          {QStringLiteral("Nom :"), 300, -280, 50},
                          {QStringLiteral("LE GALL"), 610, -280, 50},
                          {QStringLiteral("Prénom :"), 300, -360, 50},
                          {QStringLiteral("Maëlys"), 610, -360, 50},
                          {QStringLiteral("Sexe :"), 300, -440, 50},
                          {QStringLiteral("F"), 610, -440, 50},
                          {QStringLiteral("Date naissance :"), 300, -520, 50},
                          {QStringLiteral("14/07/2008"), 610, -520, 50},
                          {QStringLiteral("Lieu naissance :"), 1100, -520, 50},
                          {QStringLiteral("Quimper"), 1410, -520, 50},
                          {QStringLiteral("Adresse :"), 300, -600, 50},
                          {QStringLiteral("Résidence des Dunes"), 610, -600, 50},
                          {QStringLiteral("12 rue du Port"), 610, -680, 50},
                          {QStringLiteral("Bâtiment B"), 610, -760, 50},
                          {QStringLiteral("Code postal :"), 300, -840, 50},
                          {QStringLiteral("29760"), 610, -840, 50},
                          {QStringLiteral("Ville :"), 1100, -840, 50},
                          {QStringLiteral("Penmarch"), 1410, -840, 50},
                          {QStringLiteral("Tél. 1 :"), 300, -920, 50},
                          {QStringLiteral("02 98 00 00 01"), 610, -920, 50},
                          {QStringLiteral("Tél. 2 :"), 1100, -920, 50},
                          {QStringLiteral("06 00 00 00 02"), 1410, -920, 50},
                          {QStringLiteral("F.F.S."), 200, -1080, 50, true},
                          {QStringLiteral("Numéro licence :"), 300, -1160, 50},
                          {QStringLiteral("FFS-4521"), 620, -1160, 50},
                          {QStringLiteral("Date délivrance :"), 1100, -1160, 50},
                          {QStringLiteral("02/09/2024"), 1420, -1160, 50},
                          {QStringLiteral("Certificat médical fourni    Licence compétition    Licence dirigeant"), 300,
                           -1240, 50},
                          {QStringLiteral("Montant licence :"), 300, -1320, 50},
                          {QStringLiteral("45.50"), 620, -1320, 50},
                          {QStringLiteral("Club"), 200, -1480, 50, true},
                          {QStringLiteral("Caution combinaison :"), 300, -1560, 50},
                          {QStringLiteral("150.00"), 730, -1560, 50},
                          {QStringLiteral("Location combinaison :"), 300, -1640, 50},
                          {QStringLiteral("30.25"), 730, -1640, 50},
                          {QStringLiteral("Forfait leçon :"), 300, -1720, 50},
                          {QStringLiteral("120.00"), 730, -1720, 50},
                      });
    // 39 is exactly the number of texts listed above, so anything printed beyond them fails here.
    EXPECT_EQ(c.Textes().size(), 39u) << "ni classement, ni complément, ni notes";

    ASSERT_EQ(c.Lignes().size(), 3u);
    // One rule per section at x 250, from its first row to 40 below its last: Etat civil runs -280
    // to -920, so its rule ends at -960.
    const TPoint regles[][2] = {{{250, -280}, {250, -960}}, {{250, -1160}, {250, -1360}}, {{250, -1560}, {250, -1760}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c.Lignes()[i].Debut, regles[i][0]);
        EXPECT_EQ(c.Lignes()[i].Fin, regles[i][1]);
        EXPECT_EQ(c.Lignes()[i].Stylo.Largeur, 5);
    }
}

TEST(FicheAdherent, SansEnteteNiLicencesAdresseVide)
{
    TNomClub club(QStringLiteral("Les Glisseurs"));
    TAdherents adherents;
    TAdherent a(&adherents);
    a.SetNom(QStringLiteral("MARTIN"));
    TCanevasEnregistreur c;
    // A state of the test's own is put on the canvas before printing and checked afterwards, so
    // the sheet must leave the canvas state as it found it.
    DonnerEtatEtranger(c);
    // No licence flag is set, so the flags row is left out: Montant licence lands one row below
    // Numéro licence (-1000 to -1080), not two as on the full sheet, and the unset amount still
    // prints as 0.00.
    a.ImprimerFiche(c, false);
    VerifierEtatRemis(c);

    for (const TTexteEnregistre &t : c.Textes())
        EXPECT_LE(t.Position.Y, -200) << t.Texte.toStdString();
    // An empty address keeps its row: the postcode comes one row lower and overprints nothing.
    VerifierTextes(c, {
                          {QStringLiteral("Adresse :"), 300, -600, 50},
                          {QStringLiteral("Code postal :"), 300, -680, 50},
                          {QStringLiteral("Tél. 1 :"), 300, -760, 50},
                          {QStringLiteral("F.F.S."), 200, -920, 50, true},
                          {QStringLiteral("Numéro licence :"), 300, -1000, 50},
                          {QStringLiteral("Montant licence :"), 300, -1080, 50},
                          {QStringLiteral("0.00"), 620, -1080, 50},
                          {QStringLiteral("Club"), 200, -1240, 50, true},
                          {QStringLiteral("Forfait leçon :"), 300, -1480, 50},
                      });
    // A member without birth or licence date shows no date.
    EXPECT_EQ(c.Texte(QStringLiteral("30/12/1899")), nullptr);
}

// Without a club name, a sheet's header is its title alone: the separator goes with the name.
TEST(FicheAdherent, SansNomDeClubLEnTeteEstLeTitreSeul)
{
    TAdherents adherents;
    const auto a = Complet(adherents);
    TCorrespondants correspondants(nullptr);
    TCorrespondant correspondant(&correspondants);
    struct TCas {
        const char *Nom;
        std::function<void(TCanevas &)> Imprimer;
        QString EnTete;
    };
    // Each case pairs a print call with the header it must produce; no TNomClub exists in this
    // test, so the title alone takes the spot (200, -50) where the club header goes.
    const TCas cas[] = {
        {"fiche adhérent", [&](TCanevas &c) { a->ImprimerFiche(c, true); }, QStringLiteral("Fiche adhérent")},
        {"fiche correspondant", [&](TCanevas &c) { correspondant.Imprimer(c, true); },
         QStringLiteral("Fiche correspondant")},
    };
    for (const TCas &k : cas) {
        SCOPED_TRACE(k.Nom);
        TCanevasEnregistreur c;
        k.Imprimer(c);
        ASSERT_FALSE(c.Textes().empty());
        EXPECT_EQ(c.Textes()[0].Texte, k.EnTete);
        EXPECT_EQ(c.Textes()[0].Position, (TPoint{200, -50}));
    }
}

// A postcode of 0 is no postcode: the member and contact sheets print nothing after its label,
// as the mail merge writes nothing; any other is printed without its leading zeros.
TEST(FicheAdherent, CodePostalZeroNImprimeRien)
{
    TAdherents adherents;
    TAdherent adherent(&adherents);
    TCorrespondants correspondants(nullptr);
    TCorrespondant correspondant(&correspondants);
    struct TCas {
        const char *Nom;
        std::function<void(int)> SetCodePostal;
        std::function<void(TCanevas &)> Imprimer;
    };
    const TCas fiches[] = {
        {"fiche adhérent", [&](int code) { adherent.SetCodePostal(code); },
         [&](TCanevas &c) { adherent.ImprimerFiche(c, true); }},
        {"fiche correspondant", [&](int code) { correspondant.SetCodePostal(code); },
         [&](TCanevas &c) { correspondant.Imprimer(c, true); }},
    };
    for (const TCas &fiche : fiches) {
        for (const auto &[code, attendu] : {std::pair{0, QString()}, std::pair{6000, QStringLiteral("6000")}}) {
            SCOPED_TRACE(std::string(fiche.Nom) + " " + std::to_string(code));
            fiche.SetCodePostal(code);
            TCanevasEnregistreur c;
            fiche.Imprimer(c);
            const TTexteEnregistre *libelle = c.Texte(QStringLiteral("Code postal :"));
            ASSERT_NE(libelle, nullptr);
            QStringList valeurs;
            // Every text at x 610 on the label's row is gathered, so a duplicate or stray value
            // there fails the comparison as well as a wrong one.
            for (const TTexteEnregistre &t : c.Textes())
                if (t.Position == TPoint{610, libelle->Position.Y})
                    valeurs.append(t.Texte);
            // For 0 the expected list holds one empty string: exactly one text sits at the value
            // spot and it is empty.
            EXPECT_EQ(valeurs, QStringList{attendu});
        }
    }
}

TEST(FicheAdherent, UneSeuleLicence)
{
    TAdherents adherents;
    TAdherent a(&adherents);
    a.SetLicenceCompet(true);
    TCanevasEnregistreur c;
    a.ImprimerFiche(c, false);
    // The match is exact: alone, the competition label still carries the four spaces that separate
    // it from the next flag on the full sheet.
    EXPECT_NE(c.Texte(QStringLiteral("Licence compétition    ")), nullptr);
}

TEST(RequeteAdherents, AucunAdherent)
{
    TAdherents adherents;
    QStringList lignes{QStringLiteral("Adhérents de la catégorie Minime")};
    TCanevasEnregistreur c;
    DonnerEtatEtranger(c);
    // ImprimerRequete returns the page count, 1 even for no members, and appends the "no member"
    // line to the caller's list, as the next check shows.
    EXPECT_EQ(adherents.ImprimerRequete(c, lignes, false), 1);
    VerifierEtatRemis(c);

    EXPECT_EQ(lignes, (QStringList{QStringLiteral("Adhérents de la catégorie Minime"),
                                   QStringLiteral("Aucun adhérent ne correspond à la requête...")}));
    ASSERT_EQ(c.Rectangles().size(), 1u);
    // The frame spans y -150 to -350, so each half is 100 high: a 60-high title centred in the
    // upper one starts at -150 - 20 = -170, and the criteria start the same 20 into the lower
    // half, at -270.
    EXPECT_EQ(c.Rectangles()[0].Rect, (TRect{150, -150, 1950, -350}));
    EXPECT_EQ(c.Rectangles()[0].Stylo.Largeur, 5);
    ASSERT_EQ(c.Textes().size(), 3u);
    const TTexteEnregistre &titre = c.Textes()[0];
    const TTexteEnregistre &criteres = c.Textes()[1];
    EXPECT_EQ(titre.Texte, QStringLiteral("Requête sur les adhérents"));
    EXPECT_EQ(titre.Position.Y, -170); // centred in the upper half, 60 high
    EXPECT_EQ(titre.Police.Hauteur, 60);
    EXPECT_NEAR(titre.Position.X - 150, 1950 - FinTexte(titre), 1);
    EXPECT_EQ(criteres.Texte, lignes[0]);
    EXPECT_EQ(criteres.Position.Y, -270);
    EXPECT_NEAR(criteres.Position.X - 150, 1950 - FinTexte(criteres), 1);
    // The list keeps the style that the canvas had.
    VerifierTextes(c, {{QStringLiteral("Aucun adhérent ne correspond à la requête..."), 150, -450, 50, true}});
}

TEST(RequeteAdherents, QuaranteSeptLignesParPremierePage)
{
    // Rows are 50 high from -450 on page 1 and from -150 after it; 47 rows from -450 and 53 from
    // -150 both end at -2800, so 48 and 101 members each need one page more.
    const struct {
        int nb;
        int pages;
    } cas[] = {{1, 1}, {47, 1}, {48, 2}, {47 + 53, 2}, {47 + 54, 3}};
    TAdherents adherents;
    for (const auto &k : cas) {
        QStringList lignes = Requete(k.nb);
        // NbPagesRequete counts pages without drawing and must agree with what printing returns.
        EXPECT_EQ(adherents.NbPagesRequete(lignes), k.pages) << k.nb;

        TCanevasEnregistreur imprimante;
        // With true each page after the first is started on the printer; with false the preview
        // draws one tall sheet and marks each page end with a line instead.
        EXPECT_EQ(adherents.ImprimerRequete(imprimante, lignes, true), k.pages) << k.nb;
        EXPECT_EQ(imprimante.NbNouvellesPages(), k.pages - 1) << k.nb;
        TCanevasEnregistreur apercu;
        EXPECT_EQ(adherents.ImprimerRequete(apercu, lignes, false), k.pages) << k.nb;
        EXPECT_EQ(apercu.Lignes().size(), std::size_t(k.pages - 1)) << k.nb;
    }

    QStringList lignes = Requete(48);
    TCanevasEnregistreur imprimante;
    adherents.ImprimerRequete(imprimante, lignes, true);
    VerifierTextes(imprimante, {{QStringLiteral("ADHERENT47 Prénom"), 150, -450 - 46 * 50, 50, false, 1},
                                {QStringLiteral("ADHERENT48 Prénom"), 150, -150, 50, false, 2}});
    TCanevasEnregistreur apercu;
    adherents.ImprimerRequete(apercu, lignes, false);
    // In the preview page 2 is drawn 2970 below page 1, so its first row at -150 lands at -3120,
    // below a dotted line of width 2 at -2970.
    VerifierTextes(apercu, {{QStringLiteral("ADHERENT48 Prénom"), 150, -2970 - 150, 50}});
    EXPECT_EQ(apercu.Lignes()[0].Debut, (TPoint{0, -2970}));
    EXPECT_EQ(apercu.Lignes()[0].Stylo, (TStylo{2, TStyleStylo::Pointille}));
}

TEST(RequeteAdherents, LigneLongueJamaisCoupeeEntreDeuxPages)
{
    TAdherents adherents;
    QString longue = QStringLiteral("LONGUE Ligne");
    for (int i = 0; i < 40; ++i)
        longue += QStringLiteral(" - Ville : Douarnenez");
    TCanevasEnregistreur mesure;
    mesure.SetModeMapping(MM_LOMETRIC);
    mesure.SetHauteurPolice(50);
    TRect r{150, 0, 1950, -60};
    // Measures the wrapped height of the long member with the list's 50-high font and 1800-wide
    // column in MM_LOMETRIC; at least 200 means four rows or more.
    const int hauteurLongue = DessinerTexteMultiLigne(mesure, longue, r, DT_CALCRECT);
    ASSERT_GE(hauteurLongue, 200);

    // 44 lines end 2650 below the top: the wrapped member would cross the limit.
    QStringList lignes = Requete(44);
    // Ending at -2850 or lower, the long member would pass -2800, where the 47th row of a first
    // page ends, so it starts page 2 whole.
    lignes.append(longue);
    lignes.append(QStringLiteral("DERNIER Adhérent"));
    TCanevasEnregistreur c;
    EXPECT_EQ(adherents.ImprimerRequete(c, lignes, true), 2);
    EXPECT_EQ(adherents.NbPagesRequete(lignes), 2);
    int lignesLongues = 0;
    for (const TTexteEnregistre &t : c.Textes())
        if (t.Texte.contains(QStringLiteral("Douarnenez"))) {
            EXPECT_EQ(t.Page, 2);
            // Each wrapped line is 50 under the one before, from -150 at the top of page 2.
            EXPECT_EQ(t.Position.Y, -150 - 50 * lignesLongues++);
        }
    EXPECT_EQ(lignesLongues * 50, hauteurLongue);
    VerifierTextes(c, {{QStringLiteral("DERNIER Adhérent"), 150, -150 - hauteurLongue, 50, false, 2}});
}

TEST(ImpressionPdfAdherents, FicheEtRequete)
{
    TNomClub club(QStringLiteral("Les Glisseurs"));
    TAdherents adherents;
    const auto a = Complet(adherents);
    TImpressionPdf fiche;
    // The sheet goes through TImpressionPdf, whose page text is read back and must fit on one
    // page.
    fiche.Imprimer([&](TCanevas &c) { a->ImprimerFiche(c, true); });
    EXPECT_EQ(fiche.NbPages(), 1);
    const QString texte = fiche.TextePage(1);
    for (const char16_t *attendu : {u"Les Glisseurs - Fiche adhérent", u"Etat civil", u"LE GALL", u"Maëlys",
                                    u"Bâtiment B", u"Licence dirigeant", u"Forfait leçon :", u"120.00"})
        EXPECT_TRUE(texte.contains(QString::fromUtf16(attendu))) << QString::fromUtf16(attendu).toStdString();

    QStringList lignes = Requete(48);
    TImpressionPdf requete;
    // With 48 members the PDF splits as the recorded canvas does: 47 on page 1, the 48th alone on
    // page 2.
    requete.Imprimer([&](TCanevas &c) { adherents.ImprimerRequete(c, lignes, true); });
    EXPECT_EQ(requete.NbPages(), 2);
    EXPECT_TRUE(requete.TextePage(1).contains(QStringLiteral("Requête sur les adhérents")));
    EXPECT_TRUE(requete.TextePage(1).contains(QStringLiteral("ADHERENT47 Prénom")));
    EXPECT_FALSE(requete.TextePage(1).contains(QStringLiteral("ADHERENT48 Prénom")));
    EXPECT_TRUE(requete.TextePage(2).contains(QStringLiteral("ADHERENT48 Prénom")));
}
