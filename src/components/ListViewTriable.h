#pragma once
// A list of records in columns that sorts by the column whose header is clicked. Each column
// keeps its own direction, ascending at first; a click sorts by the column in its direction and
// then turns the direction round, so the next click on it sorts the other way. Each row carries
// the record it shows, and the owner compares the records, never the texts shown.

#include "common/Utilitaires.h" // ComparerTextes, the order of the texts in the lists

#include <QString>
#include <QTreeWidget>
#include <functional>
#include <vector>

// The width of a list's column on this system's font: the designed `largeur`, widened to what
// the column's title needs and to the widest of `textesUsuels`, the texts it usually shows (a
// full date, "Compétition"), beside the row's picture in the first column.
int LargeurColonne(const QTreeView &liste, int colonne, int largeur, const QStringList &textesUsuels = {});
// The width a list needs to show all its columns whole, without scrolling sideways, even once
// its rows are more than it shows and its vertical scroll bar takes its room.
int LargeurColonnes(const QTreeView &liste);

class TListViewTriable : public QTreeWidget {
    Q_OBJECT
public:
    // The ascending order of two rows by a column: < 0, 0 or > 0.
    using TComparaison = std::function<int(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2, int colonne)>;

    explicit TListViewTriable(QWidget *parent = nullptr);

    // Sets the columns, each at least as wide as LargeurColonne with the column's usual texts;
    // every direction becomes ascending and the first column the current one.
    void DefinirColonnes(const QStringList &titres, const QList<int> &largeurs,
                         const QList<QStringList> &textesUsuels = {});
    void SetComparaison(TComparaison comparaison) { FComparaison = std::move(comparaison); }
    // The caption of a row (its first column) can be edited in place; nothing reads it back.
    void SetEditionLibelles(bool edition);

    // A new row at the end, showing `textes` and carrying `objet`; the caller re-sorts.
    QTreeWidgetItem *AjouterLigne(const QStringList &textes, const void *objet);
    template <class T> static T *Objet(const QTreeWidgetItem &ligne) { return static_cast<T *>(ObjetLigne(ligne)); }

    int ColonneTri() const { return FColonneTri; }
    bool TriCroissant(int colonne) const;
    // Sorts by the column in its current direction; it becomes the current column.
    void Trier(int colonne);
    // After a refill or a rewritten row: sorts again by the current column.
    void Retrier() { Trier(FColonneTri); }
    // What a header click does: sorts, then turns the column's direction round.
    void TrierPuisInverser(int colonne);

    // The comparison of the list's own order (for the rows' sort).
    int Comparer(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const;

signals:
    // A click on the header of a column.
    void ColumnClick(int colonne);

protected:
    bool edit(const QModelIndex &index, EditTrigger declencheur, QEvent *evenement) override;

private:
    static void *ObjetLigne(const QTreeWidgetItem &ligne);
    int Indice(int colonne) const; // the column, checked

    TComparaison FComparaison;
    std::vector<bool> FTriCroissant;
    int FColonneTri = 0;
    bool FEditionLibelles = false;
};

// The comparisons of sortable lists: dates as numbers (-1, 0 or 1), and texts with the
// program's one order of texts, ComparerTextes of the common routines.
int ComparerDates(double date1, double date2);
