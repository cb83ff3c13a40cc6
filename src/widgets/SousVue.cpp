#include "widgets/SousVue.h"

#include "shared/SelectionAuClavier.h"
#include "widgets/Mnemoniques.h"
#include "widgets/Onglets.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
    InstallerMnemoniques();
    OuvrirLesOngletsSurLeurPremierChamp(*this);
}
