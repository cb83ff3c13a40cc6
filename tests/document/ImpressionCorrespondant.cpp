/*
 * Prints contact sheets on a recording canvas and through PDF, checking where each text and the
 * single rule land. Remplir sets every field, notes included, and RangeesApresAdresse gives the
 * expected rows that follow the address, so the layout can be checked for addresses of one, three
 * and zero lines by moving one reference row.
 */
#include "common/Club.h"
#include "document/Correspondants.h"
#include "support/CanevasAttendu.h"
#include "support/ImpressionPdf.h"

#include <gtest/gtest.h>

namespace {

// The informations complémentaires set here are expected nowhere on the sheet; the tests check
// they are absent.
void Remplir(TCorrespondant &c, const QString &adresse)
{
    c.SetNom(QStringLiteral("Surf Shop Atlantique"));
    c.SetAdresse(adresse);
    c.SetCodePostal(29200);
    c.SetVille(QStringLiteral("Brest"));
    c.SetTel1(QStringLiteral("02 98 11 11 11"));
    c.SetTel2(QStringLiteral("06 22 22 22 22"));
    c.SetFax(QStringLiteral("02 98 33 33 33"));
    c.SetEMail(QStringLiteral("contact@surfshop.example"));
    c.SetSiteWeb(QStringLiteral("www.surfshop.example"));
    c.SetSpecialite(QStringLiteral("Matériel"));
    c.SetInformationsComplementaires(QStringLiteral("notes privées"));
}

// The rows after the address, for an address that ends on row `dernier` (y).
std::vector<TTexteAttendu> RangeesApresAdresse(int dernier)
{
    // Rows step 80 below the address's last row, in the same label and value columns as the member
    // sheet: 300/610 and 1100/1410.
    return {
        {QStringLiteral("Code postal :"), 300, dernier - 80, 50},
        {QStringLiteral("29200"), 610, dernier - 80, 50},
        {QStringLiteral("Ville :"), 1100, dernier - 80, 50},
        {QStringLiteral("Brest"), 1410, dernier - 80, 50},
        {QStringLiteral("Tél. 1 :"), 300, dernier - 160, 50},
        {QStringLiteral("02 98 11 11 11"), 610, dernier - 160, 50},
        {QStringLiteral("Tél. 2 :"), 1100, dernier - 160, 50},
        {QStringLiteral("06 22 22 22 22"), 1410, dernier - 160, 50},
        {QStringLiteral("Fax :"), 300, dernier - 240, 50},
        {QStringLiteral("02 98 33 33 33"), 610, dernier - 240, 50},
        {QStringLiteral("Spécialité :"), 300, dernier - 320, 50},
        {QStringLiteral("Matériel"), 610, dernier - 320, 50},
        {QStringLiteral("E-Mail :"), 300, dernier - 400, 50},
        {QStringLiteral("contact@surfshop.example"), 610, dernier - 400, 50},
        {QStringLiteral("Site Web :"), 300, dernier - 480, 50},
        {QStringLiteral("www.surfshop.example"), 610, dernier - 480, 50},
    };
}

} // namespace

TEST(FicheCorrespondant, TextesAleurPlaceSelonLAdresse)
{
    // With this club name the header reads "Les Glisseurs - Fiche correspondant".
    const TNomClub club(QStringLiteral("Les Glisseurs"));
    TCorrespondants liste(nullptr);
    const struct {
        QString adresse;
        int lignes; // rows the address takes
    } cas[] = {
        {QStringLiteral("Port du Moulin Blanc"), 1},
        {QStringLiteral("Port du Moulin Blanc\r\nQuai Est\r\nBP 12"), 3},
        {QString(), 1},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.adresse.toStdString());
        TCorrespondant c(&liste);
        Remplir(c, k.adresse);
        TCanevasEnregistreur canevas;
        DonnerEtatEtranger(canevas);
        c.Imprimer(canevas, true);
        VerifierEtatRemis(canevas);

        // The address starts at -360 and each extra line adds 80: three lines end at -520, while
        // one line or an empty address ends at -360.
        const int dernier = -360 - 80 * (k.lignes - 1);
        std::vector<TTexteAttendu> attendus = {
            {QStringLiteral("Les Glisseurs - Fiche correspondant"), 200, -50, 40},
            {QStringLiteral("Général"), 200, -200, 50, true},
            {QStringLiteral("Nom :"), 300, -280, 50},
            {QStringLiteral("Surf Shop Atlantique"), 610, -280, 50},
            {QStringLiteral("Adresse :"), 300, -360, 50},
        };
        for (const TTexteAttendu &a : RangeesApresAdresse(dernier))
            attendus.push_back(a);
        VerifierTextes(canevas, attendus);
        EXPECT_EQ(canevas.Texte(QStringLiteral("notes privées")), nullptr);
        ASSERT_EQ(canevas.Lignes().size(), 1u);
        EXPECT_EQ(canevas.Lignes()[0].Debut, (TPoint{250, -280}));
        // The rule ends 40 below the Site Web row; for a one-line address that is -360 - 480 - 40
        // = -880.
        EXPECT_EQ(canevas.Lignes()[0].Fin, (TPoint{250, dernier - 480 - 40}));
        EXPECT_EQ(canevas.Lignes()[0].Stylo.Largeur, 5);
    }
}

TEST(FicheCorrespondant, LignesDeLAdresseEtApercuSansEntete)
{
    const TNomClub club(QStringLiteral("Les Glisseurs"));
    TCorrespondants liste(nullptr);
    TCorrespondant c(&liste);
    Remplir(c, QStringLiteral("Port du Moulin Blanc\r\nQuai Est\r\nBP 12"));
    // With postcode 0 and no header, this checks that the three address lines step 80 down from
    // -360 and that Code postal follows BP 12 one row lower, at -600.
    c.SetCodePostal(0);
    TCanevasEnregistreur apercu;
    c.Imprimer(apercu, false);
    VerifierTextes(apercu, {{QStringLiteral("Port du Moulin Blanc"), 610, -360, 50},
                            {QStringLiteral("Quai Est"), 610, -440, 50},
                            {QStringLiteral("BP 12"), 610, -520, 50},
                            {QStringLiteral("Code postal :"), 300, -600, 50}});
    // Without the header nothing prints above the section title's row at -200.
    for (const TTexteEnregistre &t : apercu.Textes())
        EXPECT_LE(t.Position.Y, -200) << t.Texte.toStdString();
}

TEST(FicheCorrespondant, ImprimeeEnPdf)
{
    const TNomClub club(QStringLiteral("Les Glisseurs"));
    TCorrespondants liste(nullptr);
    TCorrespondant c(&liste);
    Remplir(c, QStringLiteral("Port du Moulin Blanc\r\nQuai Est"));
    TImpressionPdf pdf;
    // The PDF must hold one page whose text contains the header and a sample of fields, including
    // the second address line.
    pdf.Imprimer([&](TCanevas &canevas) { c.Imprimer(canevas, true); });
    EXPECT_EQ(pdf.NbPages(), 1);
    const QString texte = pdf.TextePage(1);
    for (const char16_t *attendu : {u"Les Glisseurs - Fiche correspondant", u"Général", u"Surf Shop Atlantique",
                                    u"Quai Est", u"Spécialité :", u"contact@surfshop.example"})
        EXPECT_TRUE(texte.contains(QString::fromUtf16(attendu))) << QString::fromUtf16(attendu).toStdString();
}
