// The printouts of members: the member sheet and the member query list.

#include "common/Dessin.h"
#include "document/Adherents.h"
#include "document/FicheImprimee.h"

namespace {
// Value columns of the three sections of the member sheet, one for each section's labels.
constexpr int Pas = TFicheImprimee::EcartRangees;
constexpr int XValeur = 610;
constexpr int XValeurFfs = 620;
constexpr int XValeurClub = 730;
}

// Rows fall 80 apart: Nom -280, Prénom -360, Sexe -440, birth -520, then a one-line address at
// -600, postcode -680 and phones -760. The rule ends at -800, the F.F.S. title sits at -920 and
// its first row at -1000.
void TAdherent::ImprimerFiche(TCanevas &canevas, bool entete) const
{
    TFicheImprimee fiche(canevas);
    if (entete)
        fiche.Entete(QStringLiteral("Fiche adhérent"));

    fiche.Titre(-200, QStringLiteral("Etat civil"));
    const int debutEtatCivil = -280;
    int y = debutEtatCivil;
    fiche.Rangee(y, QStringLiteral("Nom :"), XValeur, Nom());
    fiche.Rangee(y -= Pas, QStringLiteral("Prénom :"), XValeur, Prenom());
    fiche.Rangee(y -= Pas, QStringLiteral("Sexe :"), XValeur, Sexe());
    fiche.Rangee(y -= Pas, QStringLiteral("Date naissance :"), XValeur, DateOuVideVersTexte(DateNaissance()),
                 QStringLiteral("Lieu naissance :"), 1410, LieuNaissance());
    y = fiche.Adresse(y - Pas, XValeur, Adresse());
    fiche.Rangee(y -= Pas, QStringLiteral("Code postal :"), XValeur, CodePostalVersTexte(CodePostal()),
                 QStringLiteral("Ville :"), 1410, Ville());
    fiche.Rangee(y -= Pas, QStringLiteral("Tél. 1 :"), XValeur, Tel1(), QStringLiteral("Tél. 2 :"), 1410, Tel2());
    fiche.Regle(debutEtatCivil, y);

    fiche.Titre(y -= 160, QStringLiteral("F.F.S."));
    const int debutFfs = y -= Pas;
    fiche.Rangee(y, QStringLiteral("Numéro licence :"), XValeurFfs, NumeroLicence(),
                 QStringLiteral("Date délivrance :"), 1420, DateOuVideVersTexte(DateDelivrance()));
    QString licences;
    if (CertificatMedical())
        licences += QStringLiteral("Certificat médical fourni    ");
    if (LicenceCompet())
        licences += QStringLiteral("Licence compétition    ");
    if (LicenceDirigeant())
        licences += QStringLiteral("Licence dirigeant");
    // The licence line takes a row only when one of the three flags is set; otherwise the amount
    // row comes straight after the licence number.
    if (!licences.isEmpty())
        fiche.Texte(TFicheImprimee::XLibelle, y -= Pas, licences);
    fiche.Rangee(y -= Pas, QStringLiteral("Montant licence :"), XValeurFfs, ReelVersTexte(MontantLicence()));
    fiche.Regle(debutFfs, y);

    fiche.Titre(y -= 160, QStringLiteral("Club"));
    const int debutClub = y -= Pas;
    fiche.Rangee(y, QStringLiteral("Caution combinaison :"), XValeurClub, ReelVersTexte(CautionCombinaison()));
    fiche.Rangee(y -= Pas, QStringLiteral("Location combinaison :"), XValeurClub, ReelVersTexte(LocationCombinaison()));
    fiche.Rangee(y -= Pas, QStringLiteral("Forfait leçon :"), XValeurClub, ReelVersTexte(ForfaitLecon()));
    fiche.Regle(debutClub, y);
}

// The same layout on a counting canvas gives the page count without printing. It may add the empty
// heading and the "no member" line to `lignes`, and a later print then finds them there and adds
// nothing more.
int TAdherents::NbPagesRequete(QStringList &lignes) const
{
    TCanevasComptage brouillon;
    return ImprimerRequete(brouillon, lignes, false);
}

int TAdherents::ImprimerRequete(TCanevas &canevas, QStringList &lignes, bool impression) const
{
    TSauvegardeCanevas sauvegarde(canevas);
    canevas.SetModeMapping(MM_LOMETRIC);
    canevas.SetNomPolice(QStringLiteral("Tahoma"));
    // The criteria head the list; a list given without them gets an empty heading.
    if (lignes.isEmpty())
        lignes.append(QString());
    TMiseEnPage page(canevas, impression);

    canevas.SetLargeurStylo(5);
    canevas.SetHauteurPolice(60);
    // The title box is 1800 wide and 200 high. Its upper 100 holds the list's name and its lower
    // 100 holds the criteria.
    TRect titre = page.Bloc(1800, 200);
    page.Placer(titre);
    canevas.Rectangle(titre);
    DessinerTexte(canevas, QStringLiteral("Requête sur les adhérents"),
                  {titre.Left, titre.Top, titre.Right, titre.Top - 100}, DT_CENTER);
    DessinerTexte(canevas, lignes.at(0), {titre.Left, titre.Top - 100, titre.Right, titre.Top - 200}, DT_CENTER);
    page.Descendre(300);

    canevas.SetHauteurPolice(50);
    // Only the heading is left, so a single line saying no member matched takes the list's place.
    if (lignes.size() == 1)
        lignes.append(QStringLiteral("Aucun adhérent ne correspond à la requête..."));
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        TRect bloc = page.Bloc(1800, 60);
        // DT_CALCRECT only measures the text's real height into `bloc`. The block is then placed
        // with that height, drawn, and stepped past.
        DessinerTexteMultiLigne(canevas, lignes.at(i), bloc, DT_CALCRECT);
        page.Placer(bloc);
        DessinerTexteMultiLigne(canevas, lignes.at(i), bloc, DT_LEFT);
        page.Descendre(HauteurRect(bloc));
    }
    // The page on which the list ends, which NbPagesRequete answers as the count.
    return page.Page;
}
