#include "components/ListViewTriable.h"

#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <stdexcept>

namespace {

constexpr int RoleObjet = Qt::UserRole;

// The rows order themselves by their list's comparison, so that the tree's own stable sort
// keeps the selection and the current row where they were.
class TLigneTriable : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &autre) const override
    {
        const auto *liste = static_cast<const TListViewTriable *>(treeWidget());
        return liste->Comparer(*this, autre) < 0;
    }
};

} // namespace

TListViewTriable::TListViewTriable(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &TListViewTriable::ColumnClick);
}

int LargeurColonne(const QTreeView &liste, int colonne, int largeur, const QStringList &textesUsuels)
{
    // As the rows draw a text: a margin on each side (and a pixel for the rounding of the text's
    // layout), and the picture with its own margins before the first column's text.
    const int marge = 2 * (liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1) + 1;
    const int image = colonne == 0 ? liste.iconSize().width() + marge : 0;
    int besoin = qMax(largeur, liste.header()->sectionSizeHint(colonne));
    for (const QString &texte : textesUsuels)
        besoin = qMax(besoin, liste.fontMetrics().horizontalAdvance(texte) + marge + image);
    return besoin;
}

int LargeurColonnes(const QTreeView &liste)
{
    int largeur = 2 * liste.frameWidth() + liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
    for (int colonne = 0; colonne < liste.header()->count(); ++colonne)
        largeur += liste.columnWidth(colonne);
    return largeur;
}

void TListViewTriable::DefinirColonnes(const QStringList &titres, const QList<int> &largeurs,
                                       const QList<QStringList> &textesUsuels)
{
    setColumnCount(int(titres.size()));
    setHeaderLabels(titres);
    for (int i = 0; i < largeurs.size() && i < titres.size(); ++i)
        setColumnWidth(i, LargeurColonne(*this, i, largeurs[i], textesUsuels.value(i)));
    FTriCroissant.assign(std::size_t(titres.size()), true);
    FColonneTri = 0;
}

void TListViewTriable::SetEditionLibelles(bool edition)
{
    FEditionLibelles = edition;
    setEditTriggers(edition ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

QTreeWidgetItem *TListViewTriable::AjouterLigne(const QStringList &textes, const void *objet)
{
    auto *ligne = new TLigneTriable(textes);
    ligne->setData(0, RoleObjet, QVariant::fromValue(reinterpret_cast<quintptr>(objet)));
    if (FEditionLibelles)
        ligne->setFlags(ligne->flags() | Qt::ItemIsEditable);
    addTopLevelItem(ligne);
    return ligne;
}

void *TListViewTriable::ObjetLigne(const QTreeWidgetItem &ligne)
{
    return reinterpret_cast<void *>(ligne.data(0, RoleObjet).value<quintptr>());
}

int TListViewTriable::Indice(int colonne) const
{
    if (colonne < 0 || std::size_t(colonne) >= FTriCroissant.size())
        throw std::out_of_range("colonne de tri hors limites");
    return colonne;
}

bool TListViewTriable::TriCroissant(int colonne) const
{
    return FTriCroissant[std::size_t(Indice(colonne))];
}

void TListViewTriable::Trier(int colonne)
{
    FColonneTri = Indice(colonne);
    if (!FComparaison)
        return;
    // A descending sort is the ascending one with the comparison's answer negated.
    sortItems(FColonneTri, FTriCroissant[std::size_t(FColonneTri)] ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TListViewTriable::TrierPuisInverser(int colonne)
{
    Trier(colonne);
    FTriCroissant[std::size_t(colonne)] = !FTriCroissant[std::size_t(colonne)];
}

int TListViewTriable::Comparer(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const
{
    return FComparaison ? FComparaison(ligne1, ligne2, FColonneTri) : 0;
}

bool TListViewTriable::edit(const QModelIndex &index, EditTrigger declencheur, QEvent *evenement)
{
    if (index.column() != 0 || !FEditionLibelles)
        return false;
    return QTreeWidget::edit(index, declencheur, evenement);
}

int ComparerDates(double date1, double date2)
{
    if (date1 == date2)
        return 0;
    return date1 < date2 ? -1 : 1;
}
