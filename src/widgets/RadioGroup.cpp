/*
 * Lays out exclusive radio buttons in a group box and makes Tab land on the chosen one.
 * TRadioGroup gives each button its item index as its button-group id, so ItemIndex and
 * SetItemIndex work on ids. TTabulationSurLeChoix, parented to the button group and freed with it,
 * filters each button's events and moves the TabFocus flag when the choice, the focus or the
 * enabled state changes.
 */
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

class TTabulationSurLeChoix : public QObject {
public:
    // Only buttons already in the group are filtered; buttons added later get no tab-stop
    // handling.
    explicit TTabulationSurLeChoix(QButtonGroup *groupe) : QObject(groupe), FGroupe(groupe)
    {
        for (QAbstractButton *bouton : groupe->buttons())
            bouton->installEventFilter(this);
        connect(groupe, &QButtonGroup::idToggled, this, [this](int, bool coche) {
            if (coche)
                PlacerArret();
        });
        // Run once here so the tab stop is right before any toggle.
        PlacerArret();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        switch (evenement->type()) {
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
            // A button that gets the focus makes itself the tab stop: it stays so only while focused.
            PlacerArret();
            break;
        case QEvent::KeyPress:
            if (const int touche = static_cast<QKeyEvent *>(evenement)->key();
                touche == Qt::Key_Up || touche == Qt::Key_Down || touche == Qt::Key_Left || touche == Qt::Key_Right) {
                // Qt moves the choice only from a focused button that is chosen: from any other, the
                // move starts at the chosen one.
                QAbstractButton *choisi = FGroupe->checkedButton();
                // A disabled or hidden chosen button cannot take the focus, so the key is left to
                // the focused button.
                if (choisi && choisi != objet && choisi->isEnabled() && choisi->isVisible())
                    choisi->setFocus(Qt::OtherFocusReason);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The chosen button when it can take the focus, else the first that can.
    void PlacerArret()
    {
        const QList<QAbstractButton *> boutons = FGroupe->buttons();
        QAbstractButton *arret = FGroupe->checkedButton();
        if (!arret || !arret->isEnabled())
            for (QAbstractButton *bouton : boutons)
                if (bouton->isEnabled()) {
                    arret = bouton;
                    break;
                }
        // Only the TabFocus bit changes, so click focus and the other policy bits stay as they
        // were.
        for (QAbstractButton *bouton : boutons)
            bouton->setFocusPolicy(bouton == arret ? Qt::FocusPolicy(bouton->focusPolicy() | Qt::TabFocus)
                                                   : Qt::FocusPolicy(bouton->focusPolicy() & ~Qt::TabFocus));
    }

    QButtonGroup *FGroupe;
};

} // namespace

void TabulationSurLeChoix(QButtonGroup *groupe)
{
    new TTabulationSurLeChoix(groupe);
}

TRadioGroup::TRadioGroup(const QString &titre, const QStringList &items, int colonnes, QWidget *parent)
    : QGroupBox(titre, parent), FBoutons(new QButtonGroup(this))
{
    auto *grille = new QGridLayout(this);
    // Rows per column, rounded up: 7 items in 3 columns give 3 rows, placed at (i%3, i/3), so
    // column 0 holds items 0 to 2. A column count of zero or less puts all items in one column.
    const int lignes = colonnes > 0 ? int((items.size() + colonnes - 1) / colonnes) : int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *bouton = new QRadioButton(items[i], this);
        FBoutons->addButton(bouton, i);
        grille->addWidget(bouton, i % lignes, i / lignes);
    }
    TabulationSurLeChoix(FBoutons);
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
    // Without a chosen item, QGroupBox's own handling applies.
    if (QAbstractButton *choisi = FBoutons->checkedButton())
        choisi->setFocus(evenement->reason());
    else
        QGroupBox::focusInEvent(evenement);
}
