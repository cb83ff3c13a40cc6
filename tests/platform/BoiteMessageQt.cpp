// The message box belongs to the window the user works in, also in the moment when none is
// active, right after the window that was closed (a print run's progress), hidden or destroyed.

#include "platform/qt/BoiteMessageQt.h"
#include "common/Utilitaires.h"
#include "support/QuandVisible.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

TEST(BoiteMessageQt, SansFenetreActiveLaBoiteAppartientALaDerniereActivee)
{
    const struct {
        const char *Nom;
        std::vector<int> Activees; // the two windows, in the order the user activates them
        int Proprietaire;
        bool ProgressionDetruite; // else only hidden, as a dialog kept for its next showing
    } cas[] = {
        {"la première puis la seconde", {0, 1}, 1, false},
        {"la seconde puis la première", {1, 0}, 0, false},
        {"la première de nouveau", {0, 1, 0}, 0, false},
        {"la seconde, la progression détruite", {0, 1}, 1, true},
        {"la première, la progression détruite", {1, 0}, 0, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        std::array<QWidget, 2> fenetres;
        for (QWidget &f : fenetres)
            f.show();
        for (int i : c.Activees) {
            fenetres[i].activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetres[i]));
        }
        auto progression = std::make_unique<QWidget>();
        progression->show();
        progression->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(progression.get()));
        if (c.ProgressionDetruite)
            progression.reset();
        else
            progression->hide();
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        QWidget *proprietaire = nullptr;
        QuandVisible<QMessageBox>([&proprietaire](QMessageBox &boite) {
            proprietaire = boite.parentWidget();
            boite.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(AfficherBoiteMessage(u"Rien n'a été imprimé."_s, u"Korvanel"_s, Mb::Erreur, {}), Mb::IdOk);
        EXPECT_EQ(proprietaire, &fenetres[c.Proprietaire]);
    }
}
