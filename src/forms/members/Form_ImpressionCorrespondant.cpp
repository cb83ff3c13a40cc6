/*
 * Previews and prints one contact's sheet on a single page, drawn by the contact's own Imprimer.
 * SetCorrespondant must be called first; the contact's name labels the history entry.
 */
#include "forms/members/Form_ImpressionCorrespondant.h"

#include "document/Correspondants.h"

TFicheImpressionCorrespondant::TFicheImpressionCorrespondant(TFenetre<TFichePrintProgress> progression, QWidget *parent)
    : TApercuImpression(progression, QStringLiteral("FicheImpressionCorrespondant"),
                        QStringLiteral("Impression d'un correspondant..."), TGenrePages::Unique, parent)
{
}

void TFicheImpressionCorrespondant::Dessiner(TCanevas &canevas, bool impression)
{
    FCorrespondant->Imprimer(canevas, impression);
}

TTextesImpression TFicheImpressionCorrespondant::TextesImpression() const
{
    return {QStringLiteral("Impression correspondant"), QStringLiteral("Impression du correspondant (%1/%2)..."),
            QStringLiteral("Impression du correspondant \"%1\"").arg(FCorrespondant->Nom())};
}

TExercice *TFicheImpressionCorrespondant::Exercice() const
{
    // Null when no contact is set or it belongs to no list; the print run then writes no history.
    return FCorrespondant && FCorrespondant->Correspondants() ? FCorrespondant->Correspondants()->Exercice() : nullptr;
}
