/*
 * Tests the speciality dialog: its title, label and buttons, the set/get round trip, the filtering
 * of typed characters, and the replacement of a shown speciality by typing. The last test opens
 * the same dialog twice, so the shown text has to be selected again at the second opening.
 */
#include "forms/season/Form_Specialite.h"
#include "support/Frappe.h"
#include "support/QuandVisible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FicheSpecialite, Fenetre)
{
    TFicheSpecialite fiche;
    EXPECT_EQ(fiche.windowTitle(), u"Spécialité...");
    EXPECT_EQ(fiche.findChild<QLabel *>(u"Label1"_s)->text(), u"Spécialité :");
    auto *ok = fiche.findChild<QPushButton *>(u"BoutonOk"_s);
    EXPECT_EQ(ok->text(), u"&Ok");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(fiche.findChild<QPushButton *>(u"BoutonAnnuler"_s)->text(), u"&Annuler");
    fiche.SetSpecialite(u"Shaper"_s);
    EXPECT_EQ(fiche.GetSpecialite(), u"Shaper");
}

TEST(FicheSpecialite, RefuseLesCaracteresQueLeFichierNePeutTenir)
{
    TFicheSpecialite fiche;
    auto *edit = fiche.findChild<QLineEdit *>(u"EditSpecialite"_s);
    // Each event carries only text under Qt::Key_unknown, so the line edit's check of the
    // character decides what is kept: "é" and "t" stay, "Ω" is refused.
    for (const QString &touche : {u"é"_s, u"Ω"_s, u"t"_s}) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, touche);
        QApplication::sendEvent(edit, &appui);
    }
    EXPECT_EQ(fiche.GetSpecialite(), u"ét");
}

// The speciality shown is selected at each opening: what is typed replaces it.
TEST(FicheSpecialite, LaSpecialiteMontreeEstRemplaceeParLaFrappe)
{
    TFicheSpecialite fiche;
    for (const QString &montree : {u"Shaper"_s, u"Longboard"_s}) {
        SCOPED_TRACE(montree.toStdString());
        fiche.SetSpecialite(montree);
        // The lambda types and clicks OK, and that click is what lets the ShowModal call below
        // return ResultatOk.
        QuandVisible<TFicheSpecialite>([](TFicheSpecialite &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *edit = f.findChild<QLineEdit *>(u"EditSpecialite"_s);
            // The focus must already be on the edit, or Frapper would not reach it the way a
            // user's typing does.
            ASSERT_EQ(QApplication::focusWidget(), edit);
            Frapper(edit, u"Surf"_s);
            f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
        });
        EXPECT_EQ(fiche.ShowModal(), TFicheModale::ResultatOk);
        EXPECT_EQ(fiche.GetSpecialite(), u"Surf"_s);
    }
}
