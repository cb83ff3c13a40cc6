/*
 * Binds the date mask to a double date: SetDate writes its text, and Date reads back what is
 * displayed.
 */
#include "components/EditDate.h"

#include "common/Utilitaires.h"

TEditDate::TEditDate(QWidget *parent) : TEditMasque(MasqueDate, parent)
{
}

void TEditDate::SetDate(double date)
{
    SetTexte(DateOuVideVersTexte(date));
}

double TEditDate::Date() const
{
    return TexteVersDate(displayText());
}
