#include "widgets/SousVue.h"

#include "shared/SelectionAuClavier.h"
#include "widgets/Mnemoniques.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
    InstallerMnemoniques();
}
