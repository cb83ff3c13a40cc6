// The print dialog on a real print server, as the user opens it with its options: the printer
// and the copies, never a page range nor odd or even pages, which the print-outs do not print,
// nor the collating and the reverse order of the copies, which they do not follow; and every
// text in French.

#include "common/Utilitaires.h"
#include "platform/qt/Imprimante.h"
#include "support/QuandVisible.h"
#include "support/ServeurCups.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The texts the user reads: those of every widget shown, tab by tab.
QStringList TextesVus(QDialog &dialogue)
{
    QStringList textes{dialogue.windowTitle()};
    const auto lire = [&] {
        for (QWidget *w : dialogue.findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                textes.append(b->text());
            else if (auto *l = qobject_cast<QLabel *>(w))
                textes.append(l->text());
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                textes.append(g->title());
            else if (auto *t = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < t->count(); ++i)
                    textes.append(t->tabText(i));
        }
    };
    auto *onglets = dialogue.findChild<QTabWidget *>(QStringLiteral("tabs"));
    EXPECT_NE(onglets, nullptr);
    for (int i = onglets ? onglets->count() - 1 : -1; i >= 0; --i) {
        onglets->setCurrentIndex(i);
        lire();
    }
    return textes;
}

} // namespace

TEST(DialogueImpressionCups, NiPagesNiTexteAnglais)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    ASSERT_TRUE(ChargerTraductionQt());

    bool vu = false;
    QuandVisible<QPrintDialog>([&vu](QPrintDialog &dialogue) {
        vu = true;
        auto *boutons = dialogue.findChild<QDialogButtonBox *>();
        ASSERT_NE(boutons, nullptr);
        // The copies and the options, under the button that shows them.
        for (QAbstractButton *b : boutons->buttons())
            if (b->text() == QStringLiteral("&Options >>"))
                b->click();
        auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(imprimantes, nullptr);
        for (const QString &queue :
             {TServeurCups::QueuePostScript, TServeurCups::QueueLettre, TServeurCups::QueuePdf}) {
            SCOPED_TRACE(queue.toStdString());
            imprimantes->setCurrentIndex(imprimantes->findText(queue));
            auto *copies = dialogue.findChild<QSpinBox *>(QStringLiteral("copies"));
            EXPECT_TRUE(copies->isVisible());
            // Several copies, which the collating is about.
            copies->setValue(3);
            for (const char *nom : {"gbPrintRange", "printRange", "pagesRadioButton", "pagesLineEdit", "pageSetCombo",
                                    "properties", "collate", "reverse"}) {
                const QWidget *w = dialogue.findChild<QWidget *>(QString::fromLatin1(nom));
                EXPECT_TRUE(!w || !w->isVisible()) << nom;
            }
            const QStringList textes = TextesVus(dialogue);
            for (const char16_t *francais : {u"Imprimante", u"Copies :", u"Impression recto verso", u"Non",
                                             u"Reliure côté long", u"Reliure côté court", u"OK", u"Annuler"})
                EXPECT_TRUE(textes.contains(QString::fromUtf16(francais)))
                    << QString::fromUtf16(francais).toStdString();
            for (const char16_t *sansEffet : {u"Assembler", u"Ordre inverse"})
                EXPECT_FALSE(textes.contains(QString::fromUtf16(sansEffet)))
                    << QString::fromUtf16(sansEffet).toStdString();
            // Qt's own English, which its French catalogue may lack.
            for (const char *anglais : {"Print", "Printer", "Copies:", "Collate", "Reverse", "Double Sided Printing",
                                        "Off", "Long side binding", "Short side binding", "Print range", "Print all",
                                        "Pages", "Page Set:", "Cancel"})
                EXPECT_FALSE(textes.contains(QString::fromLatin1(anglais))) << anglais;
        }
        // The dialog's own button, which checks the page range before it accepts.
        boutons->button(QDialogButtonBox::Ok)->click();
    });
    TImprimante imprimante;
    EXPECT_TRUE(imprimante.Configurer(nullptr));
    EXPECT_TRUE(vu);
    EXPECT_EQ(FenetreVisible<QMessageBox>(), nullptr);

    for (QTranslator *traduction : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}
