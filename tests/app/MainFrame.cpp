/*
 * Tests of the program's main window, each on a fresh TMain made by the fixture. The fixture
 * replaces the open and save dialogs with queues of answers and records the message boxes,
 * settings, clock and sounds. Tests drive the window through its named actions, page buttons,
 * drops and keys. They then check the document, file name, title, recent-files menu and the
 * messages shown. Season files are written into a temporary folder, and the answer to the saving
 * question is queued on the message recorder before the command that asks it.
 */
#include "app/MainFrame.h"
#include "accounting/Compte.h"
#include "app/Splash.h"
#include "common/Club.h"
#include "common/Registre.h"
#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "components/Memo.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compte.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/accounting/Form_MouvementsCompta.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_Adherent.h"
#include "forms/season/Form_About.h"
#include "forms/season/Form_Preferences.h"
#include "forms/season/Form_ProtectionDocument.h"
#include "platform/Sons.h"
#include "platform/qt/TravauxImpression.h"
#include "support/Enregistreur.h"
#include "support/FilesScriptees.h"
#include "support/Glisser.h"
#include "support/ImprimantesPdf.h"
#include "support/QuandVisible.h"
#include "support/Raccourci.h"
#include "widgets/SousVue.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The saving question's text, compared with what the recorder collected wherever a command
// replaces a changed document.
const QString Question = u"Voulez-vous sauver l'exercice en cours ?"_s;

// Members are made in declaration order before each test and destroyed in reverse after it. The
// settings, clock, recorder, folder and sound hook therefore outlive every TMain that a test body
// makes through Creer.
class Main : public ::testing::Test {
protected:
    std::unique_ptr<TMain> Creer(const QStringList &arguments = {})
    {
        auto main = std::make_unique<TMain>(arguments);
        // Each replacement records the name its dialog was started on, then answers the next
        // queued choice, in push order.
        main->SetDialoguesFichier({[this](QWidget *, const QString &initial) {
                                       DebutsOuverture.push_back(initial);
                                       // An empty queue answers an empty name, which the tests use
                                       // as a cancelled dialog.
                                       return Suivant(ChoixOuverture);
                                   },
                                   [this](QWidget *, const QString &initial) {
                                       DebutsSauvegarde.push_back(initial);
                                       return Suivant(ChoixSauvegarde);
                                   }});
        return main;
    }

    // A season file written beside the test, with its title and, when given, its password.
    QString Saison(const QString &nom, const QString &intitule, const QString &motDePasse = {})
    {
        // A fresh document with only its title and, when given, its encoded password. A failed
        // write is marked as a test failure, but the path is still returned.
        TExercice exercice;
        exercice.SetIntitule(intitule);
        // An empty password leaves the file unprotected.
        if (!motDePasse.isEmpty())
            exercice.SetMotDePasse(TExercice::CoderMotDePasse(motDePasse));
        const QString chemin = Dossier.filePath(nom);
        EXPECT_TRUE(exercice.Enregistrer(chemin));
        return chemin;
    }

    // Writes, in the test folder, a shortcut file whose bytes OctetsLien builds from the target
    // path, so that opening it goes through the main window's shortcut reading.
    QString Raccourci(const QString &nom, const QString &cible)
    {
        TLienAEcrire lien;
        lien.CheminLocal = cible;
        // As the system writes its own: the icon named by a negative resource number.
        lien.IconLocation = u"%SystemRoot%\\system32\\shell32.dll"_s;
        lien.IconIndex = -101;
        return Ecrire(nom, OctetsLien(lien));
    }

    // Raw bytes into the test folder. A failed open is recorded, and the path is returned anyway,
    // so a later open of it reports a missing file.
    QString Ecrire(const QString &nom, const QByteArray &octets)
    {
        QFile f(Dossier.filePath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return f.fileName();
    }

    // Front first: the dialogs are answered in the order the test pushed its choices.
    static QString Suivant(std::deque<QString> &choix)
    {
        if (choix.empty())
            return QString();
        QString c = choix.front();
        choix.pop_front();
        return c;
    }

    // Looks up an action by object name; Declencher uses it without a null check, so the name must
    // exist on the window.
    static QAction *Commande(TMain &m, const QString &nom) { return m.findChild<QAction *>(nom); }
    static void Declencher(TMain &m, const QString &nom) { Commande(m, nom)->trigger(); }

    // A document the user has changed since it was made or read, as its page shows it.
    static void Modifier(TMain &m)
    {
        // The pages are refreshed so their fields show the new title. Commands commit the fields
        // to the document before acting, as later tests check, so a field still showing the old
        // title would write it back.
        m.Exercice()->SetIntitule(u"Modifié"_s);
        m.RafraichirPages();
    }

    // The files travel as local-file URLs. A refused drop fails the test and ends this helper.
    static void Deposer(TMain &m, const QStringList &fichiers)
    {
        QMimeData donnees;
        QList<QUrl> urls;
        for (const QString &f : fichiers)
            urls.append(QUrl::fromLocalFile(f));
        donnees.setUrls(urls);
        ASSERT_TRUE(DeposerSur(m, donnees));
    }

    // Drags `donnees` over `cible` and drops it there, as Qt delivers a drop to the control under
    // the cursor; answers whether the drop was taken.
    static bool DeposerSur(QWidget &cible, const QMimeData &donnees)
    {
        // Enter, move, then drop, all at the widget's centre. A widget that refuses the enter gets
        // neither of the others, which is how false comes back.
        const QPoint point = cible.rect().center();
        QDragEnterEvent entree(point, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&cible, &entree);
        if (!entree.isAccepted())
            return false;
        QDragMoveEvent deplacement(point, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&cible, &deplacement);
        // The drop carries the action that the enter event settled on.
        QDropEvent depot(QPointF(point), entree.dropAction(), &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&cible, &depot);
        // A file is opened once the drop has ended.
        QCoreApplication::processEvents();
        // True means the widget under the cursor took the drop; whether a file opened is checked
        // by the caller.
        return depot.isAccepted();
    }

    static bool EstNouveau(const TMain &m)
    {
        // New means no file name, the bare title, no changes, no season title, and an agenda
        // holding only the Création line that a new document gets.
        const TAgenda &agenda = m.Exercice()->Agenda();
        return m.NomFichier().isEmpty() && m.windowTitle() == u"Korvanel" && !m.Exercice()->IsModified() &&
               agenda.NbLignes() == 1 && agenda.GetLigne(0)->Intitule() == u"Création" &&
               m.Exercice()->Intitule().isEmpty();
    }

    static QStringList Recents(const TMain &m)
    {
        // Entries read like "&0 path", the accelerator counting from 0 for the most recent file.
        QStringList textes;
        for (const QAction *a : m.findChild<QMenu *>(u"FichiersRecents"_s)->actions())
            textes.append(a->text());
        return textes;
    }

    TReglagesTemporaires Reglages;
    // The fixed clock gives every new document the same creation date, the one
    // DemarreSurUnExerciceNeuf checks.
    THorlogeFixe Horloge{EncoderDateHeure(2001, 9, 15, 10, 30, 0)};
    TEnregistreurMessages Messages;
    QTemporaryDir Dossier;
    std::vector<QString> Sons;
    // Answers for the open and save dialogs, consumed front first; the Debuts vectors record what
    // each dialog was started on, one entry per opening.
    std::deque<QString> ChoixOuverture;
    std::deque<QString> ChoixSauvegarde;
    std::vector<QString> DebutsOuverture;
    std::vector<QString> DebutsSauvegarde;
    // For the fixture's life, every sound the window asks for is appended by name to Sons.
    TRemplacement<TLecteurSons> Lecteur{InstallerLecteurSons, [this](const QString &son) { Sons.push_back(son); }};
};

} // namespace

TEST_F(Main, DemarreSurUnExerciceNeuf)
{
    // A club name set beforehand is gone once a new main window exists.
    SetNomClub(u"Glisse Club"_s);
    auto m = Creer();
    EXPECT_TRUE(EstNouveau(*m));
    const TLigneAgenda *creation = m->Exercice()->Agenda().GetLigne(0);
    // The Création line takes its date from the fixed clock and is signed by the user secretaire.
    EXPECT_EQ(creation->Date(), EncoderDateHeure(2001, 9, 15, 10, 30, 0));
    EXPECT_EQ(creation->Utilisateur(), u"secretaire");
    EXPECT_TRUE(NomClub().isEmpty());
    EXPECT_TRUE(Messages.Messages().empty());

    // The four pages show the one document; the Principal page alone is shown.
    EXPECT_EQ(m->PageCourante(), 0);
    for (std::size_t i = 0; i < m->Pages().size(); ++i) {
        EXPECT_EQ(m->Pages()[i]->Exercice(), m->Exercice());
        EXPECT_EQ(m->Pages()[i]->isHidden(), i != 0);
    }
    EXPECT_TRUE(m->findChild<QToolButton *>(u"BoutonPrincipal"_s)->isChecked());

    // The splash is up, and its timer will free it.
    const auto *splash = m->findChild<TSplashForm *>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    const auto *timer = m->findChild<QTimer *>(u"TimerSplash"_s);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);
    // Calling the timer's slot directly frees the splash and stops the timer, without waiting the
    // 5000 ms.
    m->TimerSplashTimer();
    EXPECT_EQ(m->findChild<TSplashForm *>(), nullptr);
    EXPECT_FALSE(timer->isActive());

    // Every one of these commands is enabled on a new document.
    for (const QString &nom :
         {u"MenuPublipostage"_s, u"MenuNouvelExercice"_s, u"MenuOuvrirExercice"_s, u"MenuSauverExercice1"_s,
          u"MenuSauverExerciceSous"_s, u"MenuQuitter"_s, u"BoutonNouveau"_s, u"BoutonOuvrir"_s, u"BoutonEnregistrer"_s,
          u"MenuImprimerComptabilite"_s, u"MenuMouvementsCompta"_s, u"MenuDepotsBancaires"_s, u"MenuProtection"_s,
          u"MenuPreferences"_s, u"MenuCartesMeteo"_s, u"MenuApropos"_s, u"BoutonPreferences"_s, u"BoutonAide"_s,
          u"MenuImporterFichierKorvanel"_s})
        EXPECT_TRUE(Commande(*m, nom)->isEnabled()) << nom.toStdString();
}

TEST_F(Main, LigneDeCommande)
{
    // One argument opens that file. The test then tries two arguments and a missing file.
    const QString saison = Saison(u"saison.kvl"_s, u"Saison 2001"_s);
    // Exactly one argument is opened, after the new document, without a question.
    auto m = Creer({saison});
    EXPECT_EQ(m->Exercice()->Intitule(), u"Saison 2001");
    EXPECT_EQ(m->NomFichier(), saison);
    EXPECT_TRUE(Messages.Messages().empty());
    m.reset();

    // Two arguments open nothing, even when both name the same file, leaving a new document.
    m = Creer({saison, saison});
    EXPECT_TRUE(EstNouveau(*m));
    m.reset();

    // A missing file reports itself and leaves no file name. The document then holds no agenda
    // line at all, so EstNouveau would not hold here.
    m = Creer({Dossier.filePath(u"absent.kvl"_s)});
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({u"Fichier inexistant !"_s}));
    EXPECT_TRUE(m->NomFichier().isEmpty());
    EXPECT_EQ(m->windowTitle(), u"Korvanel");
    EXPECT_EQ(m->Exercice()->Agenda().NbLignes(), 0);
}

TEST_F(Main, LesQuatreCheminsDOuverture)
{
    const QString saison = Saison(u"saison.kvl"_s, u"Saison 2001"_s);
    // Four ways to open one file. The first three replace a changed document and so ask the saving
    // question, answered No. The command line builds a window that has nothing to lose and asks
    // nothing.
    const struct {
        const char *Nom;
        std::function<void(std::unique_ptr<TMain> &)> Ouvrir;
        bool Question;
    } chemins[] = {
        {"dialogue",
         [&](std::unique_ptr<TMain> &m) {
             ChoixOuverture.push_back(saison);
             Declencher(*m, u"MenuOuvrirExercice"_s);
         },
         true},
        {"fichiers récents",
         [&](std::unique_ptr<TMain> &m) { m->findChild<QMenu *>(u"FichiersRecents"_s)->actions().at(1)->trigger(); },
         true},
        {"fichier déposé", [&](std::unique_ptr<TMain> &m) { Deposer(*m, {saison}); }, true},
        {"ligne de commande", [&](std::unique_ptr<TMain> &m) { m = Creer({saison}); }, false},
    };
    for (const auto &chemin : chemins) {
        // The stored list is paths each followed by '|'. Here the other file comes first, so the
        // season is the second recent entry.
        EcrireRegistreChaine(u"MRU"_s, u"MRU"_s, u"/ailleurs/autre.kvl|"_s + saison + u'|');
        auto m = Creer();
        Modifier(*m);
        // The accounts page is shown before opening, to check that an opened file brings back the
        // Principal page.
        m->findChild<QToolButton *>(u"BoutonCompta"_s)->click();
        Messages.Effacer();
        Messages.Repondre(Mb::IdNo);
        // For the command line, this replaces the changed window with a new one built on the
        // argument.
        chemin.Ouvrir(m);

        EXPECT_EQ(m->Exercice()->Intitule(), u"Saison 2001") << chemin.Nom;
        EXPECT_FALSE(m->Exercice()->IsModified()) << chemin.Nom;
        EXPECT_EQ(m->NomFichier(), saison) << chemin.Nom;
        EXPECT_EQ(m->windowTitle(), u"Korvanel - "_s + saison) << chemin.Nom;
        // The file opened by any path heads the recent list.
        EXPECT_EQ(Recents(*m).first(), u"&0 "_s + saison) << chemin.Nom;
        EXPECT_EQ(m->PageCourante(), 0) << chemin.Nom;
        EXPECT_TRUE(m->findChild<QToolButton *>(u"BoutonPrincipal"_s)->isChecked()) << chemin.Nom;
        if (chemin.Question) {
            ASSERT_EQ(Messages.Messages().size(), 1u) << chemin.Nom;
            EXPECT_EQ(Messages.Messages()[0].Texte, Question);
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Question");
            EXPECT_EQ(Messages.Messages()[0].Options, 35);
        } else {
            EXPECT_TRUE(Messages.Messages().empty()) << chemin.Nom;
        }
    }
    // The open dialog starts on the current file.
    auto m = Creer({saison});
    // The first entry of DebutsOuverture comes from the dialog case, started with no file; this
    // one starts on the open file. The empty queue cancels it, which keeps that file.
    Declencher(*m, u"MenuOuvrirExercice"_s);
    EXPECT_EQ(DebutsOuverture, std::vector<QString>({QString(), saison}));
    EXPECT_EQ(m->NomFichier(), saison);
}

TEST_F(Main, ReponsesALaQuestionDeSauvegarde)
{
    // Each case answers the question asked by Nouvel exercice. Remplace tells whether the new
    // document replaced the changed one, and Ecrit whether the file then holds the changed title.
    // Yes without a file goes through save as, and a cancelled or failed save as keeps the
    // changes.
    const struct {
        const char *Nom;
        bool AvecFichier;
        int Reponse;
        QString ChoixSauvegarde;
        bool Remplace;
        bool Ecrit;
    } cas[] = {
        {"oui, avec un fichier", true, Mb::IdYes, {}, true, true},
        {"oui, enregistrer sous", false, Mb::IdYes, u"nouveau.kvl"_s, true, true},
        {"oui, enregistrer sous annulé", false, Mb::IdYes, {}, false, false},
        {"oui, écriture impossible", false, Mb::IdYes, u"absent/nouveau.kvl"_s, false, false},
        {"non", true, Mb::IdNo, {}, true, false},
        {"annuler", true, Mb::IdCancel, {}, false, false},
    };
    for (const auto &c : cas) {
        const QString saison = Saison(u"saison.kvl"_s, u"Saison 2001"_s);
        auto m = Creer(c.AvecFichier ? QStringList{saison} : QStringList{});
        Modifier(*m);
        // With a file, saving writes the season itself. Without one, the file is the name queued
        // for save as, or a name nobody writes when the choice is empty.
        const QString fichier = c.AvecFichier ? saison : Dossier.filePath(c.ChoixSauvegarde);
        if (!c.ChoixSauvegarde.isEmpty())
            ChoixSauvegarde.push_back(fichier);
        Messages.Effacer();
        Messages.Repondre(c.Reponse);
        Declencher(*m, u"MenuNouvelExercice"_s);

        std::vector<QString> attendus = {Question};
        // A name inside a missing folder cannot be written, so the write error follows the
        // question.
        if (c.ChoixSauvegarde.startsWith(u"absent/"))
            attendus.push_back(u"Impossible d'écrire l'exercice !"_s);
        EXPECT_EQ(Messages.Textes(), attendus) << c.Nom;
        EXPECT_EQ(EstNouveau(*m), c.Remplace) << c.Nom;
        if (!c.Remplace) {
            // Nothing is lost: the changes are still there, to be saved.
            EXPECT_EQ(m->Exercice()->Intitule(), u"Modifié") << c.Nom;
            EXPECT_TRUE(m->Exercice()->IsModified()) << c.Nom;
        }
        TExercice relu;
        // Reading back tells whether the changed title reached disk; a file never written fails to
        // load, which counts as not written.
        const bool lu = relu.Charger(fichier);
        EXPECT_EQ(lu && relu.Intitule() == u"Modifié", c.Ecrit) << c.Nom;
        // Emptied so an unused choice is not answered in the next case.
        ChoixSauvegarde.clear();
    }
}

TEST_F(Main, FermetureDemandeUneFoisEtGardeLaPosition)
{
    const QString saison = Saison(u"saison.kvl"_s, u"Saison 2001"_s);
    {
        auto m = Creer({saison});
        m->show();
        // The geometry is set while shown, so it is what the window saves.
        m->setGeometry(30, 40, 740, 480);
        Modifier(*m);
        // Cancel keeps the window open and writes no position; -1 is what the read returns when
        // the key is absent.
        Messages.Repondre(Mb::IdCancel);
        EXPECT_FALSE(m->close());
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"Left"_s, -1), -1);

        // "Quitter" asks once, and the position is written on the way out.
        Messages.Effacer();
        Messages.Repondre(Mb::IdNo);
        // Closing after the answer No asks nothing more: one question in all.
        Declencher(*m, u"MenuQuitter"_s);
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(Messages.Textes(), std::vector<QString>({Question}));
        // Quitter is bound to Alt+F4.
        EXPECT_EQ(Commande(*m, u"MenuQuitter"_s)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    }
    // The window was destroyed at the block's end. The settings now hold the geometry it had, and
    // WindowState 0 is Qt::WindowNoState.
    EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"Left"_s, -1), 30);
    EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"Top"_s, -1), 40);
    EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"Width"_s, -1), 740);
    EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"Height"_s, -1), 480);
    EXPECT_EQ(LireRegistreEntier(u"Position MainFrame"_s, u"WindowState"_s, -1), 0);
    // The recent files are kept for the next start, which puts the window back.
    EXPECT_EQ(LireRegistreChaine(u"MRU"_s, u"MRU"_s, {}), saison + u'|');
    // A new window reads the saved geometry and recent list back.
    auto m = Creer();
    EXPECT_EQ(m->geometry(), QRect(30, 40, 740, 480));
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + saison}));
}

// Letters of a cancelled merge that the print system has not answered for may still print: quitting
// says so; once it has answered and they are cancelled, quitting says nothing.
TEST_F(Main, QuitterDitLesLettresQuiPeuventEncoreSImprimer)
{
    TFilesScriptees files;
    // Two letters wait on a stopped queue whose print system does not answer. Their cancellation
    // is asked for and can happen only once the system answers.
    files.Travaux = {{1, u"Bureau"_s, u"M001"_s, TTravailImpression::EnAttente, {}},
                     {2, u"Bureau"_s, u"M002"_s, TTravailImpression::EnAttente, {}}};
    files.Queues[u"Bureau"_s].Arretee = true;
    files.Repond = false;
    AnnulerDesQuePossible({{u"Bureau"_s, 1}, {u"Bureau"_s, 2}});
    // First pass: no answers, so quitting warns of the 2 letters. Second pass: answers are let
    // through, and the loop waits at most 10 seconds for the count of letters not yet cancelled to
    // reach zero, after which quitting says nothing.
    for (const bool repond : {false, true}) {
        SCOPED_TRACE(repond);
        if (repond) {
            files.Repond = true;
            QDeadlineTimer limite(10000);
            while (TravauxNonAnnules() > 0 && !limite.hasExpired())
                TFichePublipostage::Attendre(50);
        }
        auto m = Creer();
        m->show();
        Messages.Effacer();
        Declencher(*m, u"MenuQuitter"_s);
        // Quitting hides the window even while the warning is shown.
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(Messages.Textes(),
                  repond ? std::vector<QString>()
                         : std::vector<QString>{u"Le système d'impression ne répond pas : 2 lettres n'ont pas encore "
                                                u"pu être annulées, elles peuvent s'imprimer quand il répondra de "
                                                u"nouveau."_s});
    }
    // Each letter was cancelled once, in the order asked.
    EXPECT_EQ(files.Annulations, (std::vector<int>{1, 2}));
}

TEST_F(Main, SauverEtSauverSous)
{
    auto m = Creer();
    Modifier(*m);
    // Without a file name, save runs save as, which starts on the current name.
    const QString premier = Dossier.filePath(u"premier.kvl"_s);
    ChoixSauvegarde.push_back(premier);
    Declencher(*m, u"BoutonEnregistrer"_s);
    // No file name yet, so the dialog started on the empty name.
    EXPECT_EQ(DebutsSauvegarde, std::vector<QString>({QString()}));
    EXPECT_TRUE(QFile::exists(premier));
    EXPECT_EQ(m->NomFichier(), premier);
    EXPECT_EQ(m->windowTitle(), u"Korvanel - "_s + premier);
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + premier}));
    // The successful save clears the changed flag and names the window after the file.
    EXPECT_FALSE(m->Exercice()->IsModified());

    // A document without changes is not written again.
    QFile::remove(premier);
    // The file was deleted, so its absence shows that saving an unchanged document writes nothing.
    Declencher(*m, u"MenuSauverExercice1"_s);
    EXPECT_FALSE(QFile::exists(premier));
    // The title is only typed into the field. Save still writes it, because the command commits
    // the field first.
    m->findChild<QLineEdit *>(u"EditIntitule"_s)->setText(u"Saison 2002"_s);
    Declencher(*m, u"MenuSauverExercice1"_s);
    TExercice relu;
    ASSERT_TRUE(relu.Charger(premier));
    EXPECT_EQ(relu.Intitule(), u"Saison 2002");

    // Save as always writes, and puts the new file first.
    const QString second = Dossier.filePath(u"second.kvl"_s);
    ChoixSauvegarde.push_back(second);
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    // Save as starts on the current file's name.
    EXPECT_EQ(DebutsSauvegarde.back(), premier);
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(m->NomFichier(), second);
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + second, u"&1 "_s + premier}));
    // Cancelled, it changes nothing.
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    EXPECT_EQ(m->NomFichier(), second);

    // A failed write leaves the name the user chose, the document still to be saved.
    const QString impossible = Dossier.filePath(u"absent/troisieme.kvl"_s);
    // A path under a missing folder cannot be written.
    ChoixSauvegarde.push_back(impossible);
    Modifier(*m);
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({u"Impossible d'écrire l'exercice !"_s}));
    // The failed name still becomes the file name and heads the recent list, while the document
    // stays changed.
    EXPECT_EQ(m->NomFichier(), impossible);
    EXPECT_EQ(Recents(*m).first(), u"&0 "_s + impossible);
    EXPECT_TRUE(m->Exercice()->IsModified());
}

TEST_F(Main, MotDePasse)
{
    const struct {
        const char *Nom;
        std::optional<QString> Saisie;
        bool Ouvert;
    } cas[] = {
        {"juste", u"vague"_s, true},
        {"faux", u"houle"_s, false},
        {"annulé", std::nullopt, false},
    };
    const QString saison = Saison(u"protege.kvl"_s, u"Saison protégée"_s, u"vague"_s);
    for (const auto &c : cas) {
        // Answers the password prompt with Saisie, or as cancelled when it holds no value, and
        // counts the prompts.
        TMotDePasseSaisi saisie(c.Saisie);
        // The recent list is emptied so each case sees only what its own open adds.
        EcrireRegistreChaine(u"MRU"_s, u"MRU"_s, QString());
        auto m = Creer();
        Messages.Effacer();
        // The protected file asks for its password exactly once. A wrong or cancelled answer shows
        // one error, opens nothing and leaves the new document with an empty recent list.
        m->OuvrirExercice(saison);
        EXPECT_EQ(saisie.NbDemandes(), 1) << c.Nom;
        if (c.Ouvert) {
            EXPECT_TRUE(Messages.Messages().empty()) << c.Nom;
            EXPECT_EQ(m->Exercice()->Intitule(), u"Saison protégée") << c.Nom;
            EXPECT_EQ(m->NomFichier(), saison) << c.Nom;
            EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + saison})) << c.Nom;
        } else {
            ASSERT_EQ(Messages.Messages().size(), 1u) << c.Nom;
            EXPECT_EQ(Messages.Messages()[0].Texte, u"Mot de passe incorrect !") << c.Nom;
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur") << c.Nom;
            EXPECT_EQ(Messages.Messages()[0].Options, 16) << c.Nom;
            EXPECT_TRUE(EstNouveau(*m)) << c.Nom;
            EXPECT_TRUE(Recents(*m).isEmpty()) << c.Nom;
        }
    }
}

TEST_F(Main, LePublipostageSOuvreSurLeDocumentCourant)
{
    auto m = Creer();
    auto adherent = std::make_unique<TAdherent>(&m->Exercice()->Adherents());
    adherent->SetNom(u"ABADIE"_s);
    m->Exercice()->Adherents().AjouterAdherent(std::move(adherent));
    // Runs when the merge window shows. It checks that the window got this document and lists its
    // one member, then closes it so Declencher returns.
    QuandVisible<TFichePublipostage>([&m](TFichePublipostage &fiche) {
        EXPECT_EQ(fiche.Exercice(), m->Exercice());
        const auto *liste = fiche.findChild<QTreeWidget *>(u"ListViewAdherents"_s);
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        EXPECT_EQ(liste->topLevelItem(0)->text(0), u"ABADIE"_s);
        fiche.findChild<QPushButton *>(u"BoutonFermer"_s)->click();
    });
    Declencher(*m, u"MenuPublipostage"_s);
    // Once closed, no merge window stays visible.
    EXPECT_EQ(FenetreVisible<TFichePublipostage>(), nullptr);
}

TEST_F(Main, FichiersDeposesEtFichiersRecentsAbsents)
{
    const QString a = Saison(u"a.kvl"_s, u"A"_s);
    const QString b = Saison(u"b.kvl"_s, u"B"_s);
    auto m = Creer({a});
    Modifier(*m);
    Messages.Effacer();
    // Two files at once are refused with an error and no question, so the changed document and its
    // file stay.
    Deposer(*m, {a, b});
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({u"Impossible d'ouvrir plusieurs fichiers à la fois !"_s}));
    EXPECT_EQ(Messages.Messages()[0].Options, 16);
    EXPECT_EQ(m->Exercice()->Intitule(), u"Modifié");
    EXPECT_EQ(m->NomFichier(), a);

    // A listed file that is gone says so and leaves the list.
    Messages.Effacer();
    Messages.Repondre(Mb::IdNo);
    // No answers the question, and b opens, putting itself ahead of a in the list.
    m->OuvrirExercice(b);
    ASSERT_EQ(Recents(*m), QStringList({u"&0 "_s + b, u"&1 "_s + a}));
    // a is deleted while still second in the list. Opening it from the menu asks the question,
    // reports it missing, takes it out of the list and leaves a new document with no file name.
    QFile::remove(a);
    m->findChild<QMenu *>(u"FichiersRecents"_s)->actions().at(1)->trigger();
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({Question, u"Fichier inexistant !"_s}));
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + b}));
    EXPECT_TRUE(m->NomFichier().isEmpty());
    EXPECT_EQ(m->windowTitle(), u"Korvanel");
}

// A season is known under its absolute name, whatever the folder it was named from; two names
// that differ in case are two files.
TEST_F(Main, NomsDeFichiersAbsolusEtExacts)
{
    // Two files whose names differ only in case.
    const QString club = Saison(u"Club.kvl"_s, u"Club"_s);
    const QString minuscules = Saison(u"club.kvl"_s, u"club"_s);
    const QString dossierAvant = QDir::currentPath();
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"sous"_s));
    // The current folder is changed only while the window is made and a relative save-as answer is
    // queued, then put back. The names must therefore be resolved while that folder is current.
    ASSERT_TRUE(QDir::setCurrent(Dossier.path()));
    // A relative path that goes into sous and back resolves to the absolute path of Club.kvl.
    auto m = Creer({u"./sous/../Club.kvl"_s});
    const QString vuDeSaveAs = u"copie.kvl"_s;
    ChoixSauvegarde.push_back(vuDeSaveAs);
    ASSERT_TRUE(QDir::setCurrent(dossierAvant));

    EXPECT_EQ(m->NomFichier(), club);
    EXPECT_EQ(m->windowTitle(), u"Korvanel - "_s + club);
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + club}));

    m->OuvrirExercice(minuscules);
    EXPECT_EQ(m->Exercice()->Intitule(), u"club");
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + minuscules, u"&1 "_s + club}));
    // A failed open takes out its own name only.
    Messages.Effacer();
    // An upper-case name that does not exist fails and takes out no entry, not even those that
    // differ from it only in case.
    m->OuvrirExercice(Dossier.filePath(u"CLUB.KVL"_s));
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({u"Fichier inexistant !"_s}));
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + minuscules, u"&1 "_s + club}));

    // Save as from another folder: the name is made absolute where it was chosen.
    ASSERT_TRUE(QDir::setCurrent(Dossier.path()));
    // The relative answer copie.kvl is resolved against the folder current when the dialog
    // answers, the test folder.
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    ASSERT_TRUE(QDir::setCurrent(dossierAvant));
    const QString copie = Dossier.filePath(vuDeSaveAs);
    EXPECT_EQ(m->NomFichier(), copie);
    EXPECT_TRUE(QFile::exists(copie));
    EXPECT_EQ(Recents(*m).first(), u"&0 "_s + copie);
}

TEST_F(Main, OuvertureParUnRaccourci)
{
    const QString saison = Saison(u"saison.kvl"_s, u"Saison 2001"_s);
    auto m = Creer();
    // A shortcut is known by the extension of its last path component, in any case. A folder named
    // .lnk does not count, with either kind of slash.
    EXPECT_TRUE(TMain::EstRaccourci(u"/club/Saison.LnK"_s));
    EXPECT_FALSE(TMain::EstRaccourci(u"/club.lnk/saison"_s));
    EXPECT_FALSE(TMain::EstRaccourci(u"C:\\club.lnk\\saison"_s));

    // Opening the shortcut opens its target. The target, not the shortcut, becomes the file name
    // and enters the recent list.
    m->OuvrirExercice(Raccourci(u"Saison.lnk"_s, saison));
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(m->Exercice()->Intitule(), u"Saison 2001");
    EXPECT_EQ(m->NomFichier(), saison);
    EXPECT_EQ(m->windowTitle(), u"Korvanel - "_s + saison);
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + saison}));

    // An unreadable shortcut opens the empty name, not the target read before.
    m->OuvrirExercice(Ecrire(u"Casse.lnk"_s, QByteArray("pas un raccourci")));
    // The broken shortcut reports itself, then the empty target is opened and reported missing.
    // The earlier target is not reopened, and the recent list keeps only it.
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({u"Fichier lien incorrect"_s, u"Fichier inexistant !"_s}));
    EXPECT_TRUE(m->NomFichier().isEmpty());
    EXPECT_TRUE(m->Exercice()->Intitule().isEmpty());
    EXPECT_EQ(Recents(*m), QStringList({u"&0 "_s + saison}));
}

TEST_F(Main, LesFenetresNaissentALeurPremiereOuvertureEtRestentLesMemes)
{
    auto m = Creer();
    // Before any command, none of these windows exists as a child of the main window.
    EXPECT_EQ(m->findChild<TAboutForm *>(), nullptr);
    EXPECT_EQ(m->findChild<TFichePreferences *>(), nullptr);
    EXPECT_EQ(m->findChild<TFicheMouvementsCompta *>(), nullptr);
    EXPECT_EQ(m->findChild<TFicheImpressionCompta *>(), nullptr);

    std::vector<QWidget *> ouvertes;
    // About is opened twice. Both openings must show the one object that the factory then holds.
    for (int fois = 0; fois < 2; ++fois) {
        QuandVisible<TAboutForm>([&](TAboutForm &f) {
            ouvertes.push_back(&f);
            f.reject();
        });
        Declencher(*m, u"MenuApropos"_s);
    }
    ASSERT_EQ(ouvertes.size(), 2u);
    EXPECT_EQ(ouvertes[0], ouvertes[1]);
    EXPECT_EQ(m->findChildren<TAboutForm *>().size(), 1);
    EXPECT_EQ(ouvertes[0], m->Fenetres().AboutForm);
    // Only what was opened exists.
    EXPECT_EQ(m->findChild<TFicheImpressionCompta *>(), nullptr);

    // The windows a window opens come at its first opening of them, then stay the same.
    auto compte = std::make_unique<TCompte>(&m->Exercice()->Comptabilite());
    compte->SetNumero(u"615"_s);
    m->Exercice()->Comptabilite().AjouterCompteCharge(std::move(compte));
    // The movements window is opened and closed once first, to show that opening it does not
    // create the print preview.
    QuandVisible<TFicheMouvementsCompta>([](TFicheMouvementsCompta &f) { f.reject(); });
    Declencher(*m, u"MenuMouvementsCompta"_s);
    EXPECT_EQ(m->findChild<TFicheImpressionCompta *>(), nullptr);
    std::vector<QWidget *> apercus;
    for (int fois = 0; fois < 2; ++fois) {
        QuandVisible<TFicheMouvementsCompta>([&](TFicheMouvementsCompta &f) {
            QuandVisible<TFicheImpressionCompta>([&](TFicheImpressionCompta &apercu) {
                apercus.push_back(&apercu);
                apercu.reject();
            });
            // A period is filled in and Edition pressed, which opens the preview. That preview,
            // too, must be the same object both times.
            f.findChild<QLineEdit *>(u"EditDebutMvt"_s)->setText(u"01/09/2026"_s);
            f.findChild<QLineEdit *>(u"EditFinmvt"_s)->setText(u"30/09/2026"_s);
            f.findChild<QPushButton *>(u"BoutonEdition"_s)->click();
            f.reject();
        });
        Declencher(*m, u"MenuMouvementsCompta"_s);
    }
    ASSERT_EQ(apercus.size(), 2u);
    EXPECT_EQ(apercus[0], apercus[1]);
    EXPECT_EQ(apercus[0], m->Fenetres().FicheImpressionCompta);
    EXPECT_EQ(m->findChildren<TFicheMouvementsCompta *>().size(), 1);
    EXPECT_EQ(m->findChildren<TFicheImpressionCompta *>().size(), 1);
    // Preferences was never opened, so it never came to exist.
    EXPECT_EQ(m->findChild<TFichePreferences *>(), nullptr);
}

TEST_F(Main, PagesEtLeursRectangles)
{
    auto m = Creer();
    m->findChild<QToolButton *>(u"BoutonBDD"_s)->click();
    EXPECT_EQ(m->PageCourante(), 1);
    // Clicking the current page's button again keeps that page and leaves the button checked.
    m->findChild<QToolButton *>(u"BoutonBDD"_s)->click();
    EXPECT_EQ(m->PageCourante(), 1);
    EXPECT_TRUE(m->findChild<QToolButton *>(u"BoutonBDD"_s)->isChecked());
    EXPECT_FALSE(m->findChild<QToolButton *>(u"BoutonPrincipal"_s)->isChecked());
    m->findChild<QToolButton *>(u"BoutonCompet"_s)->click();
    // Only page 3, the competitions page, is shown.
    EXPECT_EQ(m->PageCourante(), 3);
    for (std::size_t i = 0; i < m->Pages().size(); ++i)
        EXPECT_EQ(m->Pages()[i]->isHidden(), i != 3);
    // Switching pages commits nothing, so asks nothing.
    EXPECT_TRUE(Messages.Messages().empty());

    // The client area below the menu bar is designed at 721 x 429; the pages fill it beside the
    // page buttons, between the toolbar and the status bar.
    m->show();
    EXPECT_EQ(m->centralWidget()->size(), QSize(721, 429));
    // QSize() is invalid, so the first pass checks the size the window opened at, without
    // resizing.
    for (const QSize taille : {QSize(), QSize(1000, 700), QSize(500, 320)}) {
        if (taille.isValid())
            m->resize(taille);
        const QSize client = m->centralWidget()->size();
        // Pages start 169 px from the left, past the page buttons, and 28 px down, past the
        // toolbar, and leave 19 px for the status bar. A 721 x 429 client gives a page of 552 x
        // 382 at (169, 28).
        const QRect attendu(169, 28, client.width() - 169, client.height() - 28 - 19);
        for (const TSousVue *page : m->Pages())
            EXPECT_EQ(page->geometry(), attendu) << client.width() << "x" << client.height();
    }
    // Smaller than the pages' fields need on this system's fonts, the window stops at that.
    const QSize minimum = m->centralWidget()->minimumSize();
    // The minimum is wider than 500, so the 500 x 320 request ends at the minimum, expandedTo
    // keeping the larger of each side.
    EXPECT_GT(minimum.width(), 500);
    EXPECT_EQ(m->centralWidget()->size(), minimum.expandedTo(QSize(500, 320)));
}

// The page buttons take no focus: neither Tab nor the hiding of the page that had it gives it to
// them, so Space, typed where the focus went, never switches back to another page.
TEST_F(Main, LesBoutonsDePagesNePrennentPasLeFocus)
{
    auto m = Creer();
    m->TimerSplashTimer();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    // A page button is any widget inside PanneauPrincipal.
    const auto boutonDePage = [&m](const QWidget *w) {
        return w && m->findChild<QWidget *>(u"PanneauPrincipal"_s)->isAncestorOf(w);
    };
    // The title field has the focus when its page is hidden, so the focus must move, and it must
    // not move to a page button.
    m->findChild<QLineEdit *>(u"EditIntitule"_s)->setFocus(Qt::MouseFocusReason);
    auto *bdd = m->findChild<QToolButton *>(u"BoutonBDD"_s);
    QTest::mouseClick(bdd, Qt::LeftButton);
    EXPECT_EQ(m->PageCourante(), 1);
    EXPECT_FALSE(boutonDePage(QApplication::focusWidget()));
    // With no focus widget, the key goes to the window itself.
    QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : m.get();
    QTest::keyClick(cible, Qt::Key_Space);
    EXPECT_EQ(m->PageCourante(), 1);
    // Forty Tabs walk the focus chain, and no step may land on a page button.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m.get(), Qt::Key_Tab);
        ASSERT_FALSE(boutonDePage(QApplication::focusWidget())) << i;
    }
}

namespace {

// Whether Alt+A, pressed in the main window, opens a sheet of class T, closed at once.
template <class T> bool AltAOuvre(TMain &m)
{
    // The keys go to the window once it is back in front, as the desktop brings it.
    QApplication::setActiveWindow(&m);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
    bool vue = false;
    QuandVisible<T>([&vue](T &f) {
        vue = true;
        f.reject();
    });
    // The key goes to the focused widget, or to the window when none has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, Qt::Key_A, Qt::AltModifier);
    // Without a sheet, the check runs here, while `vue` lives.
    QCoreApplication::processEvents();
    return vue;
}

} // namespace

// Alt+A is the Aide menu's letter and Ajouter's on the accounts and database pages: there, each
// press opens the sheet of a new record, and the menu stays closed.
TEST_F(Main, AltAAjouteSurLesPagesAvantLeMenuAide)
{
    auto m = Creer();
    m->TimerSplashTimer();
    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    m->findChild<QToolButton *>(u"BoutonCompta"_s)->click();
    // Twice on each page, so the second press must still open a sheet rather than reach the Aide
    // menu.
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_TRUE(AltAOuvre<TFicheCompte>(*m)) << fois;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << fois;
    }
    m->findChild<QToolButton *>(u"BoutonBDD"_s)->click();
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_TRUE(AltAOuvre<TFicheAdherent>(*m)) << fois;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << fois;
    }
    // A menu left open by a failed check is closed so it does not outlive the test.
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->close();
}

TEST_F(Main, LaSaisieEnCoursEstDansLeDocumentAvantLaQuestion)
{
    auto m = Creer();
    m->TimerSplashTimer();
    auto *edit = m->findChild<QLineEdit *>(u"EditIntitule"_s);
    m->show();
    QApplication::setActiveWindow(m.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    edit->setFocus();
    // Typing alone does not change the document; the field is committed when a command needs it.
    QTest::keyClicks(edit, u"Saison 2002"_s);
    EXPECT_FALSE(m->Exercice()->IsModified());

    Messages.Repondre(Mb::IdCancel);
    // Cancel keeps the document, which already holds the typed title because the command committed
    // the field before asking.
    Declencher(*m, u"MenuNouvelExercice"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({Question}));
    EXPECT_EQ(m->Exercice()->Intitule(), u"Saison 2002");
    // The field has the focus back, with the caret where the typing stopped.
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Typing resumes where it stopped, giving "Saison 2002 bis".
    QTest::keyClicks(edit, u" bis"_s);
    EXPECT_EQ(edit->text(), u"Saison 2002 bis");
}

// Comments written by another program with bare LF or CR line ends are no change of the season:
// Ctrl+N asks nothing, and a save writes nothing; a line the user adds is one.
TEST_F(Main, DesCommentairesAuxFinsDeLigneDUnAutreProgrammeNeModifientRien)
{
    TExercice exercice;
    // One comment with LF, CR and CRLF line ends.
    exercice.SetCommentaires(u"Houle\nVent\rMarée haute\r\n"_s);
    const QString saison = Dossier.filePath(u"autre.kvl"_s);
    ASSERT_TRUE(exercice.Enregistrer(saison));
    for (const bool ajout : {false, true}) {
        SCOPED_TRACE(ajout ? "une ligne ajoutée" : "rien de changé");
        Messages.Effacer();
        auto m = Creer({saison});
        m->TimerSplashTimer();
        m->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
        auto *memo = m->findChild<TMemo *>(u"EditCommentaires"_s);
        memo->setFocus(Qt::MouseFocusReason);
        if (ajout) {
            // Text typed at the end adds a line's worth of change.
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, u"Vent d'est"_s);
        } else {
            // Nothing to save: the file keeps its bytes.
            QFile fichier(saison);
            ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
            const QByteArray avant = fichier.readAll();
            fichier.close();
            // Ctrl+S on the unchanged document must leave the file's bytes as they were.
            QTest::keyClick(m.get(), Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
            EXPECT_EQ(fichier.readAll(), avant);
        }
        Messages.Repondre(Mb::IdNo);
        // Ctrl+N asks only when text was added; the line ends as read are no change.
        QTest::keyClick(m.get(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(Messages.Textes(), ajout ? std::vector<QString>({Question}) : std::vector<QString>());
        EXPECT_TRUE(EstNouveau(*m));
    }
}

// A season file dropped on a field opens as one dropped on the window, with the saving question
// first; the field never takes the file's address as text. A dropped text still goes into the field.
TEST_F(Main, UnFichierDeposeSurUnChampOuvreLaSaison)
{
    // A folder with a space and an accented letter, so the path is not plain ASCII.
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"Mes Saisons été"_s));
    const QString saison = Saison(u"Mes Saisons été/club.kvl"_s, u"Club"_s);
    const struct {
        const char *nom;
        std::function<QWidget *(TMain &)> cible;
        std::function<QString(TMain &)> texte;
    } cas[] = {
        {"Commentaires", [](TMain &m) { return m.findChild<TMemo *>(u"EditCommentaires"_s)->viewport(); },
         [](TMain &m) { return m.findChild<TMemo *>(u"EditCommentaires"_s)->toPlainText(); }},
        {"Exercice", [](TMain &m) { return m.findChild<QLineEdit *>(u"EditIntitule"_s); },
         [](TMain &m) { return m.findChild<QLineEdit *>(u"EditIntitule"_s)->text(); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        auto m = Creer();
        m->TimerSplashTimer();
        m->show();
        Modifier(*m);
        QMimeData fichier;
        fichier.setUrls({QUrl::fromLocalFile(saison)});
        // What a file manager gives besides the address.
        fichier.setText(QUrl::fromLocalFile(saison).toString());
        Messages.Effacer();
        Messages.Repondre(Mb::IdNo);
        // The drop is taken, asks the question (answered No) and opens the season. The field is
        // left with no file: address in its text.
        EXPECT_TRUE(DeposerSur(*c.cible(*m), fichier));
        EXPECT_EQ(Messages.Textes(), std::vector<QString>({Question}));
        EXPECT_EQ(m->NomFichier(), saison);
        EXPECT_EQ(m->Exercice()->Intitule(), u"Club");
        EXPECT_FALSE(c.texte(*m).contains(u"file:"_s)) << c.texte(*m).toStdString();

        // A text is the field's: it goes in, and nothing is opened.
        QMimeData texte;
        texte.setText(u"Saison été"_s);
        Messages.Effacer();
        // A text alone is taken by the field and opens nothing.
        EXPECT_TRUE(DeposerSur(*c.cible(*m), texte));
        EXPECT_TRUE(c.texte(*m).contains(u"Saison été"_s)) << c.texte(*m).toStdString();
        EXPECT_TRUE(Messages.Messages().empty());
        EXPECT_EQ(m->NomFichier(), saison);
    }
}

// While a window is open on the document, a file dropped on the main window replaces nothing.
TEST_F(Main, UnFichierDeposePendantUneFenetreOuverteNOuvreRien)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    auto m = Creer();
    m->TimerSplashTimer();
    m->show();
    QMimeData fichier;
    fichier.setUrls({QUrl::fromLocalFile(saison)});
    bool pris = true;
    QuandVisible<TFicheProtectionDocument>([&](TFicheProtectionDocument &fiche) {
        // While the protection dialog is shown, the file dropped on the title field is refused.
        pris = DeposerSur(*m->findChild<QLineEdit *>(u"EditIntitule"_s), fichier);
        fiche.reject();
    });
    Declencher(*m, u"MenuProtection"_s);
    // Events are processed so that any open the drop had queued would have run before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pris);
    EXPECT_TRUE(m->NomFichier().isEmpty());
    EXPECT_TRUE(Messages.Messages().empty());
}

// While a sheet is open, a file dropped on any of its fields is refused, never taken as its address;
// a dropped text goes in.
TEST_F(Main, UnFichierDeposeSurUnChampDUneFicheOuverteEstRefuse)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    QMimeData fichier;
    fichier.setUrls({QUrl::fromLocalFile(saison)});
    fichier.setText(QUrl::fromLocalFile(saison).toString());
    QMimeData texte;
    texte.setText(u"Côte des Basques"_s);
    // A line edit's text, otherwise the memo's plain text.
    const auto contenu = [](QWidget *champ) {
        if (auto *edit = qobject_cast<QLineEdit *>(champ))
            return edit->text();
        return qobject_cast<TMemo *>(champ)->toPlainText();
    };
    const struct {
        const char *Fiche;
        QString Page;
        QString Ajouter;
        QStringList Champs;
    } cas[] = {
        {"adhérent", u"BoutonBDD"_s, u"BoutonAjouterAdherent"_s, {u"EditNom"_s, u"EditAdresse"_s}},
        {"correspondant", u"BoutonBDD"_s, u"BoutonAjouterCorrespondant"_s, {u"EditNom"_s, u"EditAdresse"_s}},
        {"compétition", u"BoutonCompet"_s, u"BoutonAjouter"_s, {u"EditIntitule"_s}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Fiche);
        auto m = Creer();
        m->TimerSplashTimer();
        m->show();
        m->findChild<QToolButton *>(c.Page)->click();
        // The page now current is the one holding the Ajouter button.
        QWidget *page = m->Pages()[std::size_t(m->PageCourante())];
        int champs = 0;
        // Any dialog that shows is taken as the sheet that Ajouter opens.
        QuandVisible<QDialog>([&](QDialog &fiche) {
            for (const QString &nom : c.Champs) {
                SCOPED_TRACE(nom.toStdString());
                auto *champ = fiche.findChild<QWidget *>(nom);
                ASSERT_NE(champ, nullptr);
                ++champs;
                const QString avant = contenu(champ);
                // The file is refused and the field is unchanged; the text then goes in.
                EXPECT_FALSE(DeposerSurControle(*champ, fichier));
                EXPECT_EQ(contenu(champ), avant);
                EXPECT_TRUE(DeposerSurControle(*champ, texte));
                EXPECT_TRUE(contenu(champ).contains(u"Côte des Basques"_s)) << contenu(champ).toStdString();
            }
            fiche.reject();
        });
        page->findChild<QPushButton *>(c.Ajouter)->click();
        // Counts the fields checked, so a sheet that never showed fails here.
        EXPECT_EQ(champs, c.Champs.size());
        EXPECT_TRUE(m->NomFichier().isEmpty());
        EXPECT_TRUE(Messages.Messages().empty());
    }
}

// A field whose text changed without the focus (a text dropped on it) is in the document before
// the saving question: the new season asks before it replaces the changes.
TEST_F(Main, UnChampChangeSansLeFocusEstDansLeDocumentAvantLaQuestion)
{
    auto m = Creer();
    m->TimerSplashTimer();
    m->show();
    auto *commentaires = m->findChild<TMemo *>(u"EditCommentaires"_s);
    QMimeData texte;
    texte.setText(u"Sortie du 14 juillet"_s);
    // The drop fills the memo without giving it the focus.
    ASSERT_TRUE(DeposerSur(*commentaires->viewport(), texte));
    ASSERT_FALSE(commentaires->hasFocus());
    Messages.Repondre(Mb::IdCancel);
    Declencher(*m, u"MenuNouvelExercice"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({Question}));
    // The question was asked because the dropped text is already in the document; Cancel keeps it.
    EXPECT_EQ(m->Exercice()->Commentaires(), u"Sortie du 14 juillet");
}

// Every command that reads the document works on the fields as they show, the one changed without
// the focus included.
TEST_F(Main, LesCommandesLisentLesChampsTelsQuIlsSAffichent)
{
    // Each command opens a window. The title set in the field, without the focus, must be in the
    // document by the time that window shows.
    for (const QString &commande :
         {u"MenuImprimerComptabilite"_s, u"MenuMouvementsCompta"_s, u"MenuDepotsBancaires"_s, u"MenuPublipostage"_s,
          u"MenuImporterFichierKorvanel"_s, u"MenuProtection"_s, u"MenuPreferences"_s, u"BoutonPreferences"_s}) {
        SCOPED_TRACE(commande.toStdString());
        auto m = Creer();
        m->TimerSplashTimer();
        m->show();
        m->findChild<QLineEdit *>(u"EditIntitule"_s)->setText(u"Saison B"_s);
        QString lu = u"(aucune fenêtre)"_s;
        // Any dialog the command opens. lu keeps its marker when none opens, which fails the
        // comparison.
        QuandVisible<QDialog>([&m, &lu](QDialog &fenetre) {
            lu = m->Exercice()->Intitule();
            fenetre.close();
        });
        Declencher(*m, commande);
        EXPECT_EQ(lu, u"Saison B");
    }

    // The income statement's preview prints the season's name as the field shows it.
    TImprimantesPdf imprimantes;
    auto m = Creer();
    m->TimerSplashTimer();
    m->show();
    m->findChild<QLineEdit *>(u"EditIntitule"_s)->setText(u"Saison B"_s);
    // The preview prints at once and closes. The PDF printer keeps the job, whose first page must
    // hold the field's title.
    QuandVisible<TFicheImpressionCompta>([](TFicheImpressionCompta &apercu) {
        apercu.findChild<QAction *>(u"BoutonPrint"_s)->trigger();
        apercu.close();
    });
    Declencher(*m, u"MenuImprimerComptabilite"_s);
    ASSERT_EQ(imprimantes.Imprimes().size(), 1u);
    EXPECT_TRUE(TImprimantesPdf::TextePage(imprimantes.Imprimes()[0], 1).contains(u"Saison B"_s));
}

TEST_F(Main, SonsDeReductionEtDeRestauration)
{
    auto m = Creer();
    m->show();
    // Minimizing plays Minimize and restoring plays RestoreUp.
    m->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(Sons, std::vector<QString>({u"Minimize"_s}));
    m->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(Sons, std::vector<QString>({u"Minimize"_s, u"RestoreUp"_s}));
    m->setWindowState(Qt::WindowMaximized);
    // Maximizing adds no sound.
    EXPECT_EQ(Sons.size(), 2u);
}
