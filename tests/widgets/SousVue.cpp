// A page of the main window has the keyboard rules of every window from its first showing, before
// any dialog has been opened: a field reached from the keyboard is replaced by what is typed, and
// Alt and a letter that two buttons share presses the first of them.

#include "widgets/SousVue.h"
#include "common/Utilitaires.h"
#include "components/EditDate.h"
#include "support/Frappe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SousVue, LaPageSuitLesReglesDuClavierSansDialogueAvantElle)
{
    TSousVue page;
    auto *nom = new QLineEdit(u"Durand"_s, &page);
    auto *date = new TEditDate(&page);
    date->SetDate(EncoderDate(2026, 9, 15));
    auto *premier = new QPushButton(u"&Précédent"_s, &page);
    auto *second = new QPushButton(u"&Page suivante"_s, &page);
    int pressions = 0;
    QObject::connect(premier, &QPushButton::clicked, [&pressions] { ++pressions; });
    auto *colonne = new QVBoxLayout(&page);
    for (QWidget *w : std::initializer_list<QWidget *>{nom, date, premier, second})
        colonne->addWidget(w);
    nom->setFocus();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ASSERT_EQ(QApplication::focusWidget(), nom);
    Frapper(nom, u"Dupont"_s);
    EXPECT_EQ(nom->text(), u"Dupont"_s);

    // A masked field: only a part typed shows that the rest was selected and goes.
    QTest::keyClick(nom, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    Frapper(date, u"0110"_s);
    EXPECT_EQ(date->displayText(), u"01/10/____"_s);

    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        QTest::keyClick(date, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(pressions, fois);
    }
}
