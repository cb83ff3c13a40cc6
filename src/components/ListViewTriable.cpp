#include "components/ListViewTriable.h"

#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// The rows order themselves by their list's comparison, so that the tree's own stable sort
// keeps the selection and the current row where they were. Each keeps its record and the keys
// asked of it, column by column as the list is first sorted by each.
class TLigneTriable : public QTreeWidgetItem {
public:
    TLigneTriable(const QStringList &textes, const void *objet) : QTreeWidgetItem(textes), FObjet(objet) {}

    const void *Objet() const { return FObjet; }

    const TCleTri &Cle(int colonne, const TListViewTriable::TFonctionCle &cle) const
    {
        if (FCles.size() <= std::size_t(colonne))
            FCles.resize(std::size_t(colonne) + 1);
        std::optional<TCleTri> &c = FCles[std::size_t(colonne)];
        if (!c)
            c.emplace(cle(*this, colonne));
        return *c;
    }
    // The record's values have changed.
    void OublierCles() { FCles.clear(); }

    bool operator<(const QTreeWidgetItem &autre) const override
    {
        const auto *liste = static_cast<const TListViewTriable *>(treeWidget());
        return liste->Comparer(*this, autre) < 0;
    }

private:
    const void *FObjet;
    mutable std::vector<std::optional<TCleTri>> FCles;
};

const TLigneTriable &Ligne(const QTreeWidgetItem &ligne)
{
    return static_cast<const TLigneTriable &>(ligne);
}

} // namespace

int TCleTri::Comparer(const TCleTri &autre) const
{
    const auto *nombre = std::get_if<double>(&FCle);
    const auto *autreNombre = std::get_if<double>(&autre.FCle);
    if (nombre && autreNombre)
        return ComparerDates(*nombre, *autreNombre);
    if (!nombre && !autreNombre)
        return std::get<TCleTexte>(FCle).Comparer(std::get<TCleTexte>(autre.FCle));
    // A column holds keys of one kind; should two kinds meet, numbers come first.
    return nombre ? -1 : 1;
}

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
    FOrdreLignes = {};
}

void TListViewTriable::SetEditionLibelles(bool edition)
{
    FEditionLibelles = edition;
    setEditTriggers(edition ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

QTreeWidgetItem *TListViewTriable::NouvelleLigne(const QStringList &textes, const void *objet) const
{
    auto *ligne = new TLigneTriable(textes, objet);
    if (FEditionLibelles)
        ligne->setFlags(ligne->flags() | Qt::ItemIsEditable);
    return ligne;
}

QTreeWidgetItem *TListViewTriable::AjouterLigne(const QStringList &textes, const void *objet)
{
    QTreeWidgetItem *ligne = NouvelleLigne(textes, objet);
    addTopLevelItem(ligne);
    FOrdreLignes = {};
    return ligne;
}

QTreeWidgetItem *TListViewTriable::InsererLigne(const QStringList &textes, const void *objet)
{
    if (!EnOrdre()) {
        QTreeWidgetItem *ligne = AjouterLigne(textes, objet);
        Retrier();
        return ligne;
    }
    QTreeWidgetItem *ligne = NouvelleLigne(textes, objet);
    // Re-sorting would leave it after the rows that sort equal, as a row added at the end.
    insertTopLevelItem(Borne(*ligne, -1, true), ligne);
    return ligne;
}

void TListViewTriable::RecrireLigne(QTreeWidgetItem &ligne, const QStringList &textes)
{
    for (int i = 0; i < textes.size(); ++i)
        ligne.setText(i, textes[i]);
    static_cast<TLigneTriable &>(ligne).OublierCles();
    if (!EnOrdre()) {
        Retrier();
        return;
    }
    // The other rows are still in order. A stable sort keeps the row among those that sort
    // equal where it stood: after those before it and before those after it.
    const int depuis = indexOfTopLevelItem(&ligne);
    const int vers = std::clamp(depuis, Borne(ligne, depuis, false), Borne(ligne, depuis, true));
    Deplacer(ligne, depuis, vers);
}

int TListViewTriable::Ordre(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const
{
    const int ordre = Comparer(ligne1, ligne2);
    return TriCroissant(FColonneTri) ? ordre : -ordre;
}

int TListViewTriable::Borne(const QTreeWidgetItem &ligne, int sauf, bool apres) const
{
    // A binary search in the rows but the one at `sauf`, which are in order, for the first that
    // sorts after the row (`apres`), or that does not sort before it; its rank without that one.
    int bas = 0;
    int haut = topLevelItemCount() - (sauf >= 0 ? 1 : 0);
    while (bas < haut) {
        const int milieu = bas + (haut - bas) / 2;
        const int ordre = Ordre(*topLevelItem(sauf >= 0 && milieu >= sauf ? milieu + 1 : milieu), ligne);
        if (apres ? ordre <= 0 : ordre < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

void TListViewTriable::Deplacer(QTreeWidgetItem &ligne, int depuis, int vers)
{
    if (vers == depuis)
        return;
    // Taking the row out moves the selection and the current row elsewhere; both are put back
    // as they were, without the list telling anyone of a change that is not one.
    const QList<QTreeWidgetItem *> selection = selectedItems();
    const bool courante = currentItem() == &ligne;
    const bool deplacees = courante || ligne.isSelected();
    const bool defilement = hasAutoScroll();
    const QSignalBlocker silence(this);
    setAutoScroll(false);
    takeTopLevelItem(depuis);
    insertTopLevelItem(vers, &ligne);
    if (deplacees) {
        clearSelection();
        for (QTreeWidgetItem *choisie : selection)
            choisie->setSelected(true);
        if (courante)
            selectionModel()->setCurrentIndex(indexFromItem(&ligne), QItemSelectionModel::NoUpdate);
    }
    setAutoScroll(defilement);
}

void *TListViewTriable::ObjetLigne(const QTreeWidgetItem &ligne)
{
    return const_cast<void *>(Ligne(ligne).Objet());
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
    if (!FCle)
        return;
    // A descending sort is the ascending one with the comparison's answer negated.
    const bool croissant = FTriCroissant[std::size_t(FColonneTri)];
    sortItems(FColonneTri, croissant ? Qt::AscendingOrder : Qt::DescendingOrder);
    FOrdreLignes = {FColonneTri, croissant};
}

void TListViewTriable::TrierPuisInverser(int colonne)
{
    Trier(colonne);
    FTriCroissant[std::size_t(colonne)] = !FTriCroissant[std::size_t(colonne)];
}

bool TListViewTriable::EnOrdre() const
{
    return FCle && FOrdreLignes.Colonne == FColonneTri && FOrdreLignes.Croissant == TriCroissant(FColonneTri);
}

int TListViewTriable::Comparer(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const
{
    if (!FCle)
        return 0;
    return Ligne(ligne1).Cle(FColonneTri, FCle).Comparer(Ligne(ligne2).Cle(FColonneTri, FCle));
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
