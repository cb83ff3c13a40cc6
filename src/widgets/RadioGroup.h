#pragma once
// A framed group of exclusive choices laid out in columns, filled column by column, with the
// index of the chosen item (-1 before any is chosen; an index out of range chooses nothing).

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &titre, const QStringList &items, int colonnes, QWidget *parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int NbItems() const;
    QRadioButton *Item(int index) const;

protected:
    // The focus given to the group goes to the chosen item.
    void focusInEvent(QFocusEvent *evenement) override;

private:
    QButtonGroup *FBoutons = nullptr;
};

// Tab and Maj+Tab reach a group of exclusive buttons on its chosen button, whichever had the
// focus last, and the arrow keys move the choice from it. Qt alone keeps the tab stop on the
// button focused last, even once the program has chosen another. For the buttons in `groupe`
// when it is called.
void TabulationSurLeChoix(QButtonGroup *groupe);
