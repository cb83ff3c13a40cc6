#include "widgets/SousVue.h"

#include "shared/SelectionAuClavier.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    InstallerSelectionAuClavier();
}
