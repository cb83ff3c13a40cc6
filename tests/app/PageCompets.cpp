// The main window's competitions page reaches the program's competition sheet, and a
// competition added there lands in the document and its history.

#include "app/Fenetres.h"
#include "app/MainFrame.h"
#include "common/Remplacement.h"
#include "competition/Compets.h"
#include "document/Exercice.h"
#include "forms/competitions/Form_Compet.h"
#include "forms/competitions/Form_Compets.h"
#include "platform/Sons.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(MainPageCompets, AjouteParLaFicheDuProgramme)
{
    TEnregistreurMessages messages;
    TReglagesTemporaires reglages;
    THorlogeFixe horloge(EncoderDateHeure(2026, 10, 3, 18, 30, 0));
    // Every sound the program plays goes to a lambda that ignores its name, so the test makes no
    // sound.
    const TRemplacement<TLecteurSons> muet(InstallerLecteurSons, [](const QString &) {});
    {
        TMain main{QStringList()};
        // The page is shown by this button; ASSERT_NE stops the test before page is used if it is
        // not found.
        main.findChild<QToolButton *>(QStringLiteral("BoutonCompet"))->click();
        auto *page = main.findChild<TFicheCompets *>(QStringLiteral("FicheCompets"));
        ASSERT_NE(page, nullptr);
        TFicheCompet *sheet = main.Fenetres().FicheCompet;
        // Set before the click on BoutonAjouter, which opens the sheet: it checks that the sheet
        // shown is the program's own, gives it a title and confirms it.
        QuandVisible<TFicheCompet>([sheet](TFicheCompet &f) {
            EXPECT_EQ(&f, sheet);
            f.findChild<QLineEdit *>(QStringLiteral("EditIntitule"))->setText(QStringLiteral("Coupe d'hiver"));
            f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
        });
        page->findChild<QPushButton *>(QStringLiteral("BoutonAjouter"))->click();
        // ASSERT_EQ keeps GetCompet(0) from running on an empty list.
        ASSERT_EQ(main.Exercice()->Compets().NbCompets(), 1);
        EXPECT_EQ(main.Exercice()->Compets().GetCompet(0)->Intitule(), QStringLiteral("Coupe d'hiver"));
        const TAgenda &agenda = main.Exercice()->Agenda();
        EXPECT_EQ(agenda.GetLigne(agenda.NbLignes() - 1)->Intitule(),
                  QStringLiteral("Ajout de la compétition \"Coupe d'hiver\""));
    }
}
