// The contact sheet.

#include "common/Utilitaires.h"
#include "document/Correspondants.h"
#include "document/FicheImprimee.h"

// The header prints only when `impression` is set. Nom is at -280 and the address starts at -360.
// With a one-line address, the postcode goes to -440 and each row after it falls 80, down to the
// web site at -760.
void TCorrespondant::Imprimer(TCanevas &canevas, bool impression) const
{
    constexpr int pas = TFicheImprimee::EcartRangees;
    constexpr int xValeur = 610;
    TFicheImprimee fiche(canevas);
    if (impression)
        fiche.Entete(QStringLiteral("Fiche correspondant"));

    fiche.Titre(-200, QStringLiteral("Général"));
    const int debut = -280;
    int y = debut;
    fiche.Rangee(y, QStringLiteral("Nom :"), xValeur, Nom());
    y = fiche.Adresse(y - pas, xValeur, Adresse());
    fiche.Rangee(y -= pas, QStringLiteral("Code postal :"), xValeur, CodePostalVersTexte(CodePostal()),
                 QStringLiteral("Ville :"), 1410, Ville());
    fiche.Rangee(y -= pas, QStringLiteral("Tél. 1 :"), xValeur, Tel1(), QStringLiteral("Tél. 2 :"), 1410, Tel2());
    fiche.Rangee(y -= pas, QStringLiteral("Fax :"), xValeur, Fax());
    fiche.Rangee(y -= pas, QStringLiteral("Spécialité :"), xValeur, Specialite());
    fiche.Rangee(y -= pas, QStringLiteral("E-Mail :"), xValeur, EMail());
    fiche.Rangee(y -= pas, QStringLiteral("Site Web :"), xValeur, SiteWeb());
    fiche.Regle(debut, y);
}
