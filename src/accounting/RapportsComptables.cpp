// The accounting reports: income statement, movements and bank deposits, each drawn by one
// render that serves the preview, the printer and the page count.

#include "accounting/RapportsComptables.h"

#include "accounting/Comptabilite.h"
#include "common/Dessin.h"
#include "platform/Horloge.h"
#include "preferences/Preferences.h"

#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <vector>

namespace {

// Sizes are in tenths of a millimetre, the unit of MM_LOMETRIC: a column of 1800 is 18 cm and a
// row of 60 is 6 mm. Epais and Mince are pen widths, for a table's outer frame and its inner
// lines.
constexpr int LargeurColonne = 1800;
constexpr int HauteurRangee = 60;
constexpr int Epais = 5;
constexpr int Mince = 1;

// Gives the part of a row between the offsets `de` and `a`, measured from its left edge, over the
// row's full height: a row whose Left is 100, with de 350 and a 1450, gives x from 450 to 1550.
TRect Colonne(const TRect &rangee, int de, int a)
{
    return {rangee.Left + de, rangee.Top, rangee.Left + a, rangee.Bottom};
}

// The last instant of a day, so that a line dated at any time of the period's last day is in
// it (the automatic postings carry the time they were made). No date stays no date.
double FinDeJournee(double date)
{
    constexpr double MsParJour = 86400000.0;
    // Adds one day less one millisecond to the day's start, so 45000.4 becomes 45000 +
    // 86399999/86400000, just before 45001. Dates of 0 or below come back unchanged, so the
    // every-line rule of EcrituresEntre still applies to them.
    return date > 0 ? std::floor(date) + (MsParJour - 1) / MsParJour : date;
}

// One report being drawn: the canvas in 0.1 mm and Tahoma, the flow of its rows down the
// pages, and the pieces that the three reports share. The canvas gets its settings back at
// the end.
class TRapport {
public:
    // Members are built in the order they are declared, so FSauvegarde records the canvas settings
    // before the body changes the mapping mode and font; its destruction with the report puts
    // those settings back.
    TRapport(TCanevas &canevas, const TSaisonImprimee &saison, bool impression)
        : FCanevas(canevas), FSaison(saison), FSauvegarde(canevas), FPage(canevas, impression)
    {
        // In MM_LOMETRIC y grows upward, which is why every box here runs from its Top down to Top
        // minus its height.
        FCanevas.SetModeMapping(MM_LOMETRIC);
        FCanevas.SetNomPolice(QStringLiteral("Tahoma"));
    }

    // Returns the page the flow has reached, which after a whole render is the report's page
    // count; each NbPages method returns it from a counting run.
    int Pages() const { return FPage.Page; }
    void Descendre(int distance) { FPage.Descendre(distance); }

    // The club's logo, centred in the column at its screen size; nothing when the preferences
    // name no file or a file that is no picture.
    void DessinerLogo()
    {
        if (FichierLogo.isEmpty() || !QFileInfo(FichierLogo).isFile())
            return;
        const QImage logo(FichierLogo);
        int largeur = logo.width();
        int hauteur = logo.height();
        // LongueurPixelsVersLogique turns the pixel size into canvas units in place; when either
        // conversion fails, the logo is skipped as if there were no logo.
        if (logo.isNull() || !LongueurPixelsVersLogique(largeur) || !LongueurPixelsVersLogique(hauteur))
            return;
        const TPoint p = FPage.Point;
        // Centring works like this: a logo 600 units wide starts (1800 - 600) / 2 = 600 in from
        // the point.
        const int gauche = p.X + (LargeurColonne - largeur) / 2;
        FCanevas.DessinerImage({gauche, p.Y, gauche + largeur, p.Y - hauteur}, logo);
        // Moves the point past the logo plus a 1 cm gap, so the title box comes below it.
        Descendre(hauteur + 100);
    }

    // The framed box of a report's title, placed and drawn; the font is left at the titles' size.
    TRect CadreTitre(int hauteur)
    {
        FCanevas.SetLargeurStylo(Epais);
        FCanevas.SetHauteurPolice(60);
        // Placer may move the block to a new page before it is drawn. The point is not moved here,
        // so callers step down past the box themselves.
        TRect cadre = FPage.Bloc(LargeurColonne, hauteur);
        FPage.Placer(cadre);
        FCanevas.Rectangle(cadre);
        return cadre;
    }

    // The next row at the point, through the page-break rule.
    TRect Rangee(int largeur = LargeurColonne, bool *nouvellePage = nullptr)
    {
        // Only places the row; the point stays where it is. Every caller draws into the row and
        // then calls Descendre(HauteurRangee), or the next row lands on top of this one.
        // `nouvellePage` reports whether Placer started a page for this row.
        TRect rangee = FPage.Bloc(largeur, HauteurRangee);
        const bool nouvelle = FPage.Placer(rangee);
        if (nouvellePage)
            *nouvellePage = nouvelle;
        return rangee;
    }

    // A row holding one text over its whole width.
    void RangeeTexte(const QString &texte)
    {
        Texte(texte, Rangee(), 0, LargeurColonne);
        Descendre(HauteurRangee);
    }

    void Texte(const QString &texte, const TRect &rangee, int de, int a, int options = DT_LEFT)
    {
        DessinerTexte(FCanevas, texte, Colonne(rangee, de, a), options);
    }

    void Montant(double montant, const TRect &rangee, int de, int a)
    {
        // Writes the amount's text, a space, then the euro sign or F when the season is not in
        // euros, set flush right in the column.
        const QString texte = TComptabilite::TexteMontantLarge(ReelVersTexte(montant), FSaison.Euro);
        DessinerTexteLarge(FCanevas, texte, int(texte.size()), Colonne(rangee, de, a), DT_RIGHT);
    }

    void Trait(int largeur, int x1, int y1, int x2, int y2)
    {
        FCanevas.SetLargeurStylo(largeur);
        FCanevas.Ligne(x1, y1, x2, y2);
    }

    // One row of an income statement table. Its outer frame is thick, its inner lines thin;
    // a row that starts a new page closes the table's top there with a thin line.
    enum class TBordure { Entete, Compte, Total };
    void TracerBordures(const TRect &r, TBordure bordure, bool nouvellePage)
    {
        // A header row draws the table's thick top. Other rows normally share the line drawn as
        // the previous row's bottom, so they draw a top of their own only when they open a page.
        if (bordure == TBordure::Entete)
            Trait(Epais, r.Left, r.Top, r.Right, r.Top);
        else if (nouvellePage)
            Trait(Mince, r.Left, r.Top, r.Right, r.Top);
        Trait(bordure == TBordure::Total ? Epais : Mince, r.Left, r.Bottom, r.Right, r.Bottom);
        Trait(Epais, r.Left, r.Top, r.Left, r.Bottom);
        Trait(Epais, r.Right, r.Top, r.Right, r.Bottom);
        // The inner lines at 350 and 1450 match the columns for account number, title and amount
        // that ImprimerSectionExploitation writes into.
        Trait(Mince, r.Left + 350, r.Top, r.Left + 350, r.Bottom);
        Trait(Mince, r.Left + 1450, r.Top, r.Left + 1450, r.Bottom);
    }

    // Prints one table: a bold header row, one row per account of the side chosen by `charges`
    // with that account's Total, then a bold total row. The total row's amount is the side's total
    // taken from TComptabilite, not a sum of the rows printed.
    void ImprimerSectionExploitation(const TComptabilite &comptabilite, bool charges)
    {
        // Restores the font height and bold at the end, so each section leaves the canvas as it
        // found it.
        TSauvegardeCanevas sauvegarde(FCanevas);
        FCanevas.SetHauteurPolice(45);

        TRect r = Rangee();
        TracerBordures(r, TBordure::Entete, false);
        FCanevas.SetGras(true);
        Texte(QStringLiteral("ARTICLES"), r, 0, 350, DT_CENTER);
        Texte(QStringLiteral("INTITULES"), r, 350, 1450, DT_CENTER);
        Texte(charges ? QStringLiteral("CHARGES") : QStringLiteral("PRODUITS"), r, 1450, 1800, DT_CENTER);
        Descendre(HauteurRangee);

        FCanevas.SetGras(false);
        const int nb = charges ? comptabilite.NbComptesCharges() : comptabilite.NbComptesProduits();
        for (int i = 0; i < nb; ++i) {
            const TCompte *compte = charges ? comptabilite.GetCompteCharge(i) : comptabilite.GetCompteProduit(i);
            bool nouvellePage = false;
            r = Rangee(LargeurColonne, &nouvellePage);
            TracerBordures(r, TBordure::Compte, nouvellePage);
            Texte(compte->Numero(), r, 0, 350, DT_CENTER);
            // Texts start at 360 and amounts end at 1790, which keeps them 1 mm clear of the
            // column lines.
            Texte(compte->Intitule(), r, 360, 1450);
            Montant(compte->Total(), r, 1450, 1790);
            Descendre(HauteurRangee);
        }

        bool nouvellePage = false;
        r = Rangee(LargeurColonne, &nouvellePage);
        TracerBordures(r, TBordure::Total, nouvellePage);
        FCanevas.SetGras(true);
        Texte(charges ? QStringLiteral("TOTAL CHARGES") : QStringLiteral("TOTAL PRODUITS"), r, 360, 1450);
        Montant(charges ? comptabilite.TotalCharges() : comptabilite.TotalProduits(), r, 1450, 1790);
        Descendre(HauteurRangee);
    }

    void ImprimerResultat(double charges, double produits)
    {
        TSauvegardeCanevas sauvegarde(FCanevas);
        FCanevas.SetHauteurPolice(45);
        FCanevas.SetGras(true);
        const TRect r = Rangee();
        FCanevas.SetLargeurStylo(Epais);
        FCanevas.Rectangle(r);
        Trait(Epais, r.Left + 1450, r.Top, r.Left + 1450, r.Top - 55);
        // Decided on cents, as the totals are printed: 0.10 + 0.20 against 0.30 balances.
        const double centimesCharges = std::round(charges * 100);
        const double centimesProduits = std::round(produits * 100);
        // Example: charges of 1234.56 against products of 1000 give 123456 against 100000 cents,
        // so the label is DEFICIT DE CLOTURE and the amount 234.56. Equal cents print CLOTURE with
        // 0.
        QString libelle = QStringLiteral("CLOTURE");
        if (centimesCharges > centimesProduits)
            libelle = QStringLiteral("DEFICIT DE CLOTURE");
        else if (centimesCharges < centimesProduits)
            libelle = QStringLiteral("EXCEDENT DE CLOTURE");
        Texte(libelle, r, 10, 1450);
        Montant(std::fabs(centimesProduits - centimesCharges) / 100, r, 1450, 1790);
    }

    void ImprimerMouvementsCompte(const TCompte &compte, double dateDebut, double dateFin)
    {
        std::vector<TLigneEcriture *> lignes;
        // The period ends at the last instant of `dateFin`, so lines entered during that day
        // count. An account with no line in the period prints nothing, not even its title.
        if (compte.EcrituresEntre(lignes, dateDebut, FinDeJournee(dateFin)) == 0)
            return;
        TSauvegardeCanevas sauvegarde(FCanevas);
        FCanevas.SetHauteurPolice(45);

        FCanevas.SetGras(true);
        QString titre = QStringLiteral("\u2022 Mouvements du compte \"%1\"").arg(compte.Numero());
        // The period is named only when both dates are set, because EcrituresEntre takes every
        // line when either date is 0.
        if (dateDebut != 0 && dateFin != 0)
            titre += QStringLiteral(" entre %1 et %2").arg(DateVersTexte(dateDebut), DateVersTexte(dateFin));
        RangeeTexte(titre);

        FCanevas.SetGras(false);
        for (const TLigneEcriture *ligne : lignes) {
            const TRect r = Rangee();
            Texte(ligne->Libelle(), r, 50, 1200);
            Texte(DateOuVideVersTexte(ligne->Date()), r, 1200, 1450);
            // The amount is set flush right over 1200 to 1800, so it ends at the column's edge,
            // beyond the date column that starts at the same 1200.
            Montant(ligne->Montant(), r, 1200, 1800);
            Descendre(HauteurRangee);
        }

        FCanevas.SetGras(true);
        const TRect r = Rangee();
        Texte(QStringLiteral("TOTAL"), r, 50, 1200);
        Montant(TCompte::TotalListe(lignes), r, 1200, 1800);
        // Steps down two rows, leaving one blank row between this account and the next.
        Descendre(2 * HauteurRangee);
    }

    void ImprimerDepotsCompte(const TCompte &compte, double dateDebut, double dateFin, double &total)
    {
        std::vector<TLigneEcriture *> lignes;
        // The count is not needed here: an account with no line in the period draws nothing and
        // adds 0 to the total.
        compte.EcrituresEntre(lignes, dateDebut, FinDeJournee(dateFin));
        TSauvegardeCanevas sauvegarde(FCanevas);
        FCanevas.SetHauteurPolice(45);
        for (const TLigneEcriture *ligne : lignes) {
            FCanevas.SetGras(true);
            // Each deposit line takes two rows: its label in bold, then its cheque number, date
            // and amount.
            RangeeTexte(QStringLiteral("\u2022 ") + ligne->Libelle());
            FCanevas.SetGras(false);
            const TRect r = Rangee();
            Texte(ligne->NumeroCheque(), r, 50, 1200);
            Texte(DateOuVideVersTexte(ligne->Date()), r, 1200, 1450);
            Montant(ligne->Montant(), r, 1450, 1800);
            Descendre(HauteurRangee);
        }
        // Adds to the caller's running total, which starts at 0 and sums every account printed.
        total += TCompte::TotalListe(lignes);
    }

private:
    TCanevas &FCanevas;
    const TSaisonImprimee &FSaison;
    TSauvegardeCanevas FSauvegarde;
    TMiseEnPage FPage;
};

} // namespace

QString TComptabilite::TexteMontantLarge(const QString &montant, bool euro)
{
    // QChar 0x20AC is the euro sign; seasons not in euros show F.
    return montant + QLatin1Char(' ') + (euro ? QChar(0x20AC) : QLatin1Char('F'));
}

int TComptabilite::NbPagesCompteExploitation(const TSaisonImprimee &saison) const
{
    // Runs the same render as the preview and the print, on a counting canvas with `impression`
    // false, so the page count comes from the same layout.
    TCanevasComptage brouillon;
    return ImprimerCompteExploitation(brouillon, saison, false);
}

int TComptabilite::ImprimerCompteExploitation(TCanevas &canevas, const TSaisonImprimee &saison, bool impression) const
{
    TRapport rapport(canevas, saison, impression);
    rapport.DessinerLogo();
    // The box is 200 high and holds two text lines of 100: the season's title, then the day of
    // printing.
    const TRect titre = rapport.CadreTitre(200);
    DessinerTexte(canevas, QStringLiteral("Compte d'exploitation de l'exercice ") + saison.Intitule,
                  {titre.Left, titre.Top, titre.Right, titre.Top - 100}, DT_CENTER);
    DessinerTexte(canevas, QStringLiteral("Edition du ") + DateVersTexte(Aujourdhui()),
                  {titre.Left, titre.Top - 100, titre.Right, titre.Top - 200}, DT_CENTER);
    // Moves 300 down from the box's top to clear the 200-high box with 1 cm to spare, then 100
    // more to separate it from the charges table.
    rapport.Descendre(300);
    rapport.Descendre(100);
    rapport.ImprimerSectionExploitation(*this, true);
    rapport.Descendre(100);
    rapport.ImprimerSectionExploitation(*this, false);
    rapport.Descendre(100);
    // The result is built from the same two totals that the two sections print at their foot.
    rapport.ImprimerResultat(TotalCharges(), TotalProduits());
    return rapport.Pages();
}

int TComptabilite::NbPagesMouvements(const TEditionMouvements &edition, const TSaisonImprimee &saison) const
{
    TCanevasComptage brouillon;
    return ImprimerMouvements(brouillon, edition, saison, false);
}

int TComptabilite::ImprimerMouvements(TCanevas &canevas, const TEditionMouvements &edition,
                                      const TSaisonImprimee &saison, bool impression) const
{
    TRapport rapport(canevas, saison, impression);
    rapport.DessinerLogo();
    DessinerTexte(canevas, QStringLiteral("Mouvements comptables"), rapport.CadreTitre(100), DT_CENTER);
    rapport.Descendre(200);

    auto imprimer = [&](const TCompte *compte) {
        rapport.ImprimerMouvementsCompte(*compte, edition.DateDebut, edition.DateFin);
    };
    // Mode 0 takes both sides, 1 the charge accounts and 2 the product accounts. Any other mode
    // prints edition.Compte alone, or only the logo and title when that pointer is null.
    const bool charges = edition.Mode == 0 || edition.Mode == 1;
    const bool produits = edition.Mode == 0 || edition.Mode == 2;
    if (charges)
        for (int i = 0; i < NbComptesCharges(); ++i)
            imprimer(GetCompteCharge(i));
    if (produits)
        for (int i = 0; i < NbComptesProduits(); ++i)
            imprimer(GetCompteProduit(i));
    if (!charges && !produits && edition.Compte)
        imprimer(edition.Compte);
    return rapport.Pages();
}

int TComptabilite::NbPagesDepotsBancaires(const TEditionDepotsBancaires &edition, const TSaisonImprimee &saison) const
{
    TCanevasComptage brouillon;
    return ImprimerDepotsBancaires(brouillon, edition, saison, false);
}

int TComptabilite::ImprimerDepotsBancaires(TCanevas &canevas, const TEditionDepotsBancaires &edition,
                                           const TSaisonImprimee &saison, bool impression) const
{
    TRapport rapport(canevas, saison, impression);
    // Bold, italic and underline are cleared before the title is drawn, because the title takes
    // the canvas's current style.
    canevas.SetGras(false);
    canevas.SetItalique(false);
    canevas.SetSouligne(false);
    double total = 0;
    rapport.DessinerLogo();
    DessinerTexte(canevas, QStringLiteral("Dépôts bancaires"), rapport.CadreTitre(100), DT_CENTER);
    rapport.Descendre(200);

    canevas.SetHauteurPolice(45);
    canevas.SetGras(true);
    // A date of 0 is no date: without both, the lines are taken whatever their date, and the
    // deposit may have no date of its own.
    QString cheques = QStringLiteral("Chèques");
    if (edition.DateDebut != 0 && edition.DateFin != 0)
        cheques += QStringLiteral(" de %1 au %2").arg(DateVersTexte(edition.DateDebut), DateVersTexte(edition.DateFin));
    rapport.RangeeTexte(cheques);
    QString depot;
    if (edition.DateEdition != 0)
        depot = QStringLiteral(" du ") + DateVersTexte(edition.DateEdition);
    if (!edition.NumeroDepot.isEmpty())
        depot += QStringLiteral(" n°") + edition.NumeroDepot;
    // The edition line reads " du <date> n°<number>", leaving out each part that is unset. With
    // neither part, an empty row is still drawn, so the layout below stays the same.
    rapport.RangeeTexte(depot.isEmpty() ? QString() : QStringLiteral("Edition") + depot);
    rapport.Descendre(60);

    rapport.RangeeTexte(QStringLiteral("Intitulé du compte :"));
    canevas.SetGras(false);
    rapport.RangeeTexte(QStringLiteral("Titulaire : ") + TitulaireCompte());
    rapport.RangeeTexte(QStringLiteral("Etablissement domiciliaire : ") + NomBanque());
    // NumeroCompte gives a number, which is written out with QString::number.
    rapport.RangeeTexte(QStringLiteral("Numéro : ") + QString::number(NumeroCompte()));
    rapport.Descendre(120);

    // Mode 0 lists every product account. Any other mode lists edition.Compte alone, or no account
    // when it is null, which leaves the total at 0.
    if (edition.Mode == 0) {
        for (int i = 0; i < NbComptesProduits(); ++i)
            rapport.ImprimerDepotsCompte(*GetCompteProduit(i), edition.DateDebut, edition.DateFin, total);
    } else if (edition.Compte) {
        rapport.ImprimerDepotsCompte(*edition.Compte, edition.DateDebut, edition.DateFin, total);
    }

    rapport.Descendre(60);
    canevas.SetGras(true);
    // This last row holds the sum that ImprimerDepotsCompte built up over every account printed;
    // no step down follows it.
    const TRect r = rapport.Rangee(1450);
    rapport.Texte(QStringLiteral("\u2022 TOTAL"), r, 0, 1450);
    rapport.Montant(total, r, 1450, 1800);
    return rapport.Pages();
}
