/*
 * Tests the mail-merge dialog. It fills a letter's keywords with each chosen member's or contact's
 * details through a scripted word processor and prints one copy for each. The fixture writes a
 * small letter file into a temporary folder and builds a season, a progress window and a criteria
 * dialog, then gives the dialog the season. TTraitementScripte logs each call in Journal, keeps
 * printed copies in Imprimees, fails the calls listed in Echecs, and runs PendantAppel on each
 * call so a test can click during a run. The tests check the copies, the call log, the progress
 * range, the history lines and the recorded messages.
 */
#include "forms/mailmerge/Form_Publipostage.h"

#include "common/Registre.h"
#include "common/Utilitaires.h"
#include "document/Correspondants.h"
#include "document/Exercice.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "platform/MapPtrToPtr.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"
#include "support/TraitementScripte.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Details handed to Membre; the licence amount is 0 unless a case gives one.
struct TMembre {
    QString Nom;
    QString Prenom;
    double MontantLicence = 0;
};

// The dialog on a season of members and contacts, a letter on disk, the scripted word processor.
class Publipostage : public ::testing::Test {
protected:
    // The letter only has to exist on disk: the words of each run come from Traitement.Mots, not
    // from the file's bytes.
    Publipostage()
    {
        Lettre = QDir(Dossier.path()).filePath(u"lettre.odt"_s);
        QFile fichier(Lettre);
        fichier.open(QIODevice::WriteOnly);
        fichier.write("lettre");
        fichier.close();
        // The dialog takes its members and contacts from this season, which the tests fill before
        // showing it.
        Fiche.SetExercice(&Exercice);
    }
    // Runs before any member is destroyed, so the dialog is hidden while the season, progress
    // window and word processor it works with still exist.
    ~Publipostage() override { Fiche.hide(); }

    TAdherent &Membre(const TMembre &m)
    {
        TAdherents &adherents = Exercice.Adherents();
        auto a = std::make_unique<TAdherent>(&adherents);
        a->SetNom(m.Nom);
        a->SetPrenom(m.Prenom);
        a->SetMontantLicence(m.MontantLicence);
        // The reference is taken before the move, since the unique_ptr is empty afterwards; the
        // list owns the object from then on.
        TAdherent &ajoute = *a;
        adherents.AjouterAdherent(std::move(a));
        return ajoute;
    }
    TCorrespondant &Correspondant(const QString &nom, const QString &specialite = {})
    {
        TCorrespondants &correspondants = Exercice.Correspondants();
        auto c = std::make_unique<TCorrespondant>(&correspondants);
        c->SetNom(nom);
        c->SetSpecialite(specialite);
        TCorrespondant &ajoute = *c;
        correspondants.AjouterCorrespondant(std::move(c));
        return ajoute;
    }

    // Shows the dialog on the letter, as the main window does.
    void Montrer(const QString &fichier)
    {
        Fiche.show();
        Edit()->setText(fichier);
    }
    QTreeWidget *Liste(const QString &nom) { return Fiche.findChild<QTreeWidget *>(nom); }
    QTreeWidget *Adherents() { return Liste(u"ListViewAdherents"_s); }
    QTreeWidget *Correspondants() { return Liste(u"ListViewCorrespondants"_s); }
    QPushButton *Bouton(const QString &nom) { return Fiche.findChild<QPushButton *>(nom); }
    QLineEdit *Edit() { return Fiche.findChild<QLineEdit *>(u"EditFichierWord"_s); }
    QString Criteres() { return Fiche.findChild<QLabel *>(u"LabelCriteres"_s)->text(); }
    // Selects exactly the rows named by their first-column text and clears every other row, so
    // each case starts from its own selection alone.
    void Selectionner(QTreeWidget *liste, const QStringList &noms)
    {
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            liste->topLevelItem(i)->setSelected(noms.contains(liste->topLevelItem(i)->text(0)));
    }
    QStringList Colonne(QTreeWidget *liste)
    {
        QStringList textes;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            textes.append(liste->topLevelItem(i)->text(0));
        return textes;
    }
    // Chooses the criteria "licence not paid" in the criteria dialog.
    void CriteresLicenceNonPayee()
    {
        // Set up before the click, which opens the criteria dialog; index 0 of the reminder list
        // is the choice RienAImprimer shows as members who have not paid the licence.
        QuandVisible<TFicheCriteresRequete>([](TFicheCriteresRequete &f) {
            f.findChild<QRadioButton *>(u"RadioButtonRelance"_s)->click();
            f.findChild<QComboBox *>(u"ComboBoxRelance"_s)->setCurrentIndex(0);
            f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
        });
        Bouton(u"BoutonCriteres"_s)->click();
    }

    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    // A fixed clock, so any date the run writes is the same from one run to the next.
    THorlogeFixe Horloge{EncoderDateHeure(2001, 9, 1, 10, 0, 0)};
    QTemporaryDir Dossier;
    QString Lettre;
    TExercice Exercice;
    TFichePrintProgress Progression;
    TFicheCriteresRequete FicheCriteres;
    // Built from the progress window and criteria dialog declared above it, so both exist before
    // it and outlive it.
    TFichePublipostage Fiche{Progression, FicheCriteres};
    TTraitementScripte Traitement;
};

TEST_F(Publipostage, UnePasseSurLeTraitementDeTexte)
{
    struct TCas {
        const char *Nom;
        QStringList Mots;
        QStringList Membres; // selected, in the list's order
        QStringList Contacts; // selected
        bool CriteresLicence = false;
        std::map<QString, int> Echecs = {};
        int AnnulerAuMot = 0; // the scan's word at which Annuler is pressed
        std::vector<QString> Copies = {};
        int Intervalle = 0;
        bool Historique = true;
        QString Erreur = {};
    };
    // The cases run in order on one dialog and one season; each resets the word processor's log,
    // copies and failures and the messages, and reads the history count afresh.
    const TCas cas[] = {
        {"sans mot clé, une copie inchangée par adhérent",
         {u"Bonjour "_s, u"à "_s, u"tous"_s},
         {u"ABADIE"_s, u"BERRY"_s},
         {},
         false,
         {},
         0,
         {u"Bonjour à tous"_s, u"Bonjour à tous"_s},
         2},
        {"minuscules a à z ignorées, é gardé; É refusé; blancs de fin gardés",
         {u"nomadhérent "_s, u"NOMADHéRENT   "_s, u"NOMADHÉRENT "_s, u"\tPrénomAdhérent\r"_s, u","_s},
         {u"ABADIE"_s},
         {},
         false,
         {},
         0,
         {u"ABADIE ABADIE   NOMADHÉRENT Jon,"_s},
         1},
        {"code postal et montant; code postal et dates absents vides",
         {u"CodePostalAdhérent "_s, u"MontantLicenceAdhérent "_s, u"DateNaissanceAdhérent "_s,
          u"DateDelivranceAdhérent"_s},
         {u"BERRY"_s, u"CAZAUX"_s},
         {},
         false,
         {},
         0,
         {u"6000 150.00  15/03/2001"_s, u" 0.00  "_s},
         2},
        {"les mots clés de l'autre sorte restent tels quels",
         {u"NomAdhérent "_s, u"NomCorrespondant "_s, u"SpécialitéCorrespondant"_s},
         {},
         {u"Garage"_s},
         false,
         {},
         0,
         {u"NomAdhérent Garage Surf"_s},
         1},
        {"les critères ramènent trois adhérents choisis à deux copies",
         {u"NomAdhérent"_s},
         {u"ABADIE"_s, u"BERRY"_s, u"CAZAUX"_s},
         {},
         true,
         {},
         0,
         {u"ABADIE"_s, u"CAZAUX"_s},
         2},
        {"Annuler pendant l'analyse: rien d'imprimé, pas d'historique",
         {u"A "_s, u"B "_s, u"NomAdhérent"_s},
         {u"ABADIE"_s, u"BERRY"_s},
         {},
         false,
         {},
         2,
         {},
         2,
         false},
        {"un appel qui échoue en cours: les copies faites restent, l'historique aussi",
         {u"NomAdhérent"_s},
         {u"ABADIE"_s, u"BERRY"_s, u"CAZAUX"_s},
         {},
         false,
         {{u"PrintOut"_s, 2}},
         0,
         {u"ABADIE"_s},
         3,
         true,
         u"Erreur de communication avec LibreOffice Writer !\nBoutonLancerPublipostageClick : échec de PrintOut."
         u"\nContacter l'auteur."_s},
        {"le démarrage qui échoue: rien d'imprimé, l'historique écrit",
         {u"NomAdhérent"_s},
         {u"ABADIE"_s},
         {},
         false,
         {{u"Demarrer"_s, 1}},
         0,
         {},
         1,
         true,
         u"Erreur de communication avec LibreOffice Writer !\nOuvrirWord : échec de Demarrer.\nContacter l'auteur."_s},
    };
    // BERRY gets postal code 6000, a licence of 150 and a delivery date, so the third case prints
    // 6000 150.00, an empty birth date, then 15/03/2001; CAZAUX has none of these and prints an
    // empty postal code and empty dates around 0.00.
    TAdherent &abadie = Membre({u"ABADIE"_s, u"Jon"_s});
    abadie.SetCodePostal(64100);
    TAdherent &berry = Membre({u"BERRY"_s, u"Léa"_s, 150});
    berry.SetCodePostal(6000);
    berry.SetDateDelivrance(EncoderDate(2001, 3, 15));
    Membre({u"CAZAUX"_s, u"Iban"_s});
    Correspondant(u"Garage"_s, u"Surf"_s);
    Correspondant(u"Mairie"_s);
    Montrer(Lettre);

    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each entry of Mots is one word of the letter. In the second case, lower- and upper-case
        // a–z both match NomAdhérent and the trailing blanks are kept, while the upper-case É does
        // not match and that word prints as written. The word with a tab and a carriage return
        // around PrénomAdhérent becomes Jon alone.
        Traitement.Mots = c.Mots;
        Traitement.Journal.clear();
        Traitement.Imprimees.clear();
        Traitement.Echecs = c.Echecs;
        Messages.Effacer();
        const int historique = Exercice.Agenda().NbLignes();
        Selectionner(Adherents(), c.Membres);
        Selectionner(Correspondants(), c.Contacts);
        if (c.CriteresLicence)
            CriteresLicenceNonPayee();
        // Runs on every scripted call: the dialog must stay disabled for the whole run, and in the
        // cancel case Annuler is clicked once the Text call for that word number is the latest one
        // logged.
        Traitement.PendantAppel = [&](const QString &appel) {
            EXPECT_FALSE(Fiche.isEnabled());
            if (c.AnnulerAuMot > 0 && appel == u"Text" &&
                Traitement.Journal.last() == u"Text(%1)"_s.arg(c.AnnulerAuMot))
                Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
        };

        // The click returns only when the whole run is over, so every check below sees its end
        // state.
        Bouton(u"BoutonLancerPublipostage"_s)->click();

        std::vector<QString> copies;
        for (const auto &copie : Traitement.Imprimees)
            copies.push_back(copie.Texte);
        EXPECT_EQ(copies, c.Copies);
        // The maximum is the number of letters due after the criteria, not the number printed: the
        // failing case prints one of three and still shows 3, and the criteria case shows 2 for
        // three chosen.
        EXPECT_EQ(Progression.findChild<QProgressBar *>()->maximum(), c.Intervalle);
        EXPECT_FALSE(Progression.isVisible());
        EXPECT_TRUE(Fiche.isEnabled());
        // A word processor started is always ended; the merge's own is never the user's.
        if (!c.Echecs.contains(u"Demarrer"_s)) {
            EXPECT_EQ(Traitement.Journal.first(), u"Demarrer(seul)"_s);
            EXPECT_EQ(Traitement.Nombre(u"Quit"_s), 1) << Traitement.Journal.join(u' ').toStdString();
            // Open counts the one scan of the letter, then one per printed copy, plus the copy
            // whose PrintOut failed; Close has no entry for that failed copy.
            EXPECT_EQ(Traitement.Nombre(u"Open"_s), 1 + int(c.Copies.size()) + (c.Erreur.isEmpty() ? 0 : 1));
            EXPECT_EQ(Traitement.Nombre(u"Close"_s), 1 + int(c.Copies.size()));
        }
        // One history line per run, except when the run was cancelled; a failed start still writes
        // it.
        EXPECT_EQ(Exercice.Agenda().NbLignes(), historique + (c.Historique ? 1 : 0));
        if (c.Historique) {
            EXPECT_EQ(Historique(Exercice).last(), u"Lancement d'un publipostage avec le fichier \"%1\""_s.arg(Lettre));
        }
        if (c.Erreur.isEmpty()) {
            EXPECT_TRUE(Messages.Messages().empty());
        } else {
            ASSERT_EQ(Messages.Messages().size(), 1u);
            EXPECT_EQ(Messages.Messages()[0].Texte, c.Erreur);
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur"_s);
            EXPECT_EQ(Messages.Messages()[0].Options, 16);
        }
        // Sets the criteria back to all members, so the next case is not filtered by this one.
        if (c.CriteresLicence) {
            QuandVisible<TFicheCriteresRequete>([](TFicheCriteresRequete &f) {
                f.findChild<QRadioButton *>(u"RadioButtonTous"_s)->click();
                f.findChild<QPushButton *>(u"BoutonOk"_s)->click();
            });
            Bouton(u"BoutonCriteres"_s)->click();
        }
    }
}

TEST_F(Publipostage, LesMotsSontAnalysesUneFoisEtRemplisDuDernierAuPremier)
{
    Membre({u"ABADIE"_s, u"Jon"_s});
    Traitement.Mots = {u"NomAdhérent "_s, u"et "_s, u"PrénomAdhérent"_s};
    // One print still pending makes the end of the run poll BackgroundPrintingStatus twice before
    // Quit.
    Traitement.ImpressionsEnCours = 1;
    Montrer(Lettre);
    Selectionner(Adherents(), {u"ABADIE"_s});
    Bouton(u"BoutonLancerPublipostage"_s)->click();
    // The letter is scanned once, with a Count before each Text and one more after the last to end
    // the loop. Each copy then rewrites only the keyword words, from word 3 back to word 1, and
    // word 1 keeps its trailing blank in the new text.
    const QStringList attendu = {u"Demarrer(seul)"_s,
                                 u"Open(%1)"_s.arg(Lettre),
                                 u"Words"_s,
                                 u"Count"_s,
                                 u"Text(1)"_s,
                                 u"Count"_s,
                                 u"Text(2)"_s,
                                 u"Count"_s,
                                 u"Text(3)"_s,
                                 u"Count"_s,
                                 u"Close"_s,
                                 u"Open(%1)"_s.arg(Lettre),
                                 u"Words"_s,
                                 u"Text(3)"_s,
                                 u"SetText(3,\"Jon\")"_s,
                                 u"Text(1)"_s,
                                 u"SetText(1,\"ABADIE \")"_s,
                                 u"PrintOut(ABADIE Jon)"_s,
                                 u"Close"_s,
                                 u"BackgroundPrintingStatus"_s,
                                 u"BackgroundPrintingStatus"_s,
                                 u"Quit"_s};
    EXPECT_EQ(Traitement.Journal, attendu);
}

// Far ahead of the printing, the run waits on it, and a cancel during that wait stops the run:
// no further copy is handed over and no history entry is written.
TEST_F(Publipostage, UnAnnulerPendantLAttenteDeLImpression)
{
    Membre({u"ABADIE"_s, u"Jon"_s});
    Membre({u"BERRY"_s, u"Léa"_s});
    Traitement.Mots = {u"NomAdhérent"_s};
    // With 120 prints pending, the run keeps polling status after the first copy; the third poll
    // clicks Annuler.
    Traitement.ImpressionsEnCours = 120;
    int attentes = 0;
    Traitement.PendantAppel = [&](const QString &appel) {
        if (appel == u"BackgroundPrintingStatus" && ++attentes == 3)
            Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
    };
    Montrer(Lettre);
    Selectionner(Adherents(), {u"ABADIE"_s, u"BERRY"_s});
    Bouton(u"BoutonLancerPublipostage"_s)->click();
    // Only the first copy was handed over and no poll follows the cancel, yet the word processor
    // is still quit and no history is written.
    EXPECT_EQ(Traitement.Nombre(u"PrintOut"_s), 1);
    EXPECT_EQ(Traitement.Nombre(u"BackgroundPrintingStatus"_s), 3);
    EXPECT_EQ(Traitement.Journal.last(), u"Quit"_s);
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);
}

// More letters than the progress window counts: the error is shown, nothing is started, and the
// dialog is given back, so that the next run is possible.
TEST_F(Publipostage, TropDeLettresPourLaProgression)
{
    // 65,536 contacts, one more than the top bound of 65535 that the progress window accepts.
    for (int i = 0; i <= 65535; ++i)
        Correspondant(u"Contact %1"_s.arg(i));
    Montrer(Lettre);
    Correspondants()->selectAll();
    // Launched twice to show that the first failure left the dialog enabled and the progress
    // window hidden, ready for another try.
    for (int essai = 1; essai <= 2; ++essai) {
        Bouton(u"BoutonLancerPublipostage"_s)->click();
        ASSERT_EQ(Messages.Messages().size(), std::size_t(essai));
        EXPECT_EQ(Messages.Messages().back().Texte, u"Intervalle de progression hors des bornes 0..65535"_s);
        EXPECT_EQ(Messages.Messages().back().Titre, u"Erreur"_s);
        EXPECT_TRUE(Fiche.isEnabled());
        EXPECT_FALSE(Progression.isVisible());
    }
    EXPECT_TRUE(Traitement.Journal.isEmpty());
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);
}

TEST_F(Publipostage, RienAImprimer)
{
    // The licence is paid (150), so the "not paid" criteria leave nobody to print.
    Membre({u"ABADIE"_s, u"Jon"_s, 150});
    Montrer(Lettre);
    Selectionner(Adherents(), {u"ABADIE"_s});
    CriteresLicenceNonPayee();
    EXPECT_EQ(Criteres(), u"Les adhérents qui n'ont pas payé la licence"_s);
    Bouton(u"BoutonLancerPublipostage"_s)->click();
    EXPECT_EQ(
        Messages.Textes(),
        std::vector<QString>{u"Il n'y a rien à imprimer ! Aucun adhérent ne correspond aux critères choisis !"_s});
    EXPECT_EQ(Messages.Messages()[0].Options, 64);
    EXPECT_TRUE(Traitement.Journal.isEmpty());
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);
}

TEST_F(Publipostage, BoutonsSelonLeFichierEtLesSelections)
{
    Membre({u"BERRY"_s, u"Léa"_s});
    Membre({u"ABADIE"_s, u"Jon"_s});
    Correspondant(u"Mairie"_s);
    Correspondant(u"Garage"_s);
    // A file that does not exist turns off all three buttons, even with a member chosen, as the
    // first row checks.
    Montrer(QDir(Dossier.path()).filePath(u"absent.odt"_s));
    // Both lists sorted by name at the first showing.
    EXPECT_EQ(Colonne(Adherents()), (QStringList{u"ABADIE"_s, u"BERRY"_s}));
    EXPECT_EQ(Colonne(Correspondants()), (QStringList{u"Garage"_s, u"Mairie"_s}));
    struct TCas {
        bool Fichier;
        QStringList Membres;
        QStringList Contacts;
        bool Word, Lancer, Criteres;
    };
    // Launch needs an existing file and people of one kind only, since members and contacts
    // together block it; Criteres is on only when members alone are chosen, and its label is empty
    // when it is off.
    const TCas cas[] = {
        {false, {u"ABADIE"_s}, {}, false, false, false},
        {true, {}, {}, true, false, false},
        {true, {u"ABADIE"_s}, {}, true, true, true},
        {true, {}, {u"Mairie"_s}, true, true, false},
        {true, {u"ABADIE"_s}, {u"Mairie"_s}, true, false, false},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas);
        Edit()->setText(c.Fichier ? Lettre : QDir(Dossier.path()).filePath(u"absent.odt"_s));
        Selectionner(Adherents(), c.Membres);
        Selectionner(Correspondants(), c.Contacts);
        EXPECT_EQ(Bouton(u"BoutonWord"_s)->isEnabled(), c.Word);
        EXPECT_EQ(Bouton(u"BoutonLancerPublipostage"_s)->isEnabled(), c.Lancer);
        EXPECT_EQ(Bouton(u"BoutonCriteres"_s)->isEnabled(), c.Criteres);
        EXPECT_EQ(Criteres(), c.Criteres ? u"Tous les adhérents"_s : QString());
    }
    // Ctrl+A in the contact list takes every contact, and with members chosen stops the launch.
    Selectionner(Adherents(), {u"ABADIE"_s});
    Selectionner(Correspondants(), {});
    ASSERT_TRUE(Bouton(u"BoutonLancerPublipostage"_s)->isEnabled());
    QTest::keyClick(Correspondants(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Correspondants()->selectedItems().size(), 2);
    EXPECT_FALSE(Bouton(u"BoutonLancerPublipostage"_s)->isEnabled());
    EXPECT_FALSE(Bouton(u"BoutonCriteres"_s)->isEnabled());
    EXPECT_EQ(Criteres(), QString());
}

TEST_F(Publipostage, LeDocumentChoisiResteDUneFoisSurLAutre)
{
    QString depart;
    // Replaces the file picker: records the path it starts from and returns the letter as the
    // user's choice.
    Fiche.SetChoixFichier([&](QWidget *, const QString &initial) {
        depart = initial;
        return Lettre;
    });
    Montrer(u"/ailleurs/ancienne.doc"_s);
    Bouton(u"BoutonParcourir"_s)->click();
    EXPECT_EQ(depart, u"/ailleurs/ancienne.doc"_s);
    EXPECT_EQ(Edit()->text(), Lettre);
    EXPECT_TRUE(Bouton(u"BoutonWord"_s)->isEnabled());
    // Even a rejected dialog writes the chosen file to the registry, where a new dialog picks it
    // up.
    Fiche.reject();
    EXPECT_EQ(LireRegistreChaine(u"Publipostage"_s, u"Fichier Word"_s, QString()), Lettre);
    TFichePublipostage suivante(Progression, FicheCriteres);
    EXPECT_EQ(suivante.findChild<QLineEdit *>(u"EditFichierWord"_s)->text(), Lettre);
}

TEST_F(Publipostage, OuvrirLeDocumentPourLUtilisateur)
{
    Montrer(Lettre);
    // Opening for the user attaches to a running word processor and makes it visible, unlike a
    // merge, which starts its own.
    Bouton(u"BoutonWord"_s)->click();
    EXPECT_EQ(Traitement.Journal,
              (QStringList{u"Demarrer(rattacher)"_s, u"Visible(True)"_s, u"Open(%1)"_s.arg(Lettre)}));
    EXPECT_TRUE(Messages.Messages().empty());

    Traitement.Journal.clear();
    Traitement.Echecs = {{u"Open"_s, 1}};
    Bouton(u"BoutonWord"_s)->click();
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\n"
                                                      u"BoutonWordClick : échec de Open.\nContacter l'auteur."_s});
}

TEST_F(Publipostage, LaFicheResteOuverteEtFigeePendantUnePasse)
{
    Membre({u"ABADIE"_s, u"Jon"_s});
    Membre({u"BERRY"_s, u"Léa"_s});
    Traitement.Mots = {u"NomAdhérent"_s};
    Montrer(Lettre);
    Selectionner(Adherents(), {u"ABADIE"_s, u"BERRY"_s});
    bool fait = false;
    Traitement.PendantAppel = [&](const QString &appel) {
        if (appel != u"PrintOut" || fait)
            return;
        fait = true;
        // A sort, a second launch or a close during the print change nothing of the run.
        Fiche.ListViewAdherentsColumnClick(0);
        Fiche.ListViewAdherentsColumnClick(0);
        Fiche.BoutonLancerPublipostageClick();
        Fiche.reject();
        Fiche.close();
        EXPECT_TRUE(Fiche.isVisible());
    };
    Bouton(u"BoutonLancerPublipostage"_s)->click();
    // Both copies print in the order chosen at launch despite the two sorts, and only one word
    // processor was started, so the second launch did nothing.
    ASSERT_EQ(Traitement.Imprimees.size(), 2u);
    EXPECT_EQ(Traitement.Imprimees[0].Titre, u"ABADIE Jon"_s);
    EXPECT_EQ(Traitement.Imprimees[1].Titre, u"BERRY Léa"_s);
    EXPECT_EQ(Traitement.Nombre(u"Demarrer"_s), 1);
    // The reject and close made during the run did not close the dialog afterwards either.
    EXPECT_TRUE(Fiche.isVisible());
}

TEST(MapPtrToPtr, ClesUniquesEtParcoursDuDernierAuPremier)
{
    TMapPtrToPtr map;
    int position = map.GetStartPosition();
    TMapPtrToPtr::TValeur cle = 0;
    TMapPtrToPtr::TValeur valeur = 0;
    EXPECT_FALSE(map.GetNextAssoc(position, cle, valeur));
    // SetAt returns true only for a new key; an existing key keeps its first value, as the walk's
    // pair {4, 1} shows.
    EXPECT_TRUE(map.SetAt(4, 1));
    EXPECT_TRUE(map.SetAt(9, 101));
    EXPECT_FALSE(map.SetAt(4, 2));
    EXPECT_EQ(map.IndexOf(9), 1);
    EXPECT_EQ(map.IndexOf(5), -1);
    std::vector<std::pair<TMapPtrToPtr::TValeur, TMapPtrToPtr::TValeur>> vus;
    // The walk goes from the last pair added back to the first.
    for (position = map.GetStartPosition(); map.GetNextAssoc(position, cle, valeur);)
        vus.emplace_back(cle, valeur);
    EXPECT_EQ(vus, (std::vector<std::pair<TMapPtrToPtr::TValeur, TMapPtrToPtr::TValeur>>{{9, 101}, {4, 1}}));
    map.RemoveAll();
    // After RemoveAll the start position is -1, the value at which GetNextAssoc finds nothing to
    // walk.
    EXPECT_EQ(map.GetStartPosition(), -1);
}

// A letter whose name holds what the season file cannot carry: the run's history entry names it
// as the file can, and the season still saves and reads back.
TEST_F(Publipostage, UneLettreAuNomHorsDuJeuDuFichier)
{
    // The name mixes letters outside the season file's character set with some inside it.
    const QString lettre = QDir(Dossier.path()).filePath(u"Zaproszenie Łódź 招待.odt"_s);
    ASSERT_TRUE(QFile::copy(Lettre, lettre));
    Membre({u"ABADIE"_s, u"Jon"_s});
    Traitement.Mots = {u"NomAdhérent"_s};
    Montrer(lettre);
    Selectionner(Adherents(), {u"ABADIE"_s});
    Bouton(u"BoutonLancerPublipostage"_s)->click();
    ASSERT_EQ(Traitement.Imprimees.size(), 1u);

    const QString saison = QDir(Dossier.path()).filePath(u"saison.kvl"_s);
    ASSERT_TRUE(Exercice.Enregistrer(saison));
    TExercice relue;
    ASSERT_TRUE(relue.Charger(saison));
    // Letters the file cannot hold become a plain letter where one exists (Ł to L, ź to z), and ?
    // where none does, one for each ideograph; ó is kept as is.
    EXPECT_EQ(Historique(relue), QStringList{u"Lancement d'un publipostage avec le fichier \"%1\""_s.arg(
                                     QDir(Dossier.path()).filePath(u"Zaproszenie Lódz ??.odt"_s))});
}

} // namespace
