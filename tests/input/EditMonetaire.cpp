#include "input/EditMonetaire.h"
#include "common/SaisieMonetaire.h"
#include "support/Frappe.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QInputMethodQueryEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TFrappe {
    const char *Texte; // the field's text before the key
    int Debut; // caret, or start of the selection
    int LongueurSelection; // 0: no selection
    Qt::Key Touche;
    Qt::KeyboardModifiers Modificateurs;
    const char *Attendu; // the field's text after the key
};

} // namespace

TEST(EditMonetaire, LaisseFiltreLesCaracteresDUnNombre)
{
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    const TFrappe cas[] = {
        {"", 0, 0, Qt::Key_7, Qt::NoModifier, "7"},
        {"12", 2, 0, Qt::Key_Period, Qt::NoModifier, "12."},
        {"1.5", 3, 0, Qt::Key_Period, Qt::NoModifier, "1.5"},
        // The whole text counts, not what the key would replace.
        {"1.5", 1, 2, Qt::Key_Period, Qt::NoModifier, "1.5"},
        {"", 0, 0, Qt::Key_Minus, Qt::NoModifier, "-"},
        {"12", 0, 0, Qt::Key_Minus, Qt::NoModifier, "-12"},
        {"12", 1, 0, Qt::Key_Minus, Qt::NoModifier, "12"},
        {"12", 2, 0, Qt::Key_Minus, Qt::NoModifier, "12"},
        {"-12", 0, 0, Qt::Key_Minus, Qt::NoModifier, "-12"},
        {"-12", 0, 3, Qt::Key_Minus, Qt::NoModifier, "-12"},
        {"12", 2, 0, Qt::Key_A, Qt::NoModifier, "12"},
        // A comma is the point, as a French keyboard types it, once only.
        {"12", 2, 0, Qt::Key_Comma, Qt::NoModifier, "12."},
        {"1.5", 3, 0, Qt::Key_Comma, Qt::NoModifier, "1.5"},
        {"1.5", 1, 2, Qt::Key_Comma, Qt::NoModifier, "1.5"},
        {"12", 2, 0, Qt::Key_Space, Qt::NoModifier, "12"},
        {"12", 2, 0, Qt::Key_E, Qt::ShiftModifier, "12"},
        {"12", 2, 0, Qt::Key_V, Qt::ControlModifier, "12"},
        {"12", 0, 2, Qt::Key_X, Qt::ControlModifier, "12"},
        {"12", 2, 0, Qt::Key_Backspace, Qt::NoModifier, "1"},
        {"-", 1, 0, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"1.5", 0, 3, Qt::Key_Backspace, Qt::NoModifier, ""},
        // Keys that type no character keep their use.
        {"12", 0, 0, Qt::Key_Delete, Qt::NoModifier, "2"},
    };
    for (const TFrappe &c : cas) {
        TEditMonetaire edit;
        edit.setText(QString::fromUtf8(c.Texte));
        if (c.LongueurSelection > 0)
            edit.setSelection(c.Debut, c.LongueurSelection);
        else
            edit.setCursorPosition(c.Debut);
        QTest::keyClick(&edit, c.Touche, c.Modificateurs);
        EXPECT_EQ(edit.text().toStdString(), c.Attendu) << c.Texte << " / touche " << c.Touche;
    }
    // Ctrl+C copies nothing either.
    TEditMonetaire edit;
    edit.setText(QStringLiteral("42"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"abc");
}

// A dead key or the compose key would write its character through the input method, past the
// filter: the input method, asking the field with the focus as it does before each key, is told
// the amount takes no text from it, while a text field beside it does.
TEST(EditMonetaire, UneMethodeDeSaisieNeTapePasDansLeMontant)
{
    QWidget fenetre;
    auto *montant = new TEditMonetaire(&fenetre);
    auto *texte = new QLineEdit(&fenetre);
    auto *grille = new QGridLayout(&fenetre);
    grille->addWidget(montant, 0, 0);
    grille->addWidget(texte, 1, 0);
    const auto prendLaSaisie = [] {
        QInputMethodQueryEvent question(Qt::ImEnabled);
        QApplication::sendEvent(QGuiApplication::focusObject(), &question);
        return question.value(Qt::ImEnabled).toBool();
    };
    for (const char *fois : {"first showing", "second showing"}) {
        SCOPED_TRACE(fois);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        texte->setFocus();
        ASSERT_EQ(QGuiApplication::focusObject(), texte);
        EXPECT_TRUE(prendLaSaisie());
        montant->setFocus();
        ASSERT_EQ(QGuiApplication::focusObject(), montant);
        EXPECT_FALSE(prendLaSaisie());
        fenetre.hide();
    }
}

TEST(EditMonetaire, EntreeEtEchapRestentAuDialogue)
{
    QDialog dialogue;
    auto *edit = new TEditMonetaire(&dialogue);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialogue);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialogue, &QDialog::accept);
    dialogue.show();
    edit->setFocus();
    edit->setText(QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(edit->text(), u"5");
}

TEST(EditMonetaire, SansMoinsPourLeConvertisseur)
{
    EXPECT_FALSE(CaractereMonetaireAdmis(u'-', QString(), 0, false));
    EXPECT_TRUE(CaractereMonetaireAdmis(u'-', QString(), 0, true));
    EXPECT_TRUE(CaractereMonetaireAdmis(u'3', QStringLiteral("-"), 1, false));
}

// A number copied from a French text is pasted as the field types it; any other text as it is,
// for the reading of the field to refuse.
TEST(EditMonetaire, UnNombreCopieALaFrancaiseEstCollePourLeChamp)
{
    const struct {
        QString Colle;
        QString Attendu;
    } cas[] = {
        {u"1 250,00"_s, u"1250.00"_s},
        {u"1\u00A0250,00"_s, u"1250.00"_s},
        {u"1\u202F250\u202F000,5"_s, u"1250000.5"_s},
        {u"12,50"_s, u"12.50"_s},
        {u"-3,5"_s, u"-3.5"_s},
        {u",5"_s, u".5"_s},
        {u" 42\t\n"_s, u"42"_s},
        {u"1250.00"_s, u"1250.00"_s},
        {u"1 25,00"_s, u"1 25,00"_s},
        {u"12,50 €"_s, u"12,50 €"_s},
        {u"1,2,3"_s, u"1,2,3"_s},
        {u","_s, u","_s},
        {u"abc"_s, u"abc"_s},
    };
    TEditMonetaire edit;
    for (const auto &c : cas) {
        edit.clear();
        CollerParLeMenu(&edit, c.Colle);
        EXPECT_EQ(edit.text(), c.Attendu) << c.Colle.toStdString();
    }
    // Each menu goes once closed: a field right-clicked all season long keeps none of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(edit.findChildren<QMenu *>().isEmpty());
    // Maj+Inser pastes the same, into the selection.
    edit.setText(u"0.00"_s);
    edit.selectAll();
    QApplication::clipboard()->setText(u"2 500,75"_s);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), u"2500.75"_s);
}

// On a desktop with a selection (X11), an amount selected with the mouse is offered to the other
// programs, and a middle click pastes the selection as the menu pastes the clipboard; a read-only
// amount takes none. Run under a real display (the offscreen platform has no selection).
TEST(EditMonetaire, LaSelectionDuBureauSeColleCommeLePressePapiers)
{
    QClipboard *presse = QApplication::clipboard();
    if (!presse->supportsSelection())
        GTEST_SKIP() << "no selection on this platform";
    QWidget fenetre;
    auto *edit = new TEditMonetaire(&fenetre);
    edit->resize(200, edit->sizeHint().height());
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    edit->setText(u"75.00"_s);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    QTest::mouseMove(edit, QPoint(edit->width() - 2, edit->height() / 2));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([presse] { return presse->text(QClipboard::Selection) == u"75.00"_s; }, 2000))
        << presse->text(QClipboard::Selection).toStdString();
    for (const bool lectureSeule : {false, true}) {
        SCOPED_TRACE(lectureSeule);
        edit->setReadOnly(lectureSeule);
        edit->setText(lectureSeule ? u"12.50"_s : QString());
        presse->setText(u"1 250,00"_s, QClipboard::Selection);
        ASSERT_TRUE(QTest::qWaitFor([presse] { return presse->text(QClipboard::Selection) == u"1 250,00"_s; }, 2000));
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        EXPECT_EQ(edit->text(), lectureSeule ? u"12.50"_s : u"1250.00"_s);
    }
}

// A read-only amount keeps what it shows, whichever keys paste into it.
TEST(EditMonetaire, UnMontantEnLectureSeuleNePrendPasLeCollage)
{
    TEditMonetaire edit;
    edit.setText(u"12.50"_s);
    edit.setReadOnly(true);
    QApplication::clipboard()->setText(u"99"_s);
    const struct {
        Qt::Key Touche;
        Qt::KeyboardModifiers Modificateurs;
    } collages[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto &c : collages) {
        edit.selectAll();
        QTest::keyClick(&edit, c.Touche, c.Modificateurs);
        EXPECT_EQ(edit.text(), u"12.50"_s);
    }
}
