// A choice group is one stop of Tab, on its chosen button, and the arrows move the choice from
// there, wherever the focus is in the group.

#include "widgets/RadioGroup.h"
#include "support/Frappe.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A field, a group of three items in `colonnes` columns of which the middle one is chosen, and a
// field after it.
struct TFicheChoix {
    explicit TFicheChoix(int colonnes)
        : Groupe(new TRadioGroup(u"Choix"_s, {u"Un"_s, u"Deux"_s, u"Trois"_s}, colonnes, &Fiche))
    {
        auto *colonne = new QVBoxLayout(&Fiche);
        colonne->addWidget(Avant);
        colonne->addWidget(Groupe);
        colonne->addWidget(Apres);
        Groupe->SetItemIndex(1);
        Fiche.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fiche));
    }

    QRadioButton *Item(int i) const { return Groupe->Item(i); }

    // The user presses the mouse on an item and lets go off it: the item has the focus, not the choice.
    void PresserSansChoisir(int i)
    {
        QTest::mousePress(Item(i), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(Item(i), Qt::LeftButton, {}, QPoint(-20, -20));
    }

    QDialog Fiche;
    QLineEdit *Avant = new QLineEdit(&Fiche);
    TRadioGroup *Groupe;
    QLineEdit *Apres = new QLineEdit(&Fiche);
};

} // namespace

TEST(RadioGroup, TabAtteintLeChoixEtLesFlechesLeDeplacentDepuisLui)
{
    const struct {
        const char *Nom;
        std::function<void(TFicheChoix &)> Preparer;
        int Colonnes;
        Qt::Key Touche; // Qt::Key_unknown: Tab out of the group and Maj+Tab back into it
        int Choisi; // the item chosen afterwards, which has the focus
    } cas[] = {
        {"Tab, puis Maj+Tab", [](TFicheChoix &) {}, 1, Qt::Key_unknown, 1},
        {"après un item pressé sans être choisi", [](TFicheChoix &f) { f.PresserSansChoisir(2); }, 1, Qt::Key_unknown,
         1},
        {"le choix inactif", [](TFicheChoix &f) { f.Item(1)->setEnabled(false); }, 1, Qt::Key_unknown, 0},
        {"le choix inactif puis actif de nouveau",
         [](TFicheChoix &f) {
             f.Item(1)->setEnabled(false);
             f.Item(1)->setEnabled(true);
         },
         1, Qt::Key_unknown, 1},
        {"Haut depuis un item pressé", [](TFicheChoix &f) { f.PresserSansChoisir(2); }, 1, Qt::Key_Up, 0},
        {"Gauche depuis un item pressé", [](TFicheChoix &f) { f.PresserSansChoisir(2); }, 3, Qt::Key_Left, 0},
        {"Bas depuis un item pressé", [](TFicheChoix &f) { f.PresserSansChoisir(0); }, 1, Qt::Key_Down, 2},
        {"Droite depuis un item pressé", [](TFicheChoix &f) { f.PresserSansChoisir(0); }, 3, Qt::Key_Right, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TFicheChoix f(c.Colonnes);
        c.Preparer(f);
        if (c.Touche == Qt::Key_unknown) {
            f.Avant->setFocus(Qt::MouseFocusReason);
            FrapperAuFocus(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.Item(c.Choisi));
            FrapperAuFocus(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.Apres);
            FrapperAuFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            FrapperAuFocus(c.Touche);
        }
        EXPECT_EQ(QApplication::focusWidget(), f.Item(c.Choisi));
        if (f.Item(1)->isEnabled()) {
            EXPECT_EQ(f.Groupe->ItemIndex(), c.Choisi);
        }
    }
}
