#pragma once
// A list of records in columns that sorts by the column whose header is clicked. Each column
// keeps its own direction, ascending at first; a click sorts by the column in its direction and
// then turns the direction round, so the next click on it sorts the other way. Each row carries
// the record it shows, and the owner gives the key a record sorts by in each column, never the
// text shown; each row asks it once per column, so that a sort only compares keys.

#include "common/Utilitaires.h" // ComparerTextes, the order of the texts in the lists

#include <QString>
#include <QTreeWidget>
#include <functional>
#include <variant>
#include <vector>

// The width of a list's column on this system's font: the designed `largeur`, widened to what
// the column's title needs and to the widest of `textesUsuels`, the texts it usually shows (a
// full date, "Compétition"), beside the row's picture in the first column.
int LargeurColonne(const QTreeView &liste, int colonne, int largeur, const QStringList &textesUsuels = {});
// The width a list needs to show all its columns whole, without scrolling sideways, even once
// its rows are more than it shows and its vertical scroll bar takes its room.
int LargeurColonnes(const QTreeView &liste);

// What a row sorts by in a column: a date as a number, a text in the program's order of texts.
class TCleTri {
public:
    TCleTri(double nombre) : FCle(nombre) {}
    TCleTri(const QString &texte) : FCle(TCleTexte(texte)) {}
    // -1, 0 or 1, as ComparerDates and ComparerTextes answer.
    int Comparer(const TCleTri &autre) const;

private:
    std::variant<double, TCleTexte> FCle;
};

class TListViewTriable : public QTreeWidget {
    Q_OBJECT
public:
    // The key of a row's record in a column.
    using TFonctionCle = std::function<TCleTri(const QTreeWidgetItem &ligne, int colonne)>;

    explicit TListViewTriable(QWidget *parent = nullptr);

    // Sets the columns, each at least as wide as LargeurColonne with the column's usual texts;
    // every direction becomes ascending and the first column the current one.
    void DefinirColonnes(const QStringList &titres, const QList<int> &largeurs,
                         const QList<QStringList> &textesUsuels = {});
    void SetCle(TFonctionCle cle) { FCle = std::move(cle); }
    // The caption of a row (its first column) can be edited in place; nothing reads it back.
    void SetEditionLibelles(bool edition);

    // A new row at the end, showing `textes` and carrying `objet`: a refill adds every row so,
    // then sorts once (Retrier).
    QTreeWidgetItem *AjouterLigne(const QStringList &textes, const void *objet);
    // A new row where re-sorting the list would put it, after the rows that sort equal.
    QTreeWidgetItem *InsererLigne(const QStringList &textes, const void *objet);
    // Shows `textes` in the row, which takes the place that re-sorting the list would give it,
    // selected and current if it was.
    void RecrireLigne(QTreeWidgetItem &ligne, const QStringList &textes);
    template <class T> static T *Objet(const QTreeWidgetItem &ligne) { return static_cast<T *>(ObjetLigne(ligne)); }

    int ColonneTri() const { return FColonneTri; }
    bool TriCroissant(int colonne) const;
    // Sorts by the column in its current direction; it becomes the current column.
    void Trier(int colonne);
    // After a refill: sorts again by the current column.
    void Retrier() { Trier(FColonneTri); }
    // The rows stand as Retrier would put them: nothing added at the end since the last sort,
    // and no header click since (a click leaves the rows in the direction it has just turned round).
    bool EnOrdre() const;
    // What a header click does: sorts, then turns the column's direction round.
    void TrierPuisInverser(int colonne);

    // The order of two rows by the current column, ascending (for the rows' sort).
    int Comparer(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const;

signals:
    // A click on the header of a column.
    void ColumnClick(int colonne);

protected:
    bool edit(const QModelIndex &index, EditTrigger declencheur, QEvent *evenement) override;

private:
    static void *ObjetLigne(const QTreeWidgetItem &ligne);
    int Indice(int colonne) const; // the column, checked
    QTreeWidgetItem *NouvelleLigne(const QStringList &textes, const void *objet) const;
    // The order of two rows as Retrier sorts them.
    int Ordre(const QTreeWidgetItem &ligne1, const QTreeWidgetItem &ligne2) const;
    // Where `ligne` goes among the rows but the one at `sauf` (-1: among all): after those that
    // sort equal (`apres`), or before them.
    int Borne(const QTreeWidgetItem &ligne, int sauf, bool apres) const;
    void Deplacer(QTreeWidgetItem &ligne, int depuis, int vers);

    TFonctionCle FCle;
    std::vector<bool> FTriCroissant;
    int FColonneTri = 0;
    bool FEditionLibelles = false;
    // How the rows stand: sorted by this column in this direction, unless a row was added at the end since.
    struct TOrdreLignes {
        int Colonne = -1;
        bool Croissant = true;
    };
    TOrdreLignes FOrdreLignes;
};

// The comparisons of sortable lists: dates as numbers (-1, 0 or 1), and texts with the
// program's one order of texts, ComparerTextes of the common routines.
int ComparerDates(double date1, double date2);
