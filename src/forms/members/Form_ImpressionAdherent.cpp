/*
 * Previews and prints one member's sheet on a single page, drawn by the member's own
 * ImprimerFiche. SetAdherent must be called first; the name and first name label the history
 * entry.
 */
#include "forms/members/Form_ImpressionAdherent.h"

#include "document/Adherents.h"

TFicheImpressionAdherent::TFicheImpressionAdherent(TFenetre<TFichePrintProgress> progression, QWidget *parent)
    : TApercuImpression(progression, QStringLiteral("FicheImpressionAdherent"),
                        QStringLiteral("Impression d'un adhérent..."), TGenrePages::Unique, parent)
{
}

void TFicheImpressionAdherent::Dessiner(TCanevas &canevas, bool impression)
{
    FAdherent->ImprimerFiche(canevas, impression);
}

TTextesImpression TFicheImpressionAdherent::TextesImpression() const
{
    return {QStringLiteral("Impression adhérent"), QStringLiteral("Impression de l'adhérent (%1/%2)..."),
            QStringLiteral("Impression de l'adhérent \"%1 %2\"").arg(FAdherent->Nom(), FAdherent->Prenom())};
}

TExercice *TFicheImpressionAdherent::Exercice() const
{
    // Null when no member is set or it belongs to no list; the print run then writes no history.
    return FAdherent && FAdherent->Adherents() ? FAdherent->Adherents()->Exercice() : nullptr;
}
