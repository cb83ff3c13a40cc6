// The windows with tab pages, built once and shown again: Ctrl+Tab brings a page forward with
// the focus on its first field, selected, at the second showing as at the first, wherever the
// focus was left on that page the time before; within one showing, where it was left.

#include "BancCompta.h"
#include "document/Adherents.h"
#include "document/Correspondants.h"
#include "forms/accounting/Form_ListeComptes.h"
#include "forms/members/Form_Adherent.h"
#include "forms/members/Form_Correspondant.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "forms/season/Form_Preferences.h"
#include "forms/season/Form_Principale.h"
#include "forms/season/Form_Specialite.h"
#include "support/Frappe.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TFenetres {
    TFenetres()
    {
        auto durand = std::make_unique<TAdherent>(&Banc.Exercice.Adherents());
        durand->SetNom(u"Durand"_s);
        durand->SetNumeroLicence(u"A4521"_s);
        Durand = durand.get();
        Banc.Exercice.Adherents().AjouterAdherent(std::move(durand));
        auto ocean = std::make_unique<TCorrespondant>(&Banc.Exercice.Correspondants());
        ocean->SetNom(u"Océan Shop"_s);
        Ocean = ocean.get();
        Banc.Exercice.Correspondants().AjouterCorrespondant(std::move(ocean));
        Principale.SetExercice(&Banc.Exercice);
    }

    TBancCompta Banc;
    TAdherent *Durand;
    TCorrespondant *Ocean;
    TFicheListeComptes ListeComptes;
    TFicheImpressionAdherent ImpressionAdherent{Banc.Progression};
    TFicheAdherent Adherent{Banc.FicheEcriture, ListeComptes, ImpressionAdherent};
    TFicheImpressionCorrespondant ImpressionCorrespondant{Banc.Progression};
    TFicheCorrespondant Correspondant{ImpressionCorrespondant};
    TFichePreferences Preferences;
    TFicheSpecialite Specialite;
    TFichePrincipale Principale{Specialite};
};

using TAgir = std::function<void(QWidget &)>;

// Shows the dialog as the program does, runs `agir` in it from the focus it opens with, closes it.
void Modale(TFicheModale &fiche, const TAgir &agir)
{
    QuandVisible<TFicheModale>([agir](TFicheModale &f) {
        if (QTest::qWaitForWindowActive(&f))
            agir(f);
        else
            ADD_FAILURE() << "the window is not active";
        if (f.isVisible())
            f.done(TFicheModale::ResultatAnnuler);
    });
    fiche.ShowModal();
}

// The page is shown as the main window shows it, and the officer starts on its first tab.
void Page(TFichePrincipale &page, const TAgir &agir)
{
    page.RafraichirVue();
    page.show();
    QApplication::setActiveWindow(&page);
    if (!QTest::qWaitForWindowActive(&page)) {
        ADD_FAILURE() << "the page is not active";
        return;
    }
    auto *onglets = page.findChild<QTabWidget *>(u"PageControl"_s);
    onglets->setCurrentIndex(0);
    onglets->currentWidget()->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    agir(page);
    page.hide();
}

struct TCas {
    const char *Fenetre;
    std::function<void(TFenetres &, const TAgir &)> Utiliser;
    int Page;
    QString Premier;
    QString Suivant; // the field Tab reaches from the first on the page; none: the page has one field
};

void Adherent(TFenetres &f, const TAgir &agir)
{
    f.Adherent.SetAdherent(f.Durand);
    f.Adherent.SetNouveau(false);
    Modale(f.Adherent, agir);
}

void Correspondant(TFenetres &f, const TAgir &agir)
{
    f.Correspondant.SetCorrespondant(f.Ocean);
    Modale(f.Correspondant, agir);
}

const TCas Fenetres[] = {
    {"fiche adhérent, F.F.S.", Adherent, 1, u"EditNumeroLicence"_s, u"EditDateDelivrance"_s},
    {"fiche adhérent, Club", Adherent, 2, u"EditCautionCombinaison"_s, u"EditLocationCombinaison"_s},
    {"fiche correspondant, Divers", Correspondant, 1, u"EditInformationsComplementaires"_s, {}},
    {"préférences, Compétition", [](TFenetres &f, const TAgir &agir) { Modale(f.Preferences, agir); }, 1,
     u"EditCouleurLycra1"_s, u"EditCouleurLycra2"_s},
    {"page principale, Infos comptabilité", [](TFenetres &f, const TAgir &agir) { Page(f.Principale, agir); }, 2,
     u"CheckBoxEuro"_s, u"EditTitulaireCompte"_s},
};

// Runs `agir` in each window at two showings in a row.
void DeuxAffichages(const std::function<void(const TCas &, QWidget &)> &agir)
{
    for (const TCas &c : Fenetres) {
        TFenetres fenetres;
        for (const char *fois : {"first showing", "second showing"}) {
            SCOPED_TRACE(std::string(c.Fenetre) + ", " + fois);
            c.Utiliser(fenetres, [&c, &agir](QWidget &fenetre) { agir(c, fenetre); });
        }
    }
}

std::string Nom(const QWidget *controle)
{
    return controle ? controle->objectName().toStdString() : "no focus";
}

TEST(OngletsAuClavier, ChaqueAffichageOuvreLesPagesSurLeurPremierChamp)
{
    DeuxAffichages([](const TCas &c, QWidget &fenetre) {
        for (int i = 0; i < c.Page; ++i)
            FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        auto *premier = fenetre.findChild<QWidget *>(c.Premier);
        ASSERT_NE(premier, nullptr);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_EQ(focus, premier) << Nom(focus);
        if (auto *edit = qobject_cast<QLineEdit *>(premier)) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
        // The officer goes on down the page; the window closes with the focus there.
        QTest::keyClick(premier, Qt::Key_Tab);
        FrapperAuFocus(Qt::Key_Tab);
    });
}

// Within one showing, a page brought forward again gives the focus back to the field the officer
// left there, even once the window has been put in the taskbar and brought back meanwhile.
TEST(OngletsAuClavier, UnePageRepriseRendLeChampQuiYEtaitLaisse)
{
    DeuxAffichages([](const TCas &c, QWidget &fenetre) {
        if (c.Suivant.isEmpty())
            return;
        for (int i = 0; i < c.Page; ++i)
            FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        FrapperAuFocus(Qt::Key_Tab);
        QWidget *laisse = QApplication::focusWidget();
        ASSERT_EQ(Nom(laisse), c.Suivant.toStdString());
        FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_FALSE(laisse->isVisible());
        QWidget *haut = fenetre.window();
        haut->showMinimized();
        haut->showNormal();
        QApplication::setActiveWindow(haut);
        ASSERT_TRUE(QTest::qWaitForWindowActive(haut));
        FrapperAuFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus, laisse) << Nom(focus) << " instead of " << Nom(laisse);
    });
}

} // namespace
