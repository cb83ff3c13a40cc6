#include "components/EditDate.h"

#include "common/Utilitaires.h"

TEditDate::TEditDate(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

void TEditDate::SetDate(double date)
{
    setText(date != 0 ? DateVersTexte(date) : QString());
}

double TEditDate::Date() const
{
    return TexteVersDate(displayText());
}
