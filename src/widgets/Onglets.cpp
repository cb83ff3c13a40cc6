#include "widgets/Onglets.h"

#include <QTabWidget>

void OuvrirLesOngletsSurLeurPremierChamp(QWidget &fenetre)
{
    // Qt gives a page brought forward the focus that it remembers; a page that remembers none
    // gives it to its first control that Tab reaches.
    for (const QTabWidget *onglets : fenetre.findChildren<QTabWidget *>())
        for (int i = 0; i < onglets->count(); ++i)
            if (QWidget *retenu = onglets->widget(i)->focusWidget(); retenu && !retenu->hasFocus())
                retenu->clearFocus();
}
