// A field reached from the keyboard, whatever the key, has its whole text selected, so that what
// is typed replaces it; a click, or a window coming back from behind another, leaves the caret
// where the user put it, but for a click into an amount that shows only its zero.

#include "common/Utilitaires.h"
#include "components/EditDate.h"
#include "input/EditMonetaire.h"
#include "support/Frappe.h"
#include "widgets/FicheModale.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dialog as the program builds them: an amount, a date reached by its label's mnemonic and a
// text on a first tab, another amount on a second one.
struct TFicheEssai {
    TFicheEssai()
    {
        auto *onglets = new QTabWidget(&Fiche);
        auto *page1 = new QWidget;
        Montant = new TEditMonetaire(page1);
        Montant->setText(u"0.00"_s);
        auto *libelle = new QLabel(u"&Date :"_s, page1);
        Date = new TEditDate(page1);
        Date->SetDate(EncoderDate(2026, 9, 15));
        libelle->setBuddy(Date);
        Texte = new QLineEdit(u"Houle"_s, page1);
        auto *grille = new QGridLayout(page1);
        grille->addWidget(Montant, 0, 1);
        grille->addWidget(libelle, 1, 0);
        grille->addWidget(Date, 1, 1);
        grille->addWidget(Texte, 2, 1);
        auto *page2 = new QWidget;
        Autre = new TEditMonetaire(page2);
        Autre->setText(u"0.00"_s);
        (new QGridLayout(page2))->addWidget(Autre, 0, 0);
        onglets->addTab(page1, u"Un"_s);
        onglets->addTab(page2, u"Deux"_s);
        (new QGridLayout(&Fiche))->addWidget(onglets, 0, 0);
    }

    // Shows the dialog with the focus on `premier`, as a dialog's FormShow puts it.
    void Montrer(QWidget *premier)
    {
        premier->setFocus();
        Fiche.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fiche));
        ASSERT_EQ(QApplication::focusWidget(), premier);
    }

    static void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), touche, modificateurs);
    }

    TFicheModale Fiche{nullptr, u"FicheEssai"_s, u"Essai"_s};
    QLineEdit *Montant;
    TEditDate *Date;
    QLineEdit *Texte;
    QLineEdit *Autre;
};

} // namespace

TEST(SelectionAuClavier, LeChampAtteintAuClavierEstRemplaceParLaFrappe)
{
    const struct {
        const char *Nom;
        std::function<void(TFicheEssai &)> Entrer; // from the dialog just shown
        QLineEdit *TFicheEssai::*Champ; // none: the date
        QString Tape;
        QString Attendu;
    } cas[] = {
        {"premier focus de la fenêtre", [](TFicheEssai &f) { f.Montrer(f.Montant); }, &TFicheEssai::Montant, u"150"_s,
         u"150"_s},
        {"Tab",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Touche(Qt::Key_Tab);
         },
         nullptr, u"01102026"_s, u"01/10/2026"_s},
        {"Maj+Tab",
         [](TFicheEssai &f) {
             f.Montrer(f.Texte);
             f.Touche(Qt::Key_Backtab, Qt::ShiftModifier);
         },
         nullptr, u"01102026"_s, u"01/10/2026"_s},
        {"mnémonique du libellé",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Touche(Qt::Key_D, Qt::AltModifier);
         },
         nullptr, u"01102026"_s, u"01/10/2026"_s},
        // A masked field puts its caret at its start by itself: only a part typed shows that the
        // rest was selected and goes.
        {"mnémonique du libellé, date tapée en partie",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Touche(Qt::Key_D, Qt::AltModifier);
         },
         nullptr, u"0110"_s, u"01/10/____"_s},
        {"Ctrl+Tab vers l'onglet suivant",
         [](TFicheEssai &f) {
             f.Montrer(f.Texte);
             f.Touche(Qt::Key_Tab, Qt::ControlModifier);
         },
         &TFicheEssai::Autre, u"150"_s, u"150"_s},
        // An amount field lets Ctrl+Tab through to its tab pages.
        {"Ctrl+Tab depuis un montant",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Touche(Qt::Key_Tab, Qt::ControlModifier);
         },
         &TFicheEssai::Autre, u"150"_s, u"150"_s},
        // Back on the first page, the field that had the focus there.
        {"Ctrl+Maj+Tab vers l'onglet précédent",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Touche(Qt::Key_Tab, Qt::ControlModifier);
             f.Touche(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
         },
         &TFicheEssai::Montant, u"150"_s, u"150"_s},
        // A click places the caret where it falls, here after the text.
        {"clic",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             QTest::mouseClick(f.Texte, Qt::LeftButton, {}, QPoint(f.Texte->width() - 4, f.Texte->height() / 2));
         },
         &TFicheEssai::Texte, u"s"_s, u"Houles"_s},
        {"clic dans un montant",
         [](TFicheEssai &f) {
             f.Montant->setText(u"12.50"_s);
             f.Montrer(f.Texte);
             QTest::mouseClick(f.Montant, Qt::LeftButton, {}, QPoint(f.Montant->width() - 4, f.Montant->height() / 2));
         },
         &TFicheEssai::Montant, u"1"_s, u"12.501"_s},
        // Into an amount of nothing, the amount typed replaces the zero.
        {"clic dans un montant nul",
         [](TFicheEssai &f) {
             f.Montrer(f.Texte);
             QTest::mouseClick(f.Montant, Qt::LeftButton, {}, QPoint(f.Montant->width() - 4, f.Montant->height() / 2));
         },
         &TFicheEssai::Montant, u"80"_s, u"80"_s},
        // A command that writes the field takes the focus from it and gives it back: the typing
        // goes on where it was.
        {"focus rendu par une commande",
         [](TFicheEssai &f) {
             f.Montrer(f.Texte);
             f.Texte->setCursorPosition(2);
             f.Texte->clearFocus();
             f.Texte->setFocus();
         },
         &TFicheEssai::Texte, u"x"_s, u"Hoxule"_s},
        // Back from another window, the field is as the user left it.
        {"retour d'une autre fenêtre",
         [](TFicheEssai &f) {
             f.Montrer(f.Montant);
             f.Montant->setCursorPosition(2);
             QWidget autre;
             autre.show();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
             QApplication::setActiveWindow(&f.Fiche);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Fiche));
         },
         &TFicheEssai::Montant, u"5"_s, u"0.500"_s},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TFicheEssai f;
        c.Entrer(f);
        QLineEdit *champ = c.Champ ? f.*c.Champ : f.Date;
        ASSERT_EQ(QApplication::focusWidget(), champ);
        Frapper(champ, c.Tape);
        EXPECT_EQ(champ->displayText(), c.Attendu);
    }
}
