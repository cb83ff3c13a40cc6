// The one-digit place editor of the bracket window: the keys it takes, what pasting lets in,
// and its place over the scrolled drawing.

#include "components/EditCompet.h"
#include "competition/Compets.h"
#include "competition/Tableaux.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the editor holds after each key of a sequence typed from empty, with places 1 to 3.
QString Taper(std::initializer_list<int> touches, int max = 3)
{
    TEditCompet edit(nullptr);
    edit.Max = max;
    for (int t : touches)
        QTest::keyClick(&edit, Qt::Key(t));
    return edit.text();
}

TRect DeuxUnitesParPixel(const TRect &r)
{
    return {r.Left / 2, -r.Top / 2, r.Right / 2, -r.Bottom / 2};
}

} // namespace

TEST(EditCompet, ChiffresDeUnAMax)
{
    const struct {
        std::initializer_list<int> touches;
        const char *texte;
    } cas[] = {
        {{Qt::Key_1}, "1"},
        {{Qt::Key_3}, "3"},
        {{Qt::Key_4}, ""},
        {{Qt::Key_9}, ""},
        {{Qt::Key_0}, ""},
        {{Qt::Key_A}, ""},
        {{Qt::Key_Space}, ""},
        {{Qt::Key_Minus}, ""},
        {{Qt::Key_2, Qt::Key_3}, "2"},
        {{Qt::Key_2, Qt::Key_Backspace}, ""},
        {{Qt::Key_2, Qt::Key_Return}, "2"},
        {{Qt::Key_2, Qt::Key_Enter}, "2"},
        {{Qt::Key_2, Qt::Key_Left, Qt::Key_Delete}, ""},
        {{Qt::Key_2, Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace}, ""},
        {{Qt::Key_2, Qt::Key_Home, Qt::Key_Backspace}, "2"},
        {{Qt::Key_2, Qt::Key_Up, Qt::Key_Down}, "2"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Taper(c.touches), QString::fromUtf8(c.texte)) << c.texte;
    // A heat without participants takes no digit.
    EXPECT_EQ(Taper({Qt::Key_1}, 0), QString());
}

TEST(EditCompet, UnChiffreSelectionneEstRemplace)
{
    TEditCompet edit(nullptr);
    edit.Max = 4;
    edit.SetTexte(QStringLiteral("2"));
    edit.SelectionnerTout();
    QTest::keyClick(&edit, Qt::Key_4);
    EXPECT_EQ(edit.Texte(), QStringLiteral("4"));
    // The arrows only move the cursor.
    QTest::keyClick(&edit, Qt::Key_Left);
    EXPECT_EQ(edit.cursorPosition(), 0);
    QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_EQ(edit.cursorPosition(), 1);
    // A place read from a file is shown whole.
    edit.SetTexte(QStringLiteral("12"));
    EXPECT_EQ(edit.Texte(), QStringLiteral("12"));
}

TEST(EditCompet, UnCollageSuitLaRegleDeLaFrappe)
{
    const struct {
        const char *colle;
        const char *texte;
    } cas[] = {{"2", "2"}, {"3", "3"}, {"5", ""}, {"x", ""}, {"12", ""}, {"", ""}, {" 2", ""}};
    for (const auto &c : cas) {
        TEditCompet edit(nullptr);
        edit.Max = 3;
        QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        edit.paste();
        EXPECT_EQ(edit.Texte(), QString::fromUtf8(c.texte)) << c.colle;
    }
}

TEST(ParentSaisieQt, LEditeurSuitLeDessin)
{
    TCompets compets;
    TCompet compet(&compets);
    TCategorieCompet &categorie = *compet.GetCategorie(0);
    for (int i = 0; i < 10; ++i)
        categorie.AjouterParticipant(std::make_unique<TParticipantCompet>(&categorie));
    categorie.SetTypeTableau(1);
    TTableauCompet &t = *categorie.Tableau();
    t.PlacerPremierTour();

    QAbstractScrollArea vue;
    vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setFrameShape(QFrame::NoFrame);
    vue.resize(600, 300);
    vue.show();
    vue.horizontalScrollBar()->setRange(0, 1000);
    vue.verticalScrollBar()->setRange(0, 1000);
    ASSERT_EQ(vue.viewport()->height(), 300);
    auto *parent = new TParentSaisieQt(vue, DeuxUnitesParPixel);

    t.CommencerSaisie(*parent);
    auto *edit = dynamic_cast<TEditCompet *>(t.EditSaisie());
    ASSERT_TRUE(edit);
    QPointer<TEditCompet> garde(edit);
    EXPECT_EQ(edit->parentWidget(), vue.viewport());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->objectName(), QStringLiteral("EditSaisie"));
    // Heat 1, line 1: (877, -340)-(990, -410) in 0.1 mm.
    EXPECT_EQ(edit->geometry(), QRect(438, 170, 57, 35));

    QTest::keyClick(edit, Qt::Key_7);
    QTest::keyClick(edit, Qt::Key_3);
    t.LigneSuivante(*parent);
    EXPECT_EQ(t.GetSerie(1)->GetLigne(0)->Classement(), 3);
    EXPECT_EQ(edit->geometry(), QRect(438, 205, 57, 35));

    // The final lies below the view: the view scrolls to bring the editor in.
    while (t.EditSaisie()->Serie != 2)
        t.LigneSuivante(*parent);
    t.TerminerSaisie(*parent, false);
    EXPECT_TRUE(edit->isHidden());
    t.GetSerie(1)->GetLigne(1)->SetClassement(1);
    t.GetSerie(2)->GetLigne(0)->SetClassement(1);
    t.PropagerResultats();
    t.CommencerSaisie(*parent);
    while (t.EditSaisie()->Serie != 3)
        t.LigneSuivante(*parent);
    const int defilement = vue.verticalScrollBar()->value();
    const QRect avant = edit->geometry();
    // Heat 3 starts 830 below the top, its rows are 70 high: line 1's place cell at 970, brought to
    // the view's end as the least scroll that shows it whole.
    EXPECT_EQ(avant.top(), 485 - defilement);
    EXPECT_EQ(defilement, 485 + 35 - 300);
    EXPECT_TRUE(vue.viewport()->rect().contains(avant));

    // Scrolled by the user, the editor moves with the drawing.
    vue.verticalScrollBar()->setValue(defilement - 10);
    EXPECT_EQ(edit->geometry(), avant.translated(0, 10));

    // Closing the window frees it.
    t.TerminerSaisie(*parent, true);
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(t.EditSaisie(), nullptr);
}
