#include "widgets/SousVue.h"

#include "shared/SelectionAuClavier.h"
#include "widgets/Onglets.h"

#include <QShowEvent>

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
}

void TSousVue::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    if (!evenement->spontaneous())
        OuvrirLesOngletsSurLeurPremierChamp(*this);
}
