#include "forms/season/Form_Specialite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    for (const QString &touche : {u"é"_s, u"Ω"_s, u"t"_s}) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, touche);
        QApplication::sendEvent(edit, &appui);
    }
    EXPECT_EQ(fiche.GetSpecialite(), u"ét");
}
