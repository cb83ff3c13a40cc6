/*
 * Checks that ActiverEdit, ActiverComboBox and SetLectureSeule give a field the palette's Button
 * colour as its base when it is disabled or read-only, and the palette's Base colour otherwise.
 */
#include "widgets/Champs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(Champs, CouleurSelonLEtat)
{
    const QColor fenetre = QApplication::palette().color(QPalette::Base);
    const QColor bouton = QApplication::palette().color(QPalette::Button);
    QLineEdit edit;
    QComboBox combo;

    // A disabled field is read in the Disabled group of its palette, while an enabled or read-only
    // one is read in the Active group.
    ActiverEdit(&edit, false);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), bouton);
    ActiverEdit(&edit, true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), fenetre);

    ActiverComboBox(&combo, false);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::Base), bouton);

    SetLectureSeule(&edit, true);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), bouton);
    SetLectureSeule(&edit, false);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), fenetre);
}
