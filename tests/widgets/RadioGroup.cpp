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

// A field, a group of three items in `colonnes` columns with item `choisi` chosen (-1: none yet), and
// a field after it.
struct TFicheChoix {
    TFicheChoix(int colonnes, int choisi)
        : Groupe(new TRadioGroup(u"Choix"_s, {u"Un"_s, u"Deux"_s, u"Trois"_s}, colonnes, &Fiche))
    {
        auto *colonne = new QVBoxLayout(&Fiche);
        colonne->addWidget(Avant);
        colonne->addWidget(Groupe);
        colonne->addWidget(Apres);
        Groupe->SetItemIndex(choisi);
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
    const auto rien = [](TFicheChoix &) {};
    const auto pressePremier = [](TFicheChoix &f) { f.PresserSansChoisir(0); };
    const auto presseDernier = [](TFicheChoix &f) { f.PresserSansChoisir(2); };
    const struct {
        const char *Nom;
        int Depart; // the item chosen when the window opens, -1: none
        std::function<void(TFicheChoix &)> Preparer;
        int Colonnes;
        // Qt::Key_unknown: Tab into the group, out of it and Maj+Tab back into it; Qt::Key_Backtab: Maj+Tab
        // into it from the field after it; any other: that key on the focused control.
        Qt::Key Touche;
        int Focus; // the item focused afterwards
        int Choisi; // the item chosen afterwards, -1: none
    } cas[] = {
        {"Tab, puis Maj+Tab", 1, rien, 1, Qt::Key_unknown, 1, 1},
        {"après un item pressé sans être choisi", 1, presseDernier, 1, Qt::Key_unknown, 1, 1},
        {"le choix inactif", 1, [](TFicheChoix &f) { f.Item(1)->setEnabled(false); }, 1, Qt::Key_unknown, 0, 1},
        {"le choix inactif puis actif de nouveau", 1,
         [](TFicheChoix &f) {
             f.Item(1)->setEnabled(false);
             f.Item(1)->setEnabled(true);
         },
         1, Qt::Key_unknown, 1, 1},
        {"Haut depuis un item pressé", 1, presseDernier, 1, Qt::Key_Up, 0, 0},
        {"Gauche depuis un item pressé", 1, presseDernier, 3, Qt::Key_Left, 0, 0},
        {"Bas depuis un item pressé", 1, pressePremier, 1, Qt::Key_Down, 2, 2},
        {"Droite depuis un item pressé", 1, pressePremier, 3, Qt::Key_Right, 2, 2},
        // Nothing chosen yet: the first item is the group's one stop, either way in, and the
        // arrows move the focus alone.
        {"rien de choisi, Tab puis Maj+Tab", -1, rien, 1, Qt::Key_unknown, 0, -1},
        {"rien de choisi, Maj+Tab depuis le champ suivant", -1, rien, 1, Qt::Key_Backtab, 0, -1},
        {"rien de choisi, Bas depuis le premier item", -1,
         [](TFicheChoix &f) {
             f.Avant->setFocus(Qt::MouseFocusReason);
             FrapperAuFocus(Qt::Key_Tab);
         },
         1, Qt::Key_Down, 1, -1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TFicheChoix f(c.Colonnes, c.Depart);
        c.Preparer(f);
        if (c.Touche == Qt::Key_unknown) {
            f.Avant->setFocus(Qt::MouseFocusReason);
            FrapperAuFocus(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.Item(c.Focus));
            FrapperAuFocus(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.Apres);
            FrapperAuFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (c.Touche == Qt::Key_Backtab) {
            f.Apres->setFocus(Qt::MouseFocusReason);
            FrapperAuFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            FrapperAuFocus(c.Touche);
        }
        EXPECT_EQ(QApplication::focusWidget(), f.Item(c.Focus));
        EXPECT_EQ(f.Groupe->ItemIndex(), c.Choisi);
    }
}
