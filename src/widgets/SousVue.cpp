/*
 * Gives each page, at construction, the same three input helpers that the program's dialogs switch
 * on.
 */
#include "widgets/SousVue.h"

#include "input/Mnemoniques.h"
#include "input/Onglets.h"
#include "input/SelectionAuClavier.h"

TSousVue::TSousVue(QWidget *parent) : QWidget(parent)
{
    ActiverSelectionAuClavier();
    ActiverMnemoniques();
    OuvrirLesOngletsSurLeurPremierChamp(*this);
}
