// The competitions page: its rows and their sort, adding, editing and deleting through the
// competition sheet with their confirmations and history entries, and its layout.

#include "forms/competitions/Form_Compets.h"
#include "FenetresCompet.h"

#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "components/ListViewTriable.h"
#include "document/Exercice.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types a title (and dates) into the sheet, then confirms or cancels it.
void Saisir(const QString &intitule, bool confirmer, const QString &debut = QString())
{
    // Callers set this up before the click or key that opens the sheet, as every test here does.
    // The lambda captures both strings by value, so they are still valid when it runs after this
    // function has returned.
    QuandVisible<TFicheCompet>([=](TFicheCompet &f) {
        f.findChild<QLineEdit *>(QStringLiteral("EditIntitule"))->setText(intitule);
        // A null start date leaves the date field as the sheet filled it. The add test then
        // expects the fixed clock's day in the start-date column.
        if (!debut.isNull())
            f.findChild<QLineEdit *>(QStringLiteral("EditDateDebut"))->setText(debut);
        f.findChild<QPushButton *>(confirmer ? QStringLiteral("BoutonOk") : QStringLiteral("BoutonAnnuler"))->click();
        // If the sheet is still open after the button click, for example because Ok did not accept
        // the input, it is rejected. That way it never stays open once the handler is done.
        if (f.isVisible())
            f.reject();
    });
}

class PageCompets : public ::testing::Test {
protected:
    // The page is bound to the fixture's exercise before any test shows it. Its first size is the
    // first one the layout test checks.
    PageCompets()
    {
        Page.SetExercice(&Exercice);
        Page.resize(427, 273);
    }

    // Adds a competition straight to the exercise's list, bypassing the page. A zero date shows as
    // "?" in the list. The returned pointer stays usable only while the list keeps the
    // competition.
    TCompet *Ajouter(const QString &intitule, double debut, double fin)
    {
        auto c = std::make_unique<TCompet>(&Exercice.Compets());
        c->SetIntitule(intitule);
        c->SetDateDebut(debut);
        c->SetDateFin(fin);
        TCompet *compet = c.get();
        // The raw pointer is taken before the move, because `c` is empty afterwards.
        Exercice.Compets().AjouterCompet(std::move(c));
        return compet;
    }

    // Competitions added with Ajouter appear only after this refresh.
    void Montrer()
    {
        Page.RafraichirVue();
        Page.show();
    }

    // Controls are found by object name. If a widget is renamed, these return null.
    TListViewTriable *Liste() const { return Page.findChild<TListViewTriable *>(QStringLiteral("ListView")); }
    QPushButton *Bouton(const char *nom) const { return Page.findChild<QPushButton *>(QString::fromUtf8(nom)); }
    // Reads column `c` of every top-level row in display order, so the result reflects the current
    // sort.
    QStringList Colonne(int c) const
    {
        QStringList l;
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            l << Liste()->topLevelItem(i)->text(c);
        return l;
    }
    // Makes the row whose first column equals `intitule` current. With several matches the last
    // one wins; with none the selection is unchanged.
    void Selectionner(const QString &intitule) const
    {
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            if (Liste()->topLevelItem(i)->text(0) == intitule)
                Liste()->setCurrentItem(Liste()->topLevelItem(i));
    }
    // The leading `::` calls the free function, which this member's own name would otherwise hide.
    QStringList Historique() const { return ::Historique(Exercice); }

    // Members are built in declaration order. The recorder, settings and fixed clock exist before
    // the exercise, and Page comes last because it takes Fenetres.Fiche. Moving Page above
    // Fenetres would pass it an unconstructed member.
    TEnregistreurMessages Messages;
    TReglagesTemporaires Reglages;
    THorlogeFixe Horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0)};
    TExercice Exercice;
    TFenetresCompet Fenetres;
    TFicheCompets Page{Fenetres.Fiche};
};

} // namespace

TEST_F(PageCompets, ListeLesCompetitionsTrieesParTitre)
{
    Montrer();
    // With no row selected, Supprimer and Editer are off, while Ajouter stays on.
    EXPECT_EQ(Liste()->topLevelItemCount(), 0);
    EXPECT_FALSE(Bouton("BoutonSupprimer")->isEnabled());
    EXPECT_FALSE(Bouton("BoutonEditer")->isEnabled());
    EXPECT_TRUE(Bouton("BoutonAjouter")->isEnabled());
    EXPECT_EQ(Liste()->headerItem()->text(1), QStringLiteral("Date début"));

    // Added in reverse title order, so the expected "Coupe, Trophée" comes from the page's title
    // sort. Each zero date shows as "?".
    Ajouter(QStringLiteral("Trophée"), EncoderDate(2026, 5, 1), 0);
    Ajouter(QStringLiteral("Coupe"), 0, EncoderDate(2026, 7, 2));
    Montrer();
    EXPECT_EQ(Colonne(0), QStringList({QStringLiteral("Coupe"), QStringLiteral("Trophée")}));
    EXPECT_EQ(Colonne(1), QStringList({QStringLiteral("?"), QStringLiteral("01/05/2026")}));
    EXPECT_EQ(Colonne(2), QStringList({QStringLiteral("02/07/2026"), QStringLiteral("?")}));
    EXPECT_FALSE(Bouton("BoutonEditer")->isEnabled());
    // Selecting a row turns on both the Editer button and the MenuSupprimer action.
    Selectionner(QStringLiteral("Coupe"));
    EXPECT_TRUE(Bouton("BoutonEditer")->isEnabled());
    EXPECT_TRUE(Page.findChild<QAction *>(QStringLiteral("MenuSupprimer"))->isEnabled());
    // A refresh leaves no row selected.
    Page.Rafraichir();
    EXPECT_FALSE(Bouton("BoutonSupprimer")->isEnabled());
}

TEST_F(PageCompets, DeuxClicsSurUneDateLaTrientDansLesDeuxSens)
{
    Ajouter(QStringLiteral("B"), EncoderDate(2026, 6, 1), 0);
    Ajouter(QStringLiteral("A"), EncoderDate(2026, 8, 1), 0);
    Ajouter(QStringLiteral("C"), EncoderDate(2026, 7, 1), 0);
    Montrer();
    // A click on the start-date column sorts ascending: B, then C, then A.
    Page.ListViewColumnClick(1);
    EXPECT_EQ(Colonne(0), QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    // An addition re-sorts the other way.
    Saisir(QStringLiteral("D"), true, QStringLiteral("01/09/2026"));
    Page.BoutonAjouterClick();
    EXPECT_EQ(Colonne(0),
              QStringList({QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    // The first click after the addition leaves the descending order in place. Only the second
    // click returns to ascending.
    Page.ListViewColumnClick(1);
    EXPECT_EQ(Colonne(0),
              QStringList({QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    Page.ListViewColumnClick(1);
    EXPECT_EQ(Colonne(0),
              QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D")}));
}

TEST_F(PageCompets, AjouterModifierSupprimerAvecLHistorique)
{
    Montrer();
    // Cancelled: nothing added, no entry.
    Saisir(QStringLiteral("Brouillon"), false);
    Bouton("BoutonAjouter")->click();
    EXPECT_EQ(Exercice.Compets().NbCompets(), 0);
    EXPECT_EQ(Liste()->topLevelItemCount(), 0);
    EXPECT_TRUE(Historique().isEmpty());

    // No date is typed, so the start-date column shows the fixed clock's day.
    Saisir(QStringLiteral("Coupe d'été"), true);
    Bouton("BoutonAjouter")->click();
    ASSERT_EQ(Exercice.Compets().NbCompets(), 1);
    TCompet *compet = Exercice.Compets().GetCompet(0);
    EXPECT_EQ(compet->Intitule(), QStringLiteral("Coupe d'été"));
    EXPECT_EQ(Colonne(0), QStringList({QStringLiteral("Coupe d'été")}));
    EXPECT_EQ(Colonne(1), QStringList({QStringLiteral("03/10/2026")}));

    // Edited by Enter on the row, cancelled then confirmed.
    Selectionner(QStringLiteral("Coupe d'été"));
    // The list needs focus for the Return key below to reach it.
    Liste()->setFocus();
    Saisir(QStringLiteral("Non"), false);
    // Return on the selected row opens the edit sheet just as Editer does. Here the sheet is
    // cancelled, so the title stays as it was.
    QTest::keyClick(Liste(), Qt::Key_Return);
    EXPECT_EQ(compet->Intitule(), QStringLiteral("Coupe d'été"));
    Saisir(QStringLiteral("Coupe d'automne"), true);
    Bouton("BoutonEditer")->click();
    EXPECT_EQ(Colonne(0), QStringList({QStringLiteral("Coupe d'automne")}));

    // Deleted after a No, then a Yes.
    Messages.Repondre(Mb::IdNo);
    Bouton("BoutonSupprimer")->click();
    EXPECT_EQ(Exercice.Compets().NbCompets(), 1);
    QTest::keyClick(Liste(), Qt::Key_Delete);
    EXPECT_EQ(Exercice.Compets().NbCompets(), 0);
    EXPECT_EQ(Liste()->topLevelItemCount(), 0);
    EXPECT_FALSE(Bouton("BoutonEditer")->isEnabled());
    // One message box is recorded per delete attempt, and the second one is checked in full.
    ASSERT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Messages.Messages()[1].Texte, QStringLiteral("Etes vous sûr de vouloir supprimer la compétition ?"));
    EXPECT_EQ(Messages.Messages()[1].Titre, QStringLiteral("Confirmation"));
    EXPECT_EQ(Messages.Messages()[1].Options, 36);

    // Each entry quotes the title current at that moment: the addition has the first title, while
    // the change and the deletion have the new one.
    EXPECT_EQ(Historique(), QStringList({QStringLiteral("Ajout de la compétition \"Coupe d'été\""),
                                         QStringLiteral("Modification de la compétition \"Coupe d'automne\""),
                                         QStringLiteral("Suppression de la compétition \"Coupe d'automne\"")}));
    // The first agenda line, the addition, is credited to this user name.
    EXPECT_EQ(Exercice.Agenda().GetLigne(0)->Utilisateur(), QStringLiteral("secretaire"));
}

TEST_F(PageCompets, LaListeSuitLaTailleDeLaPage)
{
    Montrer();
    const int marge = Page.style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &Page);
    // A positive margin makes the height formula below actually depend on the style.
    ASSERT_GT(marge, 0);
    for (const QSize taille : {QSize(427, 273), QSize(800, 500)}) {
        Page.resize(taille);
        QApplication::processEvents();
        // The list sits at (8, 24), keeps the button's width plus 20 pixels free on the right, and
        // reaches down to the style's bottom margin. For example, at a width of 427 with an
        // 80-pixel button, the list is 327 wide.
        EXPECT_EQ(Liste()->geometry(),
                  QRect(8, 24, taille.width() - Bouton("BoutonAjouter")->width() - 20, taille.height() - 24 - marge));
        for (const char *b : {"BoutonAjouter", "BoutonSupprimer", "BoutonEditer"})
            EXPECT_EQ(Bouton(b)->geometry().right() + 1, taille.width() - 10) << b;
        // The Editer button keeps the same vertical position at both sizes.
        EXPECT_EQ(Bouton("BoutonEditer")->y(), 80);
    }
}
