/*
 * Offers print choices for the bracket set by SetTableau. Each showing the application asks for
 * refills the combo from that bracket's page and heat counts. GetPage turns the chosen index back
 * into a page argument and counts the pages again, so the bracket must not change in between.
 */
#include "forms/competitions/Form_ChoixImpressionCompet.h"

#include "competition/TableauCompet.h"
#include "widgets/BoutonsDialogue.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheChoixImpressionCompet::TFicheChoixImpressionCompet(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheChoixImpressionCompet"), QStringLiteral("Impression tableau compet"))
{
    auto *label1 = new QLabel(QStringLiteral("Impression de :"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEditable(false);
    ComboBox->setMinimumContentsLength(24);
    label1->setBuddy(ComboBox);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this);

    auto *choix = new QHBoxLayout;
    choix->addWidget(label1);
    choix->addWidget(ComboBox, 1);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(choix);
    disposition->addLayout(boutons.Ligne);
}

void TFicheChoixImpressionCompet::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Spontaneous showings, such as a restore by the window system, keep the user's choice.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheChoixImpressionCompet::FormShow()
{
    ComboBox->setFocus();
    ComboBox->clear();
    ComboBox->addItem(QStringLiteral("Tableau entier"));
    if (FTableau) {
        const int pages = FTableau->NbPages();
        if (pages > 1)
            for (int p = 1; p <= pages; ++p)
                ComboBox->addItem(QStringLiteral("Tableau entier - page n°%1").arg(p));
        // The last heat is not numbered here; it is listed as the final below.
        for (int s = 1; s < FTableau->NbSeries(); ++s)
            ComboBox->addItem(QStringLiteral("Série n°%1").arg(s));
    }
    ComboBox->addItem(QStringLiteral("Série finale"));
    ComboBox->setCurrentIndex(0);
}

int TFicheChoixImpressionCompet::GetPage() const
{
    const int i = ComboBox->currentIndex();
    const int pages = FTableau ? FTableau->NbPages() : 1;
    // With 3 pages and 4 heats, index 2 gives -2 and index 7, the final, gives 7 - 3 = 4. With one
    // page or no bracket set, the index is the heat itself.
    if (pages > 1 && i != 0)
        return i <= pages ? -i : i - pages;
    return i;
}
