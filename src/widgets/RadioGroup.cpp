#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString &titre, const QStringList &items, int colonnes, QWidget *parent)
    : QGroupBox(titre, parent), FBoutons(new QButtonGroup(this))
{
    auto *grille = new QGridLayout(this);
    const int lignes = colonnes > 0 ? int((items.size() + colonnes - 1) / colonnes) : int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *bouton = new QRadioButton(items[i], this);
        FBoutons->addButton(bouton, i);
        grille->addWidget(bouton, i % lignes, i / lignes);
    }
}

int TRadioGroup::ItemIndex() const
{
    return FBoutons->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton *bouton = FBoutons->button(index))
        bouton->setChecked(true);
}

int TRadioGroup::NbItems() const
{
    return int(FBoutons->buttons().size());
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton *>(FBoutons->button(index));
}

void TRadioGroup::focusInEvent(QFocusEvent *evenement)
{
    if (QAbstractButton *choisi = FBoutons->checkedButton())
        choisi->setFocus(evenement->reason());
    else
        QGroupBox::focusInEvent(evenement);
}
