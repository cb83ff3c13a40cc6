#include "widgets/SousVue.h"

#include "shared/SelectionAuClavier.h"
#include "widgets/Onglets.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
    OuvrirLesOngletsSurLeurPremierChamp(*this);
}
