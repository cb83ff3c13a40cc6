#include "components/EditDate.h"

#include "common/Utilitaires.h"

TEditDate::TEditDate(QWidget *parent) : QLineEdit(parent)
{
    // Optional digits, so that a text set with blanks keeps every character in its place.
    setInputMask(QStringLiteral("00/00/0000;_"));
}

void TEditDate::SetDate(double date)
{
    setText(date != 0 ? DateVersTexte(date) : QString());
}

double TEditDate::Date() const
{
    return TexteVersDate(displayText());
}
