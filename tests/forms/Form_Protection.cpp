/*
 * Tests the password prompt dialog: its widgets and their settings, the answers it gives a
 * season's password check, and which characters its field lets through. The answer test makes the
 * season's check ask through the Qt dialog, then drives each prompt with QuandVisible, which hands
 * over the dialog once it is shown so keys can be typed before VerifierMotDePasse returns.
 */
#include "forms/season/Form_Protection.h"
#include "common/Remplacement.h"
#include "document/Exercice.h"
#include "platform/DemandeMotDePasse.h"
#include "support/QuandVisible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FicheProtection, Fenetre)
{
    TFicheProtection fiche;
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Protection"));
    auto *edit = fiche.findChild<QLineEdit *>(QStringLiteral("EditMotPasse"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    auto *ok = fiche.findChild<QPushButton *>(QStringLiteral("BoutonOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(fiche.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler"))->text(), QStringLiteral("&Annuler"));
    EXPECT_GE(fiche.width(), 352);
    EXPECT_GE(fiche.height(), 114);
}

TEST(FicheProtection, ReponsesDuDocument)
{
    // Makes VerifierMotDePasse ask through the Qt dialog, so the keys typed in each case below
    // reach a real password field.
    const TRemplacement<TDemandeMotDePasse> demande(InstallerDemandeMotDePasse, DemanderMotDePasseQt);
    TExercice e;
    e.SetMotDePasse(TExercice::CoderMotDePasse(QStringLiteral("Houle")));

    const struct {
        const char *tape;
        bool entree; // Enter confirms, Escape cancels
        bool accepte;
    } cas[] = {{"Houle", true, true}, {"houle", true, false}, {"Houle", false, false}};
    for (const auto &c : cas) {
        // Set up before VerifierMotDePasse, because the dialog it waits for is opened inside that
        // call, and Enter or Escape must close it for the call to return.
        QuandVisible<TFicheProtection>([&c](TFicheProtection &fiche) {
            auto *edit = fiche.findChild<QLineEdit *>(QStringLiteral("EditMotPasse"));
            EXPECT_TRUE(edit->text().isEmpty());
            QTest::keyClicks(edit, QString::fromLatin1(c.tape));
            QTest::keyClick(edit, c.entree ? Qt::Key_Return : Qt::Key_Escape);
        });
        EXPECT_EQ(e.VerifierMotDePasse(), c.accepte) << c.tape;
    }
}

TEST(FicheProtection, RefuseLesCaracteresQueLeFichierNePeutTenir)
{
    TFicheProtection fiche;
    auto *edit = fiche.findChild<QLineEdit *>(QStringLiteral("EditMotPasse"));
    for (const QString &touche : {QStringLiteral("a"), QStringLiteral("Ω"), QStringLiteral("é")}) {
        // Each press carries its character only as event text, with no key code, so what is tested
        // is the field's filter on the character: the Greek letter is dropped while a and é stay.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, touche);
        QApplication::sendEvent(edit, &appui);
    }
    EXPECT_EQ(fiche.GetMotDePasse(), QStringLiteral("aé"));
    edit->insert(QStringLiteral("collé Ω")); // a paste is refused whole
    EXPECT_EQ(fiche.GetMotDePasse(), QStringLiteral("aé"));
}
