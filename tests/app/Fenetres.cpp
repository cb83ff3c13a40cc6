// The windows a window opens come over it: each is transient for the window that opened it, not
// for the main window that owns them all, also when another window opened it before.

#include "app/Fenetres.h"
#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "document/Adherents.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/members/Form_ChoixChamps.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/Enregistreur.h"
#include "support/ImprimantesPdf.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Answers the window that the widget's native window is transient for. It answers null when the
// widget has no native window yet, as before its first showing, so callers compare it with the
// opener's windowHandle() only once both are shown.
QWindow *Transitoire(QWidget &fenetre)
{
    return fenetre.windowHandle() ? fenetre.windowHandle()->transientParent() : nullptr;
}

// A dialog opened modally by `commande`: the window it is transient for while it shows.
template <class T> QWindow *OuvertPar(const std::function<void()> &commande, std::function<void(T &)> fermer = {})
{
    // Both are written by the callback while the dialog shows and read after commande returns.
    // They start at null and false, so a dialog that never appears fails on vu and returns null.
    QWindow *transitoire = nullptr;
    bool vu = false;
    // Registered before commande runs, because the dialog opens modally and commande returns only
    // after it closes. The callback must therefore both read the parent and close the dialog
    // itself.
    QuandVisible<T>([&](T &dialogue) {
        vu = true;
        // The parent is taken while the dialog is on screen, before it is closed below.
        transitoire = Transitoire(dialogue);
        // A given fermer closes the dialog its own way, such as accepting a choice that goes on to
        // print. Without one, the dialog is rejected.
        if (fermer)
            fermer(dialogue);
        else
            dialogue.reject();
    });
    commande();
    EXPECT_TRUE(vu);
    return transitoire;
}

// Runs a QAction found by object name. ASSERT_NE returns from this helper at once, so a missing
// action fails the test without triggering anything.
void Declencher(QWidget &fenetre, const QString &bouton)
{
    QAction *action = fenetre.findChild<QAction *>(bouton);
    ASSERT_NE(action, nullptr) << bouton.toStdString();
    action->trigger();
}

} // namespace

// A season with one competition whose first category holds four participants and a table of type
// 1. This gives the table, participants, members and accounting print windows each something to
// show and print.
TEST(Fenetres, UnDialogueVientSurLaFenetreQuiLOuvre)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TImprimantesPdf pdf;
    TExercice exercice;
    RemplirSaisonExemple(exercice);
    auto c = std::make_unique<TCompet>(&exercice.Compets());
    TCompet *compet = c.get();
    exercice.Compets().AjouterCompet(std::move(c));
    compet->SetIntitule(QStringLiteral("Coupe de la Côte"));
    TCategorieCompet *categorie = compet->GetCategorie(0);
    for (int i = 1; i <= 4; ++i) {
        auto p = std::make_unique<TParticipantCompet>(categorie);
        p->SetNom(QStringLiteral("Surfeur%1").arg(i));
        categorie->AjouterParticipant(std::move(p));
    }
    categorie->SetTypeTableau(1);
    categorie->CreerTableau();

    // All factory windows are owned by this plain shown widget. A dialog that is transient for it,
    // rather than for the window that opened it, is therefore told apart by the comparisons below.
    QWidget principale;
    principale.show();
    TFenetres f(&principale);
    TFicheTableauCompet &tableau = *f.FicheTableauCompet;
    tableau.SetTableau(categorie->Tableau());
    TFicheImpressionCompet &participants = *f.FicheImpressionCompet;
    participants.SetCompet(compet);
    TFicheImpressionAdherents &adherents = *f.FicheImpressionAdherents;
    TCriteresRequete criteres;
    criteres.Description = QStringLiteral("Tous les adhérents");
    adherents.SetAdherents(&exercice.Adherents());
    adherents.SetCriteres(&criteres);
    TFicheImpressionCompta &compta = *f.FicheImpressionCompta;
    compta.SetComptabilite(&exercice.Comptabilite());
    // Each opener is shown and events are processed so that every one of them has a native window,
    // whose handle the cases compare against.
    for (QWidget *ouvrant : std::initializer_list<QWidget *>{&tableau, &participants, &adherents, &compta})
        ouvrant->show();
    QApplication::processEvents();

    // The print progress, shown while a job is drawn, is transient for the window printing.
    QWindow *progression = nullptr;
    // Called by the PDF printer when a job starts, while the progress dialog is shown. The
    // progress window's parent found then is what imprimer returns.
    pdf.AuDebutTravail = [&](int) {
        TFichePrintProgress *p = FenetreVisible<TFichePrintProgress>();
        ASSERT_NE(p, nullptr);
        progression = Transitoire(*p);
    };
    const auto imprimer = [&](QWidget &apercu) {
        // Reset first, so that a print that starts no job returns null rather than the parent left
        // by the previous job.
        progression = nullptr;
        Declencher(apercu, QStringLiteral("BoutonPrint"));
        return progression;
    };
    // The table prints through its choice dialog. Picking entry 0 and pressing OK starts the job,
    // whose progress parent the hook records. The returned value is the choice dialog's own
    // parent.
    const auto imprimerTableau = [&] {
        return OuvertPar<TFicheChoixImpressionCompet>(
            [&] { imprimer(tableau); },
            [](TFicheChoixImpressionCompet &choix) {
                choix.findChild<QComboBox *>(QStringLiteral("ComboBox"))->setCurrentIndex(0);
                choix.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
            });
    };

    // Order matters. The table's progress case comes after the accounting preview's, so the same
    // progress window, last shown over another window, must now be transient for the table.
    const struct {
        const char *Nom;
        QWidget *Ouvrant;
        std::function<QWindow *()> Ouvrir;
    } cas[] = {
        {"choix d'impression du tableau", &tableau,
         [&] {
             return OuvertPar<TFicheChoixImpressionCompet>([&] { Declencher(tableau, QStringLiteral("BoutonPrint")); });
         }},
        {"aide des touches", &tableau,
         [&] { return OuvertPar<TFicheAideTouches>([&] { Declencher(tableau, QStringLiteral("BoutonAide")); }); }},
        {"commentaire des participants", &participants,
         [&] {
             return OuvertPar<TFicheSaisieCommentaire>(
                 [&] { Declencher(participants, QStringLiteral("BoutonCommentaire")); });
         }},
        {"choix des champs", &adherents,
         [&] {
             return OuvertPar<TFicheChoixChamps>([&] { Declencher(adherents, QStringLiteral("BoutonChoixChamps")); });
         }},
        {"progression d'un aperçu", &compta, [&] { return imprimer(compta); }},
        // The same window, opened next from another one.
        {"progression du tableau", &tableau,
         [&] {
             // The choice dialog, too, must be transient for the table. The case's own result is
             // the progress parent set during that print.
             EXPECT_EQ(imprimerTableau(), tableau.windowHandle());
             return progression;
         }},
        {"progression d'un autre aperçu", &participants, [&] { return imprimer(participants); }},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Nom);
        // Asserted first because a null handle would equal a null result and let a case pass
        // unseen.
        ASSERT_NE(k.Ouvrant->windowHandle(), nullptr);
        EXPECT_EQ(k.Ouvrir(), k.Ouvrant->windowHandle());
    }
    // Three jobs: the accounting preview, the table and the participants list.
    EXPECT_EQ(pdf.Imprimes().size(), 3u);
    EXPECT_TRUE(messages.Messages().empty());
    for (QWidget *ouvrant : std::initializer_list<QWidget *>{&tableau, &participants, &adherents, &compta})
        ouvrant->hide();
}
