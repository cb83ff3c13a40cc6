/*
 * Enables, disables or sets read-only a field and recolours its text area to match. Colorer uses
 * the application palette's active Base colour for a field that takes typing and its Button colour
 * otherwise.
 */
#include "widgets/Champs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace {

void Colorer(QWidget *champ, bool saisissable)
{
    QPalette p = champ->palette();
    const QPalette systeme = QApplication::palette();
    const QColor fond = saisissable ? systeme.color(QPalette::Active, QPalette::Base)
                                    : systeme.color(QPalette::Active, QPalette::Button);
    // Every colour group gets the same colour, so a disabled field shows the button face rather
    // than the style's own disabled base.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, fond);
    champ->setPalette(p);
}

} // namespace

void ActiverEdit(QWidget *edit, bool actif)
{
    edit->setEnabled(actif);
    Colorer(edit, actif);
}

void ActiverComboBox(QComboBox *comboBox, bool actif)
{
    comboBox->setEnabled(actif);
    Colorer(comboBox, actif);
}

void SetLectureSeule(QLineEdit *edit, bool lectureSeule)
{
    edit->setReadOnly(lectureSeule);
    Colorer(edit, !lectureSeule);
}

void SetLectureSeule(QPlainTextEdit *memo, bool lectureSeule)
{
    memo->setReadOnly(lectureSeule);
    Colorer(memo, !lectureSeule);
}
