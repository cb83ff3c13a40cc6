/*
 * Makes labels, buttons, group boxes, edits and column lists, each named by its object name, with
 * helpers that read and remove a list's selected row. TTouchesListe is an event filter owned by
 * its list that turns Enter and Delete into the caller's commands. The filter is destroyed along
 * with its list.
 */
#include "widgets/Controles.h"

#include "components/ListViewTriable.h"
#include "widgets/Saisie1252.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

QLabel *CreerLibelle(const QString &nom, const QString &texte, QWidget *parent)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    return label;
}

QPushButton *CreerBouton(const QString &nom, const QString &texte, const QString &bulle, QWidget *parent)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    if (!bulle.isEmpty())
        bouton->setToolTip(bulle);
    // A button that is not auto-default leaves Enter to the dialog's default button, even when
    // this button has the focus.
    bouton->setAutoDefault(false);
    return bouton;
}

QGroupBox *CreerGroupe(const QString &nom, const QString &titre, QWidget *parent)
{
    auto *groupe = new QGroupBox(titre, parent);
    groupe->setObjectName(nom);
    return groupe;
}

QLineEdit *CreerEdit(const QString &nom, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(nom);
    RefuserHors1252(edit);
    return edit;
}

void FaireAffichageTotal(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    QFont police = edit->font();
    police.setBold(true);
    edit->setFont(police);
    QPalette p = edit->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // The base takes the button colour of the same group, and the text stays black even in the
        // disabled group.
        p.setColor(g, QPalette::Base, p.color(g, QPalette::Button));
        p.setColor(g, QPalette::Text, Qt::black);
    }
    edit->setPalette(p);
}

QTreeWidget *CreerListeColonnes(const QString &nom, const QStringList &titres, const QList<int> &largeurs, int droite,
                                QWidget *parent, const QList<QStringList> &textesUsuels)
{
    auto *liste = new QTreeWidget(parent);
    liste->setObjectName(nom);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSortingEnabled(false);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setIconSize(QSize(16, 16));
    liste->setHeaderLabels(titres);
    liste->header()->setSectionsClickable(false);
    liste->header()->setSectionsMovable(false);
    liste->header()->setStretchLastSection(false);
    // An index outside the titles aligns nothing, so -1 asks for no right-aligned column.
    if (droite >= 0 && droite < titres.size())
        liste->headerItem()->setTextAlignment(droite, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < largeurs.size(); ++i)
        liste->setColumnWidth(i, LargeurColonne(*liste, i, largeurs[i], textesUsuels.value(i)));
    // The selection keeps its colour when the list loses the focus.
    QPalette p = liste->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    liste->setPalette(p);
    return liste;
}

int LigneSelectionnee(const QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> selection = liste->selectedItems();
    // This is the first selected item's index among the top-level rows, and under single selection
    // there is at most one.
    return selection.isEmpty() ? -1 : liste->indexOfTopLevelItem(selection.constFirst());
}

void SupprimerLigne(QTreeWidget *liste, int index)
{
    // takeTopLevelItem detaches the row and hands it back, so it must be deleted here. An index
    // out of range gives null, and deleting null does nothing.
    delete liste->takeTopLevelItem(index);
    liste->clearSelection();
    // Clearing the current item as well keeps the next key from acting on the row that has moved
    // into the removed one's place.
    liste->setCurrentItem(nullptr);
}

namespace {

class TTouchesListe : public QObject {
public:
    TTouchesListe(QTreeWidget *liste, std::function<void()> entree, std::function<void()> suppression)
        : QObject(liste), FEntree(std::move(entree)), FSuppression(std::move(suppression))
    {
        liste->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return QObject::eventFilter(objet, evenement);
        switch (static_cast<QKeyEvent *>(evenement)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FEntree();
            // Returning true consumes the key, so the list itself never sees Enter or Delete.
            return true;
        case Qt::Key_Delete:
            FSuppression();
            return true;
        default:
            return false;
        }
    }

private:
    std::function<void()> FEntree;
    std::function<void()> FSuppression;
};

} // namespace

void SurTouchesListe(QTreeWidget *liste, std::function<void()> entree, std::function<void()> suppression)
{
    // The filter is parented to the list and freed with it, so the pointer need not be kept.
    new TTouchesListe(liste, std::move(entree), std::move(suppression));
}
