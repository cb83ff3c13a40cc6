#include "widgets/SousVue.h"

#include "input/SelectionAuClavier.h"
#include "widgets/Mnemoniques.h"
#include "widgets/Onglets.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
    InstallerMnemoniques();
    OuvrirLesOngletsSurLeurPremierChamp(*this);
}
