/*
 * Tests TListViewTriable against a model of the order it should keep. TListeEtOrdre makes each
 * change twice: once on the widget, and once on a deque of records whose pointer vector is
 * re-sorted stably. Lignes and Attendues then compare the two row by row. The cases cover ties,
 * insertions at an end, and rewrites that move the current row. In each case the selection and the
 * scroll position must survive.
 */
#include "components/ListViewTriable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The record each row points to; its shown text comes from Textes.
struct TFiche {
    QString Nom;
    double Date = 0;
};

// The list beside the order that the sortable lists are specified to keep: every added or
// rewritten row re-sorts the whole list, stably, by the current column with its flag as it
// stands; a header click sorts, then turns the column's flag round.
struct TListeEtOrdre {
    // Eight records go into the list in insertion order, and Retrier sorts the widget. Trier(0)
    // then sorts the model by name, ascending. Trier leaves the flag as it is, so the name flag is
    // still ascending afterwards.
    TListeEtOrdre()
    {
        Liste.DefinirColonnes({u"Nom"_s, u"Date"_s}, {100, 80});
        // The key is the name for column 0 and the date for any other column.
        Liste.SetCle([](const QTreeWidgetItem &ligne, int colonne) -> TCleTri {
            const auto *fiche = TListViewTriable::Objet<const TFiche>(ligne);
            if (colonne == 0)
                return fiche->Nom;
            return fiche->Date;
        });
        // Names and dates that tie, accents and case, an empty name.
        for (const auto &[nom, date] : std::initializer_list<std::pair<QString, double>>{{u"émile"_s, 3},
                                                                                         {u"Emile"_s, 1},
                                                                                         {u"abel"_s, 2},
                                                                                         {u"Zoé"_s, 3},
                                                                                         {u"abel"_s, 1},
                                                                                         {QString(), 2},
                                                                                         {u"Ève"_s, 3},
                                                                                         {u"emile"_s, 2}})
            Ajouter(nom, date);
        for (TFiche *f : Ordre)
            Liste.AjouterLigne(Textes(*f), f);
        Liste.Retrier();
        Trier(0);
    }

    static QStringList Textes(const TFiche &f) { return {f.Nom, QString::number(f.Date)}; }

    TFiche *Ajouter(const QString &nom, double date)
    {
        // A deque keeps references valid on push_back, so pointers held in Ordre and in the rows
        // stay good as records are added.
        Fiches.push_back({nom, date});
        Ordre.push_back(&Fiches.back());
        return &Fiches.back();
    }

    void Trier(int colonne)
    {
        const bool croissant = Croissant[std::size_t(colonne)];
        const auto ordre = [colonne](const TFiche *a, const TFiche *b) {
            return colonne == 0 ? ComparerTextes(a->Nom, b->Nom) : ComparerDates(a->Date, b->Date);
        };
        // Descending swaps the arguments instead of negating the result, so ties compare false
        // both ways and stable_sort keeps their earlier order.
        std::stable_sort(Ordre.begin(), Ordre.end(), [&](const TFiche *a, const TFiche *b) {
            return croissant ? ordre(a, b) < 0 : ordre(b, a) < 0;
        });
        // Remembered so that later insertions and rewrites re-sort by the last sorted column.
        Colonne = colonne;
    }

    // The sort uses the flag before the flip. The first click on a column sorts it ascending and
    // leaves the flag descending, so a second click sorts descending and sets it back to
    // ascending.
    void Cliquer(int colonne)
    {
        Liste.TrierPuisInverser(colonne);
        Trier(colonne);
        Croissant[std::size_t(colonne)] = !Croissant[std::size_t(colonne)];
    }

    // The new record goes to the end of Ordre before the stable sort, so it lands after its
    // equals.
    void Inserer(const QString &nom, double date)
    {
        TFiche *f = Ajouter(nom, date);
        Liste.InsererLigne(Textes(*f), f);
        Trier(Colonne);
    }

    // The row is found by its record pointer, because names repeat.
    void Recrire(TFiche &f, const QString &nom)
    {
        f.Nom = nom;
        for (int i = 0; i < Liste.topLevelItemCount(); ++i)
            if (TListViewTriable::Objet<const TFiche>(*Liste.topLevelItem(i)) == &f)
                Liste.RecrireLigne(*Liste.topLevelItem(i), Textes(f));
        Trier(Colonne);
    }

    // Each row's first column must show its record's current name, so a row whose text was not
    // rewritten fails here.
    std::vector<const TFiche *> Lignes() const
    {
        std::vector<const TFiche *> lignes;
        for (int i = 0; i < Liste.topLevelItemCount(); ++i) {
            lignes.push_back(TListViewTriable::Objet<const TFiche>(*Liste.topLevelItem(i)));
            EXPECT_EQ(Liste.topLevelItem(i)->text(0), lignes.back()->Nom);
        }
        return lignes;
    }
    std::vector<const TFiche *> Attendues() const { return {Ordre.begin(), Ordre.end()}; }

    // Exactly one row must be selected, and it must be the current one.
    const TFiche *Choisie() const
    {
        const auto choisies = Liste.selectedItems();
        EXPECT_EQ(choisies.size(), 1);
        EXPECT_EQ(Liste.currentItem(), choisies.value(0));
        return choisies.isEmpty() ? nullptr : TListViewTriable::Objet<const TFiche>(*choisies.first());
    }

    TListViewTriable Liste;
    std::deque<TFiche> Fiches;
    std::vector<TFiche *> Ordre;
    // One flag per column: name at index 0, date at index 1.
    std::vector<bool> Croissant{true, true};
    int Colonne = 0;
};

TEST(ListeTriable, UneLigneAjouteeOuRecriteVaOuLaMettraitUnTriDeToutes)
{
    const struct {
        const char *Cas;
        std::vector<int> Clics;
    } cas[] = {
        {"par nom", {}},      {"par nom, tourné par un clic", {0}},      {"par nom, deux clics", {0, 0}},
        {"par date", {1, 1}}, {"par date, tournée par un clic", {0, 1}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        TListeEtOrdre l;
        for (int colonne : c.Clics)
            l.Cliquer(colonne);
        ASSERT_EQ(l.Lignes(), l.Attendues());
        // The selected row is the one that moves the most.
        TFiche *choisie = l.Ordre[2];
        l.Liste.setCurrentItem(l.Liste.topLevelItem(2));

        l.Inserer(u"abel"_s, 2);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "ajout parmi des égales";
        l.Inserer(u"zoe"_s, 0);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "ajout à une extrémité";
        l.Recrire(*choisie, u"zzz"_s);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "la ligne choisie va au bout";
        l.Recrire(*choisie, u"Abel"_s);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "et revient";
        l.Recrire(*l.Ordre[4], u"abel"_s);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "une autre rejoint ses égales";
        // A rewrite that changes nothing must leave the row where it is.
        l.Recrire(*l.Ordre.back(), l.Ordre.back()->Nom);
        EXPECT_EQ(l.Lignes(), l.Attendues()) << "récrite sans changement";
        // The selection follows its record through every move.
        EXPECT_EQ(l.Choisie(), choisie);
    }
}

// The current row rewritten so that it moves to the other end leaves the list where the user
// scrolled it, at either end.
TEST(ListeTriable, UneLigneRecriteQuiSeDeplaceNeFaitPasDefilerLaListe)
{
    TListeEtOrdre l;
    // Four rows plus the header, so the eight rows must scroll; the next check confirms it.
    l.Liste.resize(200, 4 * l.Liste.sizeHintForRow(0) + l.Liste.header()->height());
    l.Liste.show();
    QScrollBar *barre = l.Liste.verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    const struct {
        const char *Cas;
        int Defilement;
        int Ligne;
        QString Nom;
    } cas[] = {
        {"la première ligne part au bout", 0, 0, u"zzz"_s},
        {"la dernière revient en tête", barre->maximum(), l.Liste.topLevelItemCount() - 1, u"aaa"_s},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        barre->setValue(c.Defilement);
        TFiche *choisie = l.Ordre[std::size_t(c.Ligne)];
        l.Liste.setCurrentItem(l.Liste.topLevelItem(c.Ligne));
        // Making a row current might scroll the list, so this confirms the starting position
        // before the rewrite.
        ASSERT_EQ(barre->value(), c.Defilement);
        l.Recrire(*choisie, c.Nom);
        EXPECT_EQ(l.Lignes(), l.Attendues());
        EXPECT_EQ(l.Choisie(), choisie);
        EXPECT_EQ(barre->value(), c.Defilement);
    }
}

} // namespace
