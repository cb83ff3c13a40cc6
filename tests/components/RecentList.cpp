/*
 * Tests TRecentFileList fastened to a File menu. AddFile puts the newest name first, moves a
 * present name to the head and drops names past the maximum. RemoveFile takes out only the exact
 * name. GetText and SetText store the list as text separated by "|", and SetText takes a stored
 * list whole. Each entry is labelled with a counter and sends its file name through MenuClick; the
 * mode puts the entries beside the item or inside its submenu.
 */
#include "components/RecentList.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Separators become "-" so that a whole menu's layout compares as a string list.
QStringList Textes(const QList<QAction *> &actions)
{
    QStringList t;
    for (const QAction *a : actions)
        t.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// A File menu with the recent-file item between two others, as a window holds it.
struct TMenuFichier {
    QObject Fenetre;
    QMenu Menu;
    QAction *Avant = Menu.addAction(QStringLiteral("Avant"));
    QMenu *Recents = Menu.addMenu(QStringLiteral("Récents"));
    QAction *Apres = Menu.addAction(QStringLiteral("Après"));
    // Declared last, so the list is built after, and destroyed before, the menu it fills.
    TRecentFileList Liste{&Fenetre};

    explicit TMenuFichier(int maximum = 4)
    {
        Liste.SetMaxEntries(maximum);
        // The submenu's action sits between "Avant" and "Après".
        Liste.SetMenuItem(Recents->menuAction());
    }
};

} // namespace

TEST(RecentList, LeDernierEnTeteSansDoublonEtDansLaLimite)
{
    TMenuFichier m;
    for (const char *f : {"/a.kvl", "/b.kvl", "/c.kvl"})
        m.Liste.AddFile(QString::fromUtf8(f));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/c.kvl"_s, u"/b.kvl"_s, u"/a.kvl"_s}));

    // Already first: nothing changes.
    m.Liste.AddFile(QStringLiteral("/c.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/c.kvl"_s, u"/b.kvl"_s, u"/a.kvl"_s}));
    // Further down: moved to the head.
    m.Liste.AddFile(QStringLiteral("/a.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/a.kvl"_s, u"/c.kvl"_s, u"/b.kvl"_s}));

    m.Liste.AddFile(QStringLiteral("/d.kvl"));
    // With the maximum of 4, adding /e.kvl to d, a, c, b pushes /b.kvl off the end. The labels are
    // numbered from 0.
    m.Liste.AddFile(QStringLiteral("/e.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/e.kvl"_s, u"/d.kvl"_s, u"/a.kvl"_s, u"/c.kvl"_s}));
    EXPECT_EQ(Textes(m.Recents->actions()),
              QStringList({u"&0 /e.kvl"_s, u"&1 /d.kvl"_s, u"&2 /a.kvl"_s, u"&3 /c.kvl"_s}));
}

TEST(RecentList, RetraitDuNomExact)
{
    TMenuFichier m;
    // The trailing "|" gives no entry, so two files are read.
    m.Liste.SetText(QStringLiteral("/a.kvl|/b.kvl|"));
    const QList<QAction *> avant = m.Recents->actions();
    // A name differing only in case removes nothing, and the menu keeps the very same action
    // objects.
    for (const char *absent : {"/absent.kvl", "/A.KVL"}) {
        m.Liste.RemoveFile(QString::fromUtf8(absent));
        EXPECT_EQ(m.Recents->actions(), avant) << absent;
    }

    m.Liste.RemoveFile(QStringLiteral("/a.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/b.kvl"_s}));
    // The entries that remain are numbered from 0 again.
    EXPECT_EQ(Textes(m.Recents->actions()), QStringList({u"&0 /b.kvl"_s}));
}

// Names that differ only in case are two files here.
TEST(RecentList, LaCasseDistingueLesFichiers)
{
    TMenuFichier m;
    m.Liste.AddFile(QStringLiteral("/club/Club.kvl"));
    m.Liste.AddFile(QStringLiteral("/club/club.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/club/club.kvl"_s, u"/club/Club.kvl"_s}));
    m.Liste.AddFile(QStringLiteral("/club/Club.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/club/Club.kvl"_s, u"/club/club.kvl"_s}));
}

// Any name a file may have here comes back from the stored text as it was.
TEST(RecentList, TouteNomSurvitAuTexte)
{
    // The names hold the separator, blanks at either end, percent signs and tabs, and each must
    // survive GetText and SetText.
    const QStringList noms = {u"/saisons/a|b.kvl"_s,    u"/saisons/ blanc devant.kvl"_s, u"/saisons/derrière.kvl  "_s,
                              u"/saisons/100%25.kvl"_s, u"/saisons/tab\t.kvl\t"_s,       u"/saisons/é|ß %.kvl"_s,
                              u"/saisons/simple.kvl"_s};
    TMenuFichier m(10);
    // Added in reverse so that the newest-first list matches noms.
    for (auto it = noms.crbegin(); it != noms.crend(); ++it)
        m.Liste.AddFile(*it);
    ASSERT_EQ(m.Liste.Files(), noms);
    TMenuFichier relue(10);
    relue.Liste.SetText(m.Liste.GetText());
    EXPECT_EQ(relue.Liste.Files(), noms);

    // Lists written before are read as they were.
    relue.Liste.SetText(QStringLiteral("/saisons/100%41.kvl|/b.kvl|"));
    // A percent sequence in text read this way stays as written.
    EXPECT_EQ(relue.Liste.Files(), QStringList({u"/saisons/100%41.kvl"_s, u"/b.kvl"_s}));
}

TEST(RecentList, TexteDuRegistre)
{
    TMenuFichier m;
    // With no files the text is empty. Otherwise each name is followed by "|", newest first.
    EXPECT_EQ(m.Liste.GetText(), u"");
    m.Liste.AddFile(QStringLiteral("C:\\B.kvl"));
    m.Liste.AddFile(QStringLiteral("C:\\A.kvl"));
    EXPECT_EQ(m.Liste.GetText(), u"C:\\A.kvl|C:\\B.kvl|");

    // Empty pieces are skipped and the blanks around each name are trimmed.
    m.Liste.SetText(QStringLiteral("|  C:\\A.kvl |C:\\B.kvl"));
    EXPECT_EQ(m.Liste.Files(), QStringList({u"C:\\A.kvl"_s, u"C:\\B.kvl"_s}));
    // A stored list is taken whole, duplicates and surplus included.
    m.Liste.SetText(QStringLiteral("/1|/2|/3|/4|/5|/1|"));
    EXPECT_EQ(m.Liste.Files().size(), 6);
    EXPECT_EQ(m.Recents->actions().size(), 6);
    m.Liste.AddFile(QStringLiteral("/6"));
    // The next AddFile trims the list to the maximum: /6, then the first three stored names.
    EXPECT_EQ(m.Liste.Files(), QStringList({u"/6"_s, u"/1"_s, u"/2"_s, u"/3"_s}));
    EXPECT_EQ(m.Recents->actions().size(), 4);
}

TEST(RecentList, UnChoixDuMenuDonneSonFichier)
{
    TMenuFichier m;
    m.Liste.SetText(QStringLiteral("/a.kvl|/b & c.kvl|/d.kvl|"));
    TRecentFileList *emetteur = nullptr;
    QString choisi;
    QObject::connect(&m.Liste, &TRecentFileList::MenuClick, [&](TRecentFileList *sender, const QString &nom) {
        emetteur = sender;
        choisi = nom;
    });
    // The third entry, /d.kvl.
    m.Recents->actions().at(2)->trigger();
    EXPECT_EQ(emetteur, &m.Liste);
    EXPECT_EQ(choisi, u"/d.kvl");
    // A "&" of a name is shown as itself.
    EXPECT_EQ(m.Recents->actions().at(1)->text(), u"&1 /b && c.kvl");
    m.Recents->actions().at(1)->trigger();
    EXPECT_EQ(choisi, u"/b & c.kvl");

    // The labels then count from 1.
    m.Liste.SetInitialCounter(1);
    EXPECT_EQ(Textes(m.Recents->actions()).first(), u"&1 /a.kvl");
}

TEST(RecentList, PlaceDesEntreesSelonLeMode)
{
    const struct {
        TRecentFileListMode Mode;
        QStringList Menu;
        int DansSousMenu;
    } cas[] = {
        {TRecentFileListMode::rflBefore, {u"Avant"_s, u"&0 /a"_s, u"&1 /b"_s, u"Récents"_s, u"Après"_s}, 0},
        {TRecentFileListMode::rflAfter, {u"Avant"_s, u"Récents"_s, u"&0 /a"_s, u"&1 /b"_s, u"Après"_s}, 0},
        {TRecentFileListMode::rflSubMenu, {u"Avant"_s, u"Récents"_s, u"Après"_s}, 2},
    };
    for (const auto &c : cas) {
        TMenuFichier m;
        m.Liste.SetMode(c.Mode);
        m.Liste.SetText(QStringLiteral("/a|/b|"));
        // Before and after put the entries into the parent menu around the "Récents" item and
        // leave its submenu empty; the submenu mode fills the submenu instead.
        EXPECT_EQ(Textes(m.Menu.actions()), c.Menu) << int(c.Mode);
        EXPECT_EQ(m.Recents->actions().size(), c.DansSousMenu) << int(c.Mode);
    }
    // Without a menu item the list is kept, and no item is made.
    QObject fenetre;
    TRecentFileList seule(&fenetre);
    seule.AddFile(QStringLiteral("/a"));
    EXPECT_TRUE(seule.MenuItems().isEmpty());
    EXPECT_EQ(seule.Files().size(), 1);
}
