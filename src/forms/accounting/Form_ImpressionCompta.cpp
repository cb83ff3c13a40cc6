/*
 * Previews and prints the three accounting reports on the shared preview base. The caller sets the
 * book-keeping, the report type and that type's parameters. CompterPages and Dessiner then
 * dispatch on the type to the book-keeping's counting and printing methods, each given the
 * document's title and currency from Saison. TexteHistorique and TextesImpression build the
 * progress and history texts from the same parameters.
 */
#include "forms/accounting/Form_ImpressionCompta.h"

#include "accounting/Comptabilite.h"
#include "accounting/Compte.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"

namespace {

QString DuCompte(const TCompte *compte)
{
    // A null account gives the prefix with no number after it.
    return QStringLiteral(" du compte ") + (compte ? compte->Numero() : QString());
}

// Reports opened from the account sheet have no period: both dates are then 0.
QString Periode(double debut, double fin)
{
    // Example: a start of 0 with any end date gives an empty text, so the history names only the
    // accounts.
    if (debut == 0 || fin == 0)
        return {};
    return QStringLiteral(" entre le ") + DateVersTexte(debut) + QStringLiteral(" et le ") + DateVersTexte(fin);
}

} // namespace

TFicheImpressionCompta::TFicheImpressionCompta(TFenetre<TFichePrintProgress> progression, QWidget *parent)
    : TApercuImpression(progression, QStringLiteral("FicheImpressionCompta"),
                        QStringLiteral("Impression comptabilité..."), TGenrePages::Comptees, parent)
{
}

bool TFicheImpressionCompta::ObjetDefini() const
{
    // Without a book-keeping, or with a type outside 0 to 2, nothing is drawn and CompterPages
    // answers a single page.
    return FComptabilite && FTypeEdition >= EditionCompteExploitation && FTypeEdition <= EditionDepotsBancaires;
}

int TFicheImpressionCompta::CompterPages()
{
    if (!ObjetDefini())
        return 1;
    switch (FTypeEdition) {
    case EditionMouvements:
        return FComptabilite->NbPagesMouvements(FEditionMouvements, Saison());
    case EditionDepotsBancaires:
        return FComptabilite->NbPagesDepotsBancaires(FEditionDepotsBancaires, Saison());
    // EditionCompteExploitation lands here; Dessiner uses the same default.
    default:
        return FComptabilite->NbPagesCompteExploitation(Saison());
    }
}

void TFicheImpressionCompta::Dessiner(TCanevas &canevas, bool impression)
{
    switch (FTypeEdition) {
    case EditionMouvements:
        FComptabilite->ImprimerMouvements(canevas, FEditionMouvements, Saison(), impression);
        break;
    case EditionDepotsBancaires:
        FComptabilite->ImprimerDepotsBancaires(canevas, FEditionDepotsBancaires, Saison(), impression);
        break;
    default:
        FComptabilite->ImprimerCompteExploitation(canevas, Saison(), impression);
    }
}

QString TFicheImpressionCompta::TexteHistorique() const
{
    if (FTypeEdition == EditionMouvements) {
        const TEditionMouvements &e = FEditionMouvements;
        // Mode is the index chosen in the movements dialog: 0 to 2 are the three groups, and any
        // higher index is a single account.
        const QString comptes = e.Mode == 0   ? QStringLiteral(" de tous les comptes")
                                : e.Mode == 1 ? QStringLiteral(" de tous les comptes charge")
                                : e.Mode == 2 ? QStringLiteral(" de tous les comptes produit")
                                              : DuCompte(e.Compte);
        return comptes + Periode(e.DateDebut, e.DateFin);
    }
    const TEditionDepotsBancaires &e = FEditionDepotsBancaires;
    // In the deposits dialog only index 0 is a group; every other index is one product account.
    const QString comptes = e.Mode == 0 ? QStringLiteral(" de tous les comptes produits") : DuCompte(e.Compte);
    return comptes + Periode(e.DateDebut, e.DateFin);
}

TTextesImpression TFicheImpressionCompta::TextesImpression() const
{
    const QString titre = QStringLiteral("Impression comptabilité");
    switch (FTypeEdition) {
    case EditionMouvements:
        // The %1/%2 placeholders are left unfilled here.
        return {titre, QStringLiteral("Impression mouvements (%1/%2)..."),
                QStringLiteral("Impression des mouvements bancaires") + TexteHistorique()};
    case EditionDepotsBancaires:
        return {titre, QStringLiteral("Impression dépôts bancaires (%1/%2)..."),
                QStringLiteral("Impression des dépôts bancaires") + TexteHistorique()};
    default:
        return {titre, QStringLiteral("Impression bilan (%1/%2)..."), QStringLiteral("Impression du bilan comptable")};
    }
}

TExercice *TFicheImpressionCompta::Exercice() const
{
    return FComptabilite ? FComptabilite->Exercice() : nullptr;
}

TSaisonImprimee TFicheImpressionCompta::Saison() const
{
    // Accounts of no document: no title, amounts in euros.
    const TExercice *exercice = Exercice();
    return exercice ? TSaisonImprimee{exercice->Intitule(), exercice->Euro()} : TSaisonImprimee{};
}
