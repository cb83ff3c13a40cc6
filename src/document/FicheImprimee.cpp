/*
 * Draws the member and contact sheets on a TCanevas held by reference; y is negative and falls
 * down the page in this 0.1 mm mode. The constructor sets the body's font and pen once, and each
 * method draws at the y its caller gives. Only Adresse moves y itself, returning where it stopped,
 * so callers chain rows from that value.
 */
#include "document/FicheImprimee.h"

#include "common/Club.h"

#include <QStringList>

// FSauvegarde is built from the canvas before the body changes mapping, font and pen, so it holds
// the caller's settings to give back.
TFicheImprimee::TFicheImprimee(TCanevas &canevas) : FCanevas(canevas), FSauvegarde(canevas)
{
    FCanevas.SetModeMapping(MM_LOMETRIC);
    FCanevas.SetPolice(TPolice{QStringLiteral("Tahoma"), 50});
    FCanevas.SetLargeurStylo(5);
}

// Drawn at size 40, then back to 50, the body size that the constructor set, so the rows after it
// keep their size.
void TFicheImprimee::Entete(const QString &titre)
{
    FCanevas.SetPolice(TPolice{QStringLiteral("Tahoma"), 40});
    FCanevas.EcrireTexte(200, -50, AvecNomClub(titre));
    FCanevas.SetPolice(TPolice{QStringLiteral("Tahoma"), 50});
}

void TFicheImprimee::Titre(int y, const QString &titre)
{
    // Bold is turned off again at once, so the rows below a title print in regular type.
    FCanevas.SetGras(true);
    FCanevas.EcrireTexte(200, y, titre);
    FCanevas.SetGras(false);
}

void TFicheImprimee::Texte(int x, int y, const QString &texte)
{
    FCanevas.EcrireTexte(x, y, texte);
}

void TFicheImprimee::Rangee(int y, const QString &libelle, int xValeur, const QString &valeur)
{
    FCanevas.EcrireTexte(XLibelle, y, libelle);
    FCanevas.EcrireTexte(xValeur, y, valeur);
}

void TFicheImprimee::Rangee(int y, const QString &libelle, int xValeur, const QString &valeur, const QString &libelle2,
                            int xValeur2, const QString &valeur2)
{
    Rangee(y, libelle, xValeur, valeur);
    FCanevas.EcrireTexte(XSecondLibelle, y, libelle2);
    FCanevas.EcrireTexte(xValeur2, y, valeur2);
}

// With a two-line address and y = -600, lines go at -600 and -680, the loop leaves y at -760, and
// -680 is returned. An empty address becomes one empty line, so the label's row is still used.
int TFicheImprimee::Adresse(int y, int xValeur, const QString &adresse)
{
    QStringList lignes;
    if (TexteVersLignes(adresse, lignes) == 0)
        lignes.append(QString());
    FCanevas.EcrireTexte(XLibelle, y, QStringLiteral("Adresse :"));
    for (const QString &ligne : lignes) {
        FCanevas.EcrireTexte(xValeur, y, ligne);
        y -= EcartRangees;
    }
    return y + EcartRangees;
}

void TFicheImprimee::Regle(int premiereRangee, int derniereRangee)
{
    // The pen is set to 5 again, whatever width the drawing since the constructor left.
    FCanevas.SetLargeurStylo(5);
    FCanevas.Ligne(250, premiereRangee, 250, derniereRangee - 40);
}
