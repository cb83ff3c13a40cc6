/*
 * The movements dialog adds no fields to the report base. It only supplies the account list and
 * turns the choice into a movements report for the preview.
 */
#include "forms/accounting/Form_MouvementsCompta.h"

#include "accounting/Comptabilite.h"
#include "components/EditDate.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "widgets/Controles.h"

TFicheMouvementsCompta::TFicheMouvementsCompta(TFenetre<TFicheImpressionCompta> apercu, QWidget *parent)
    : TFicheRapportCompta(apercu, QStringLiteral("FicheMouvementsCompta"), QStringLiteral("Mouvements..."),
                          QStringLiteral("EditDebutMvt"), QStringLiteral("EditFinmvt"), parent)
{
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TFicheMouvementsCompta::RemplirComptes()
{
    // Three group items come first, with null accounts, so indexes 0, 1 and 2 are the modes the
    // preview reads as all, charge and product accounts. From index 3 each item is a single
    // account, with the charge accounts before the product accounts.
    AjouterItem(QStringLiteral("Tous les comptes"), nullptr);
    AjouterItem(QStringLiteral("Tous les comptes charge"), nullptr);
    AjouterItem(QStringLiteral("Tous les comptes produit"), nullptr);
    for (int i = 0; i < Comptabilite->NbComptesCharges(); ++i) {
        TCompte *compte = Comptabilite->GetCompteCharge(i);
        AjouterItem(TexteCompte(*compte) + QStringLiteral(" (charge)"), compte);
    }
    for (int i = 0; i < Comptabilite->NbComptesProduits(); ++i) {
        TCompte *compte = Comptabilite->GetCompteProduit(i);
        AjouterItem(TexteCompte(*compte) + QStringLiteral(" (produit)"), compte);
    }
}

void TFicheMouvementsCompta::PreparerApercu(TFicheImpressionCompta &apercu)
{
    TEditionMouvements edition;
    // Example: with two charge accounts, index 4 is the second charge account, and CompteChoisi
    // answers that account.
    edition.Mode = ItemChoisi();
    edition.Compte = CompteChoisi();
    edition.DateDebut = EditDebut->Date();
    edition.DateFin = EditFin->Date();
    apercu.SetTypeEdition(TFicheImpressionCompta::EditionMouvements);
    apercu.SetEditionMouvements(edition);
}
