// A season through the program's own windows: a member and an account entered on their pages,
// the season saved, a new one started, and the file opened again.

#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compte.h"
#include "forms/members/Form_Adherent.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"
#include "widgets/SousVue.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each top-level row as its first two columns joined by one space, e.g. "Larralde" and "Maïté"
// give "Larralde Maïté"; an empty tree gives an empty list.
QStringList Lignes(const QTreeWidget &liste)
{
    QStringList lignes;
    for (int i = 0; i < liste.topLevelItemCount(); ++i)
        lignes.append(liste.topLevelItem(i)->text(0) + u' ' + liste.topLevelItem(i)->text(1));
    return lignes;
}

} // namespace

TEST(Saison, SaisieEnregistrementEtReouverture)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    THorlogeFixe horloge(EncoderDateHeure(2026, 9, 12, 10, 0, 0));
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"saison.kvl"_s);

    TMain main;
    // Both file dialogs answer with fichier, so the save and the open below use the temporary file
    // without asking.
    main.SetDialoguesFichier(
        {[&](QWidget *, const QString &) { return fichier; }, [&](QWidget *, const QString &) { return fichier; }});
    TSousVue &bdd = *main.Pages()[1];
    TSousVue &compta = *main.Pages()[2];

    // Set before the click that opens the member form, as the account form's handler is below.
    QuandVisible<TFicheAdherent>([](TFicheAdherent &f) {
        Controle<QLineEdit>(f, u"EditNom"_s)->setText(u"Larralde"_s);
        Controle<QLineEdit>(f, u"EditPrenom"_s)->setText(u"Maïté"_s);
        Controle<QPushButton>(f, u"BoutonOk"_s)->click();
    });
    Controle<QPushButton>(bdd, u"BoutonAjouterAdherent"_s)->click();

    QuandVisible<TFicheCompte>([](TFicheCompte &f) {
        Controle<QLineEdit>(f, u"EditNumero"_s)->setText(u"706"_s);
        Controle<QLineEdit>(f, u"EditIntitule"_s)->setText(u"Licences"_s);
        Controle<QPushButton>(f, u"BoutonOk"_s)->click();
    });
    Controle<QPushButton>(compta, u"BoutonAjouterCompteProduit"_s)->click();

    // Asserted so that nothing is saved when either entry is missing.
    ASSERT_EQ(main.Exercice()->Adherents().NbAdherents(), 1);
    ASSERT_EQ(main.Exercice()->Comptabilite().NbComptesProduits(), 1);
    main.findChild<QAction *>(u"MenuSauverExercice1"_s)->trigger();
    // Saving clears the modified flag and puts the path at the end of the title.
    EXPECT_FALSE(main.Exercice()->IsModified());
    EXPECT_TRUE(main.windowTitle().endsWith(fichier));

    // The new season must leave no member in the document nor in the page's list.
    main.findChild<QAction *>(u"MenuNouvelExercice"_s)->trigger();
    EXPECT_EQ(main.Exercice()->Adherents().NbAdherents(), 0);
    EXPECT_TRUE(Lignes(*Controle<QTreeWidget>(bdd, u"ListViewAdherents"_s)).isEmpty());

    // Opened from fichier through the open dialog's lambda; the rows show what the file kept.
    main.findChild<QAction *>(u"MenuOuvrirExercice"_s)->trigger();
    EXPECT_EQ(Lignes(*Controle<QTreeWidget>(bdd, u"ListViewAdherents"_s)), QStringList{u"Larralde Maïté"_s});
    EXPECT_EQ(Lignes(*Controle<QTreeWidget>(compta, u"ListViewProduits"_s)), QStringList{u"706 Licences"_s});
    const TAgenda &agenda = main.Exercice()->Agenda();
    ASSERT_GE(agenda.NbLignes(), 3);
    EXPECT_EQ(agenda.GetLigne(1)->Intitule(), u"Ajout de l'adhérent \"Larralde Maïté\""_s);
    EXPECT_EQ(agenda.GetLigne(2)->Intitule(), u"Ajout du compte produit \"706\""_s);
    EXPECT_FALSE(main.Exercice()->IsModified());
    // The recorder caught no message over the whole run.
    EXPECT_TRUE(messages.Messages().empty());
}
