/*
 * Tests the dialog that changes a season's password, both on its own and as the main window's
 * Protection command runs it. The fixture builds a TMain with temporary settings and a message
 * recorder. Proteger sets the starting password. Changer sets up QuandVisible with the typing and
 * then triggers the menu action, which opens the dialog and returns only once the dialog is
 * closed. The checks cover the widgets, the rule that the new fields open only after the old
 * password is typed exactly, the coded password stored in the document, the modified flag, and the
 * information or error messages recorded.
 */
#include "forms/season/Form_ProtectionDocument.h"
#include "app/MainFrame.h"
#include "document/Exercice.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"
#include "support/QuandVisible.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Information text expected after any accepted change, including the removal of the password.
const QString Pris = u"Le nouveau mot de passe sera pris en compte dès la prochaine sauvegarde de l'exercice."_s;
// Error text expected when the new password and its check differ; the dialog stays open after it.
const QString Discordance = u"Le nouveau mot de passe et la vérification ne concordent pas !"_s;

QLineEdit *Edit(QWidget &fiche, const char16_t *nom)
{
    return fiche.findChild<QLineEdit *>(QString::fromUtf16(nom));
}

QPushButton *Bouton(QWidget &fiche, const char16_t *nom)
{
    return fiche.findChild<QPushButton *>(QString::fromUtf16(nom));
}

// The three new-password controls are enabled together.
bool NouveauSaisissable(QWidget &fiche)
{
    // The Ok button's state is the reference, and each new-password edit is checked against it, so
    // a control left out of step fails the test.
    const bool ok = Bouton(fiche, u"BoutonOk")->isEnabled();
    EXPECT_EQ(Edit(fiche, u"EditNouveauMotPasse")->isEnabled(), ok);
    EXPECT_EQ(Edit(fiche, u"EditVerifMotPasse")->isEnabled(), ok);
    return ok;
}

// The change of password as the "Protection" command runs it, on a document with a password or none.
class Protection : public ::testing::Test {
protected:
    // A fresh TMain for each test; its season starts with no password, as
    // UnNouveauMotDePasseEstCodeDansLeDocument checks.
    Protection() : Main(std::make_unique<TMain>()) {}

    void Proteger(const QString &motDePasse)
    {
        // Stores the coded form, as the dialog would, then clears the modified flag so later
        // IsModified checks see only what the command did.
        Main->Exercice()->SetMotDePasse(TExercice::CoderMotDePasse(motDePasse));
        Main->Exercice()->SetModified(false);
    }

    // Runs the command; `agir` types in the dialog and closes it.
    void Changer(std::function<void(TFicheProtectionDocument &)> agir)
    {
        // Must be set up before trigger, since trigger does not return while the dialog is open;
        // agir has to end by closing it.
        QuandVisible<TFicheProtectionDocument>(std::move(agir));
        Main->findChild<QAction *>(u"MenuProtection"_s)->trigger();
    }

    TReglagesTemporaires Reglages;
    // Records each message box with its text, title and options in place of showing it, so the
    // tests can check them after the command.
    TEnregistreurMessages Messages;
    std::unique_ptr<TMain> Main;
};

} // namespace

TEST(FicheProtectionDocument, Fenetre)
{
    TFicheProtectionDocument fiche;
    EXPECT_EQ(fiche.windowTitle(), u"Protection du document");
    for (const char16_t *nom : {u"EditAncienMotPasse", u"EditNouveauMotPasse", u"EditVerifMotPasse"}) {
        SCOPED_TRACE(QString::fromUtf16(nom).toStdString());
        QLineEdit *edit = Edit(fiche, nom);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // Only what the season file can hold is typed.
        edit->insert(u"aΩ"_s);
        EXPECT_TRUE(edit->text().isEmpty());
        edit->insert(u"é"_s);
        EXPECT_EQ(edit->text(), u"é");
    }
    EXPECT_EQ(Bouton(fiche, u"BoutonOk")->text(), u"&Ok");
    EXPECT_TRUE(Bouton(fiche, u"BoutonOk")->isDefault());
    EXPECT_EQ(Bouton(fiche, u"BoutonAnnuler")->text(), u"&Annuler");
    // A new dialog has no current password, the state in which it opens the new fields as soon as
    // it is shown.
    EXPECT_TRUE(fiche.MotDePasseActuel().isEmpty());
}

TEST(FicheProtectionDocument, LAncienMotDePasseExactOuvreLesNouveaux)
{
    TFicheProtectionDocument fiche;
    fiche.SetMotDePasseActuel(u"Houle"_s);
    fiche.show();
    // Focus starts in the old-password field, so the keystrokes below land there without clicking.
    EXPECT_EQ(fiche.focusWidget(), Edit(fiche, u"EditAncienMotPasse"));
    EXPECT_FALSE(NouveauSaisissable(fiche));
    const struct {
        const char *tape;
        bool ouvert;
    } cas[] = {{"Houl", false}, {"Houle", true}, {"Houles", false}, {"houle", false}, {"HOULE", false}};
    for (const auto &c : cas) {
        Edit(fiche, u"EditAncienMotPasse")->clear();
        QTest::keyClicks(Edit(fiche, u"EditAncienMotPasse"), QString::fromLatin1(c.tape));
        EXPECT_EQ(NouveauSaisissable(fiche), c.ouvert) << c.tape;
    }

    // Every opening starts empty; a document without a password opens the new fields at once,
    // until an old one is typed.
    Edit(fiche, u"EditNouveauMotPasse")->setText(u"Ecume"_s);
    fiche.hide();
    // An empty current password stands for a document that has none.
    fiche.SetMotDePasseActuel(QString());
    fiche.show();
    for (const char16_t *nom : {u"EditAncienMotPasse", u"EditNouveauMotPasse", u"EditVerifMotPasse"})
        EXPECT_TRUE(Edit(fiche, nom)->text().isEmpty()) << QString::fromUtf16(nom).toStdString();
    EXPECT_TRUE(NouveauSaisissable(fiche));
    // With no password set, any text in the old field is a wrong old password, so the new fields
    // close again.
    QTest::keyClicks(Edit(fiche, u"EditAncienMotPasse"), u"x"_s);
    EXPECT_FALSE(NouveauSaisissable(fiche));
}

TEST_F(Protection, UnNouveauMotDePasseEstCodeDansLeDocument)
{
    Changer([](TFicheProtectionDocument &fiche) {
        EXPECT_TRUE(fiche.MotDePasseActuel().isEmpty());
        Edit(fiche, u"EditNouveauMotPasse")->insert(u"Vagué"_s);
        Edit(fiche, u"EditVerifMotPasse")->insert(u"Vagué"_s);
        QTest::keyClick(Edit(fiche, u"EditVerifMotPasse"), Qt::Key_Return);
    });
    // Each byte of the code page moves by 0x4B and its position plus one, modulo 256.
    EXPECT_EQ(EnHex(Main->Exercice()->MotDePasse()), "a2 ae b5 c4 39");
    // Accepting marks the document modified, so the next save writes the new code, and adds one
    // line to the agenda.
    EXPECT_TRUE(Main->Exercice()->IsModified());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, Pris);
    EXPECT_EQ(Messages.Messages()[0].Titre, u"Informations");
    EXPECT_EQ(Messages.Messages()[0].Options, 64);
    EXPECT_EQ(Main->Exercice()->Agenda().NbLignes(), 1);
}

TEST_F(Protection, UnAncienMotDePasseFauxNeChangeRien)
{
    Proteger(u"Houle"_s);
    const QByteArray avant = Main->Exercice()->MotDePasse();
    Changer([](TFicheProtectionDocument &fiche) {
        EXPECT_EQ(fiche.MotDePasseActuel(), u"Houle");
        QTest::keyClicks(Edit(fiche, u"EditAncienMotPasse"), u"houle"_s);
        EXPECT_FALSE(NouveauSaisissable(fiche));
        // Enter cannot confirm; Escape leaves.
        QTest::keyClick(Edit(fiche, u"EditAncienMotPasse"), Qt::Key_Return);
        EXPECT_TRUE(fiche.isVisible());
        QTest::keyClick(Edit(fiche, u"EditAncienMotPasse"), Qt::Key_Escape);
    });
    // After Escape the coded password is unchanged byte for byte, the flag is still clear, and no
    // message was shown.
    EXPECT_EQ(Main->Exercice()->MotDePasse(), avant);
    EXPECT_FALSE(Main->Exercice()->IsModified());
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(Protection, UneVerificationDifferenteRetientLaFiche)
{
    Proteger(u"Houle"_s);
    Changer([this](TFicheProtectionDocument &fiche) {
        QTest::keyClicks(Edit(fiche, u"EditAncienMotPasse"), u"Houle"_s);
        QTest::keyClicks(Edit(fiche, u"EditNouveauMotPasse"), u"Ecume"_s);
        QTest::keyClicks(Edit(fiche, u"EditVerifMotPasse"), u"ecume"_s);
        // Ok with differing entries records the error but keeps the dialog, so the same callback
        // can correct the check and click again.
        QTest::mouseClick(Bouton(fiche, u"BoutonOk"), Qt::LeftButton);
        EXPECT_TRUE(fiche.isVisible());
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_EQ(Messages.Messages()[0].Texte, Discordance);
        EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur");
        EXPECT_EQ(Messages.Messages()[0].Options, 16);
        // Set right, the change goes through.
        Edit(fiche, u"EditVerifMotPasse")->clear();
        QTest::keyClicks(Edit(fiche, u"EditVerifMotPasse"), u"Ecume"_s);
        QTest::mouseClick(Bouton(fiche, u"BoutonOk"), Qt::LeftButton);
    });
    // The stored code is CoderMotDePasse of the corrected entry, not of the mistyped one.
    EXPECT_EQ(Main->Exercice()->MotDePasse(), TExercice::CoderMotDePasse(u"Ecume"_s));
    // Both messages in order: the error from the first Ok, then the information from the second.
    EXPECT_EQ(Messages.Textes(), (std::vector<QString>{Discordance, Pris}));
}

TEST_F(Protection, DeuxChampsVidesRetirentLeMotDePasse)
{
    Proteger(u"Houle"_s);
    Changer([](TFicheProtectionDocument &fiche) {
        QTest::keyClicks(Edit(fiche, u"EditAncienMotPasse"), u"Houle"_s);
        // The right old password with both new fields left empty removes the password when Ok is
        // clicked.
        QTest::mouseClick(Bouton(fiche, u"BoutonOk"), Qt::LeftButton);
    });
    EXPECT_TRUE(Main->Exercice()->MotDePasse().isEmpty());
    EXPECT_TRUE(Main->Exercice()->IsModified());
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{Pris});

    // The same password again changes nothing in the document.
    Main->Exercice()->SetModified(false);
    // The document now has no password, so the new fields are already open; Ok with them empty
    // keeps it without one and does not set IsModified.
    Changer([](TFicheProtectionDocument &fiche) { QTest::mouseClick(Bouton(fiche, u"BoutonOk"), Qt::LeftButton); });
    EXPECT_FALSE(Main->Exercice()->IsModified());
}
