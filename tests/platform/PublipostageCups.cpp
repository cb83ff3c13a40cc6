// The mail merge printing through LibreOffice Writer on the default queue of a real print
// server: one job per letter, titled with the member's or the contact's name, each letter's
// values on its page; a run stopped, by its Annuler or by the end of its program, prints no
// further letter.

#include "LancementPublipostage.h"
#include "platform/qt/LibreOffice.h"
#include "platform/qt/TravauxImpression.h"

#include "app/ArretParSignal.h"
#include "common/Remplacement.h"
#include "document/Exercice.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/CopieDuProgramme.h"
#include "support/Enregistreur.h"
#include "support/ImpressionPdf.h"
#include "support/ServeurCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A letter with a member's and a contact's keywords.
const QByteArray Lettre = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body>
  <office:text>
   <text:p>Bonjour PrénomAdhérent NomAdhérent,</text:p>
   <text:p>votre licence NumeroLicenceAdhérent est prête. NomCorrespondant VilleCorrespondant</text:p>
  </office:text>
 </office:body>
</office:document>
)";

QString EcrireLettre(const QTemporaryDir &dossier)
{
    const QString lettre = dossier.filePath(u"lettre.fodt"_s);
    QFile f(lettre);
    if (!f.open(QIODevice::WriteOnly) || f.write(Lettre) != Lettre.size())
        return {};
    return lettre;
}

// A run's folder: the letter, and the folder LibreOffice keeps its files in.
struct TDossierPasse {
    TDossierPasse() { QDir().mkpath(Temporaire); }

    QTemporaryDir Dossier;
    QString Lettre = EcrireLettre(Dossier);
    QString Temporaire = Dossier.filePath(QStringLiteral("tmp"));
};

// The processes of LibreOffice whose command line names `dossier` (the run's profile lies there).
QStringList ProcessusLibreOffice(const QString &dossier)
{
    QStringList trouves;
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile f(u"/proc/"_s + pid + u"/cmdline"_s);
        if (pid.toInt() <= 0 || !f.open(QIODevice::ReadOnly))
            continue;
        const QString ligne = QString::fromLocal8Bit(f.readAll()).replace(QChar(u'\0'), u' ');
        if (ligne.contains(dossier) && (ligne.contains(u"soffice"_s) || ligne.contains(u"oosplash"_s)))
            trouves.append(pid + u": "_s + ligne);
    }
    return trouves;
}

// Starts, in `processus`, another program of these tests that merges 150 letters on `serveur`
// (PasseDUnProgrammeArrete below), with its letter and its files in `dossier`.
void DemarrerPasseDUnAutreProgramme(QProcess &processus, const TServeurCups &serveur, const TDossierPasse &dossier)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(u"KORVANEL_CUPS"_s, serveur.Adresse());
    environnement.insert(u"KORVANEL_LETTRE"_s, dossier.Lettre);
    environnement.insert(u"KORVANEL_TEMPORAIRE"_s, dossier.Temporaire);
    // The other program's own temporary files go where the test removes them.
    environnement.insert(u"TMPDIR"_s, dossier.Dossier.path());
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    DemarrerCopieDuProgramme(processus, u"PublipostageCups.DISABLED_PasseDUnProgrammeArrete"_s);
}

// What the server holds once its printer has printed what it was let through: how many jobs came
// out, were cancelled, are held (their program ended while handing them over: they never print).
struct TBilan {
    int Imprimes = 0;
    int Annules = 0;
    int Retenus = 0;
    QStringList Autres;
};

// The jobs numbered above `apres`.
TBilan Bilan(TServeurCups &serveur, int apres = 0)
{
    serveur.Retenir(-1);
    TBilan bilan;
    for (const TServeurCups::TTravail &travail : serveur.Travaux(60000)) {
        if (travail.Id <= apres)
            continue;
        if (travail.Etat == u"completed")
            ++bilan.Imprimes;
        else if (travail.Etat == u"canceled")
            ++bilan.Annules;
        else if (travail.Etat == u"pending-held")
            ++bilan.Retenus;
        else
            bilan.Autres.append(u"%1 %2"_s.arg(travail.Id).arg(travail.Etat));
    }
    return bilan;
}

// A run's set-up on `membres` members, LibreOffice keeping its files in `temporaire`.
struct TPasse : TBancPublipostage {
    TPasse(int membres, const QString &temporaire)
        : Demarrage(InstallerDemarrageTraitementTexte, DemarrageLibreOffice(Options(temporaire)))
    {
        Membres(Exercice, membres);
    }

    static TOptionsLibreOffice Options(const QString &temporaire)
    {
        TOptionsLibreOffice options;
        options.DossierTemporaire = temporaire;
        return options;
    }

    const TRemplacement<TDemarrageTraitementTexte> Demarrage;
};

} // namespace

TEST(PublipostageCups, UnTravailParLettreAuNomDuDestinataire)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());

    TPasse passe(0, dossier.Temporaire); // on the default printer
    for (const auto &[nom, prenom, licence] :
         {std::tuple{u"Dupont"_s, u"Éloïse"_s, u"A-1234"_s}, std::tuple{u"Martin"_s, u"Jean"_s, u"B-77"_s}}) {
        auto adherent = std::make_unique<TAdherent>(&passe.Exercice.Adherents());
        adherent->SetNom(nom);
        adherent->SetPrenom(prenom);
        adherent->SetNumeroLicence(licence);
        passe.Exercice.Adherents().AjouterAdherent(std::move(adherent));
    }
    auto correspondant = std::make_unique<TCorrespondant>(&passe.Exercice.Correspondants());
    correspondant->SetNom(u"Surf Shop"_s);
    correspondant->SetVille(u"Brest"_s);
    passe.Exercice.Correspondants().AjouterCorrespondant(std::move(correspondant));

    // A run on the members, then one on the contacts.
    for (const QString &liste : {u"ListViewAdherents"_s, u"ListViewCorrespondants"_s})
        LancerPublipostage(passe.Fiche, dossier.Lettre, liste);
    EXPECT_TRUE(passe.Messages.Messages().empty())
        << (passe.Messages.Messages().empty() ? std::string() : passe.Messages.Messages()[0].Texte.toStdString());

    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux(60000);
    // A keyword of the other kind of record stays as it is.
    struct TLettre {
        QString Titre;
        QString Texte;
    };
    const TLettre lettres[] = {
        {u"Dupont Éloïse"_s, u"Bonjour Éloïse Dupont, votre licence A-1234 est prête."_s},
        {u"Martin Jean"_s, u"Bonjour Jean Martin, votre licence B-77 est prête."_s},
        {u"Surf Shop"_s, u"NumeroLicenceAdhérent est prête. Surf Shop Brest"_s},
    };
    ASSERT_EQ(travaux.size(), std::size(lettres));
    for (size_t i = 0; i < travaux.size(); ++i) {
        SCOPED_TRACE(lettres[i].Titre.toStdString());
        EXPECT_EQ(travaux[i].Queue, TServeurCups::QueuePdf);
        EXPECT_EQ(travaux[i].Titre, lettres[i].Titre);
        EXPECT_EQ(travaux[i].Etat, u"completed"_s);
        const QString texte = TImpressionPdf::TextePage(travaux[i].Fichier, 1).simplified();
        EXPECT_TRUE(texte.contains(lettres[i].Texte)) << texte.toStdString();
        // On the A4 of the letter, not on the queue's Letter paper.
        EXPECT_EQ(travaux[i].Papier, u"iso_a4_210x297mm"_s);
        const TPagePdf page = TImpressionPdf::LirePage(travaux[i].Fichier, 1);
        EXPECT_NEAR(page.Largeur, 2100, 5);
        EXPECT_NEAR(page.Hauteur, 2970, 5);
    }
}

// A printer slower than the queue: Annuler, once three letters have come out and the printer
// prints the fourth, cancels in the print system the letters waiting there; the one being
// printed is finished, no copy is left and no history entry is written. Until then the progress
// window counts the letters printed, not those handed over; so too on a server that keeps more
// jobs than it lists at once.
TEST(PublipostageCups, UnAnnulerAnnuleLesLettresQuiAttendentDansLaFile)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    for (const int anciens : {0, 520}) {
        SCOPED_TRACE(anciens);
        TServeurCups serveur;
        ASSERT_TRUE(serveur.Demarre());
        if (anciens > 0)
            serveur.Encombrer(TServeurCups::QueuePdf, anciens);
        serveur.Retenir(anciens + 3);
        const TDossierPasse dossier;
        ASSERT_FALSE(dossier.Lettre.isEmpty());
        TPasse passe(12, dossier.Temporaire);
        TFichePrintProgress &progression = passe.Progression;

        const QString attendu = u"Lettres préparées : 12 sur 12, imprimées : 3"_s;
        QString vu;
        int barre = -1;
        QDeadlineTimer limite(120000);
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            const QString etat = progression.findChild<QLabel *>(u"LabelStatus"_s)->text();
            if (!vu.isEmpty() || ((!etat.endsWith(attendu) || serveur.TravauxRecus() < 4) && !limite.hasExpired()))
                return;
            vu = etat;
            barre = progression.findChild<QProgressBar *>()->value();
            progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
        });
        guet.start(50);
        LancerPublipostage(passe.Fiche, dossier.Lettre);

        EXPECT_TRUE(vu.endsWith(attendu)) << vu.toStdString();
        EXPECT_EQ(barre, 3);
        const TBilan bilan = Bilan(serveur, anciens);
        // The three let through, and the one the printer held.
        EXPECT_EQ(bilan.Imprimes, 4);
        EXPECT_EQ(bilan.Annules, 8);
        EXPECT_EQ(bilan.Autres, QStringList());
        EXPECT_TRUE(passe.Messages.Textes().empty());
        EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
        EXPECT_EQ(passe.Exercice.Agenda().NbLignes(), 0);
    }
}

// Two Korvanels merging the same members at once on the same queue, their jobs mixed in it: Annuler
// in one cancels its own letters alone, and the other prints all of its own and says nothing.
TEST(PublipostageCups, DeuxPassesSurLaMemeQueueSuiventChacuneSesTravaux)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Retenir(1);
    // The other Korvanel: 150 letters, M001 to M150, in three groups.
    const TDossierPasse dossierAutre;
    QProcess autre;
    DemarrerPasseDUnAutreProgramme(autre, serveur, dossierAutre);
    ASSERT_TRUE(autre.waitForStarted(10000));
    const auto finir = qScopeGuard([&autre] {
        if (autre.state() != QProcess::NotRunning) {
            autre.kill();
            autre.waitForFinished(30000);
        }
    });
    // Its first letters are in the queue, its last group, M101 to M150, still to come.
    QDeadlineTimer limite(180000);
    while (serveur.TravauxRecus() < 1 && !limite.hasExpired() && autre.state() == QProcess::Running)
        autre.waitForFinished(50);
    ASSERT_EQ(autre.state(), QProcess::Running) << autre.readAll().toStdString();
    ASSERT_GE(serveur.TravauxRecus(), 1);

    // This one merges the last twenty of the same names, and cancels once every letter of both
    // is in the queue, the other's last group after this run began.
    const TDossierPasse dossier;
    TPasse passe(0, dossier.Temporaire);
    for (int i = 131; i <= 150; ++i) {
        auto adherent = std::make_unique<TAdherent>(&passe.Exercice.Adherents());
        adherent->SetNom(u"M%1"_s.arg(i, 3, 10, QChar(u'0')));
        passe.Exercice.Adherents().AjouterAdherent(std::move(adherent));
    }
    bool toutesEnFile = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        toutesEnFile = 1 + serveur.TravauxEnAttente() >= 170;
        if (!toutesEnFile && !limite.hasExpired())
            return;
        guet.stop();
        passe.Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
    });
    guet.start(50);
    LancerPublipostage(passe.Fiche, dossier.Lettre);
    EXPECT_TRUE(toutesEnFile);
    EXPECT_EQ(passe.Messages.Textes(), std::vector<QString>());
    EXPECT_EQ(passe.Exercice.Agenda().NbLignes(), 0);

    // The other prints every letter of its own once the printer goes on, and ends without a word.
    serveur.Retenir(-1);
    ASSERT_TRUE(autre.waitForFinished(180000));
    const QString sortie = QString::fromLocal8Bit(autre.readAll());
    EXPECT_EQ(autre.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    EXPECT_EQ(autre.exitCode(), 0) << sortie.toStdString();
    const TBilan bilan = Bilan(serveur);
    EXPECT_EQ(bilan.Imprimes, 150);
    EXPECT_EQ(bilan.Annules, 20);
    EXPECT_EQ(bilan.Autres, QStringList());
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
    EXPECT_EQ(Contenu(dossierAutre.Temporaire), QStringList());
}

// A run prints on the queue that was the default printer at its first letter, whatever becomes
// the default while it prints.
TEST(PublipostageCups, LaPasseGardeLaQueueDeSaPremiereLettre)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Retenir(0);
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    TPasse passe(0, dossier.Temporaire);
    Membres(passe.Exercice, 4);
    TOptionsLibreOffice options = TPasse::Options(dossier.Temporaire);
    options.CopiesParDemarrage = 2;
    const TRemplacement<TDemarrageTraitementTexte> demarrage(InstallerDemarrageTraitementTexte,
                                                             DemarrageLibreOffice(options));
    QDeadlineTimer limite(120000);
    bool change = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (change || (serveur.TravauxRecus() < 1 && !limite.hasExpired()))
            return;
        change = true;
        serveur.Administrer(u"lpadmin"_s, {u"-d"_s, TServeurCups::QueuePostScript});
        serveur.Retenir(-1);
    });
    guet.start(20);
    LancerPublipostage(passe.Fiche, dossier.Lettre);

    EXPECT_TRUE(change);
    EXPECT_TRUE(passe.Messages.Textes().empty());
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux(60000);
    ASSERT_EQ(travaux.size(), 4u);
    for (const TServeurCups::TTravail &travail : travaux) {
        EXPECT_EQ(travail.Queue, TServeurCups::QueuePdf) << travail.Id;
        EXPECT_EQ(travail.Etat, u"completed"_s);
    }
}

// A printer stopped while the letters wait for it is said in the progress window; a letter that
// the print system ends without printing it (cancelled there by someone else) is named once the
// run is over, and the others print.
TEST(PublipostageCups, UneLettreQueLaFileNImprimePasEstDite)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Administrer(u"cupsdisable"_s, {TServeurCups::QueuePdf});
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    TPasse passe(3, dossier.Temporaire);

    // Once the three letters wait in the stopped queue, the second is cancelled there (the
    // server numbers its jobs from 1, in the order they came) and the printer started again.
    const QString arretee = u"\nL'imprimante est arrêtée : les lettres attendent qu'elle soit remise en route."_s;
    QString vu;
    QDeadlineTimer limite(120000);
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        const QString etat = passe.Progression.findChild<QLabel *>(u"LabelStatus"_s)->text();
        if (!vu.isEmpty() || ((!etat.endsWith(arretee) || serveur.TravauxEnAttente() < 3) && !limite.hasExpired()))
            return;
        vu = etat;
        serveur.Administrer(u"cancel"_s, {u"2"_s});
        serveur.Administrer(u"cupsenable"_s, {TServeurCups::QueuePdf});
    });
    guet.start(50);
    LancerPublipostage(passe.Fiche, dossier.Lettre);

    EXPECT_EQ(vu, u"Impression des lettres...\nLettres préparées : 3 sur 3, imprimées : 0"_s + arretee);
    EXPECT_EQ(passe.Messages.Textes(),
              std::vector<QString>{u"Le système d'impression n'a pas imprimé la lettre de M002 : elle a été annulée "
                                   u"ou abandonnée dans la file d'impression."_s});
    const TBilan bilan = Bilan(serveur);
    EXPECT_EQ(bilan.Imprimes, 2);
    EXPECT_EQ(bilan.Annules, 1);
    EXPECT_EQ(bilan.Autres, QStringList());
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
    // The run was not stopped: it goes to the history.
    EXPECT_EQ(passe.Exercice.Agenda().NbLignes(), 1);
}

// A default queue that refuses jobs, which LibreOffice does not report: the merge says so before
// any letter is prepared (LibreOffice never asked to make one), and nothing is printed nor left on
// disk.
TEST(PublipostageCups, UneQueueQuiRefuseLesTravauxArreteLaPasse)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Administrer(u"cupsreject"_s, {TServeurCups::QueuePdf});
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    // LibreOffice itself, noting each start that makes letters.
    TOptionsLibreOffice options = TPasse::Options(dossier.Temporaire);
    options.Programme = dossier.Dossier.filePath(u"soffice"_s);
    QFile programme(options.Programme);
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write(u"#!/bin/sh\n"
                    u"case \" $* \" in *\" --convert-to pdf \"*) echo lettres >> \"$0.journal\";; esac\n"
                    u"exec '%1' \"$@\"\n"_s.arg(soffice)
                        .toUtf8());
    programme.close();
    programme.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TPasse passe(2, dossier.Temporaire);
    const TRemplacement<TDemarrageTraitementTexte> demarrage(InstallerDemarrageTraitementTexte,
                                                             DemarrageLibreOffice(options));
    LancerPublipostage(passe.Fiche, dossier.Lettre);

    EXPECT_FALSE(QFileInfo::exists(options.Programme + u".journal"_s));
    EXPECT_EQ(
        passe.Messages.Textes(),
        std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\nBoutonLancerPublipostageClick : "
                             u"l'imprimante « Korvanel_PDF » n'accepte pas de travaux.\nContacter l'auteur."_s});
    serveur.Administrer(u"cupsaccept"_s, {TServeurCups::QueuePdf});
    EXPECT_TRUE(serveur.Travaux().empty());
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
}

// The default queue removed while its letters wait in it: the print server takes its jobs with it,
// and the run ends naming the letters that it never saw printed, the others counted printed.
TEST(PublipostageCups, UneQueueSupprimeeEnCoursDePasseNImprimePasSesLettres)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Retenir(2);
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    TPasse passe(5, dossier.Temporaire);
    bool supprimee = false;
    QDeadlineTimer limite(120000);
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        const QString etat = passe.Progression.findChild<QLabel *>(u"LabelStatus"_s)->text();
        if (!supprimee && etat.endsWith(u"préparées : 5 sur 5, imprimées : 2"_s) && serveur.TravauxRecus() >= 3) {
            supprimee = true;
            serveur.SupprimerQueue(TServeurCups::QueuePdf);
        }
        // A run that waited for the jobs the server forgot would end only here.
        if (limite.hasExpired())
            passe.Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
    });
    guet.start(50);
    LancerPublipostage(passe.Fiche, dossier.Lettre);

    EXPECT_TRUE(supprimee);
    EXPECT_FALSE(limite.hasExpired());
    ASSERT_EQ(passe.Messages.Messages().size(), 1u);
    EXPECT_EQ(passe.Messages.Messages()[0].Texte,
              u"Le système d'impression n'a pas imprimé 3 lettres, annulées ou abandonnées dans la file "
              u"d'impression."_s);
    EXPECT_EQ(passe.Messages.Messages()[0].Details, u"M003\nM004\nM005"_s);
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
}

// The print server hangs (it takes connections and answers nothing) while the letters wait in it:
// the progress window says so within the time limit of its requests; Annuler then tells how many
// letters could not be cancelled yet, and they are cancelled once the server answers again, the
// one being printed finishing.
TEST(PublipostageCups, UnServeurQuiNeRepondPlusPendantLaPasse)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Retenir(1);
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    TPasse passe(5, dossier.Temporaire);
    const QString muet = u"\nLe système d'impression ne répond pas : les lettres attendent qu'il réponde."_s;
    QElapsedTimer depuis;
    qint64 dit = -1;
    QDeadlineTimer limite(120000);
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        const QString etat = passe.Progression.findChild<QLabel *>(u"LabelStatus"_s)->text();
        // The server is asked nothing once it hangs.
        if (!depuis.isValid() && ((etat.endsWith(u"préparées : 5 sur 5, imprimées : 1"_s) &&
                                   serveur.TravauxRecus() >= 2 && serveur.TravauxEnAttente() == 4) ||
                                  limite.hasExpired())) {
            serveur.Suspendre();
            depuis.start();
        }
        if (depuis.isValid() && dit < 0 && (etat.endsWith(muet) || limite.hasExpired())) {
            dit = depuis.elapsed();
            passe.Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
        }
    });
    guet.start(50);
    LancerPublipostage(passe.Fiche, dossier.Lettre);
    guet.stop();

    EXPECT_FALSE(limite.hasExpired());
    EXPECT_LT(dit, 2 * DelaiReponseCupsMs + 2000);
    EXPECT_EQ(passe.Messages.Textes(),
              std::vector<QString>{u"Le système d'impression ne répond pas : 4 lettres n'ont pas encore pu être "
                                   u"annulées, elles peuvent s'imprimer quand il répondra de nouveau."_s});
    EXPECT_EQ(TravauxNonAnnules(), 4);
    serveur.Reprendre();
    QDeadlineTimer reprise(30000);
    while (TravauxNonAnnules() > 0 && !reprise.hasExpired())
        TFichePublipostage::Attendre(50);
    EXPECT_EQ(TravauxNonAnnules(), 0);
    const TBilan bilan = Bilan(serveur);
    EXPECT_EQ(bilan.Imprimes, 2);
    EXPECT_EQ(bilan.Annules, 3);
    EXPECT_EQ(bilan.Autres, QStringList());
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
    EXPECT_EQ(passe.Exercice.Agenda().NbLignes(), 0);
}

// The program ended while its LibreOffice prints leaves no LibreOffice printing: ended by the
// session (SIGTERM), its run ends as Annuler ends it, its copies removed and the letters waiting
// in the print system cancelled; killed, its LibreOffice ends with it.
TEST(PublipostageCups, UnProgrammeArreteNeLaissePasSonLibreOfficeImprimer)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        TServeurCups serveur;
        ASSERT_TRUE(serveur.Demarre());
        serveur.Retenir(1);
        const TDossierPasse dossier;
        const QString &temporaire = dossier.Temporaire;
        QProcess enfant;
        DemarrerPasseDUnAutreProgramme(enfant, serveur, dossier);
        ASSERT_TRUE(enfant.waitForStarted(10000));
        // Mid-run: the first two groups of letters are in the print system, the first letter
        // has come out, the second is being printed and more wait behind it; LibreOffice prints
        // the third group, alone.
        QDeadlineTimer limite(120000);
        while (!(serveur.TravauxRecus() >= 2 && !ProcessusLibreOffice(temporaire).isEmpty() &&
                 1 + serveur.TravauxEnAttente() >= 100) &&
               !limite.hasExpired() && enfant.state() == QProcess::Running)
            enfant.waitForFinished(50);
        ASSERT_EQ(enfant.state(), QProcess::Running) << enfant.readAll().toStdString();
        ASSERT_FALSE(ProcessusLibreOffice(temporaire).isEmpty()) << "LibreOffice is not printing";
        // The jobs made so far: the one printed and those not printed yet.
        const int avant = 1 + serveur.TravauxEnAttente();
        ::kill(pid_t(enfant.processId()), signal);
        ASSERT_TRUE(enfant.waitForFinished(60000));
        const QString sortie = QString::fromLocal8Bit(enfant.readAll());
        EXPECT_EQ(enfant.exitStatus(), signal == SIGTERM ? QProcess::NormalExit : QProcess::CrashExit)
            << sortie.toStdString();
        // Its LibreOffice ends with it, killed: told of the end of its program.
        QDeadlineTimer fin(30000);
        while (!ProcessusLibreOffice(temporaire).isEmpty() && !fin.hasExpired())
            QThread::msleep(50);
        EXPECT_EQ(ProcessusLibreOffice(temporaire), QStringList());
        const TBilan bilan = Bilan(serveur);
        // No further letter was handed to the print system, but for one under way as the jobs
        // were counted and one as the program ended.
        EXPECT_LE(bilan.Imprimes + bilan.Annules + bilan.Retenus, avant + 2);
        EXPECT_EQ(bilan.Autres, QStringList());
        if (signal == SIGTERM) {
            // Nothing printed after the one being printed, nothing left waiting, no copy left.
            EXPECT_LE(bilan.Imprimes, 2);
            EXPECT_GE(bilan.Annules, 1);
            EXPECT_EQ(bilan.Retenus, 0);
            EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
        }
    }
}

// The other program of the tests that end it or merge beside it: a run of 150 letters on
// the test's print server, with the program's own handling of the signals that end it.
TEST(PublipostageCups, DISABLED_PasseDUnProgrammeArrete)
{
    if (qEnvironmentVariableIsEmpty("KORVANEL_CUPS"))
        GTEST_SKIP() << "run by UnProgrammeArreteNeLaissePasSonLibreOfficeImprimer";
    // Nothing has asked for a printer yet in this program: the print server is the parent's.
    qputenv("CUPS_SERVER", qgetenv("KORVANEL_CUPS"));
    ArreterSurSignal();
    TPasse passe(150, qEnvironmentVariable("KORVANEL_TEMPORAIRE"));
    LancerPublipostage(passe.Fiche, qEnvironmentVariable("KORVANEL_LETTRE"));
    EXPECT_EQ(passe.Messages.Textes(), std::vector<QString>());
}

// A session whose locale is not installed: LibreOffice, which reads the names of the copies in
// the locale's character set, must still find a copy named with accents and print it, titled
// with the member's name.
TEST(PublipostageCups, UneLocaleAbsenteImprimeLesNomsAccentues)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    TPasse passe(0, dossier.Temporaire);
    auto adherent = std::make_unique<TAdherent>(&passe.Exercice.Adherents());
    adherent->SetNom(u"Dupont"_s);
    adherent->SetPrenom(u"Éloïse"_s);
    passe.Exercice.Adherents().AjouterAdherent(std::move(adherent));
    {
        const QByteArray avant = qgetenv("LC_ALL");
        const auto remettre = qScopeGuard([&avant] {
            if (avant.isNull())
                qunsetenv("LC_ALL");
            else
                qputenv("LC_ALL", avant);
        });
        qputenv("LC_ALL", "xx_XX.UTF-8");
        LancerPublipostage(passe.Fiche, dossier.Lettre);
    }

    EXPECT_EQ(passe.Messages.Textes(), std::vector<QString>());
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 1u);
    EXPECT_EQ(travaux[0].Titre, u"Dupont Éloïse"_s);
    EXPECT_EQ(travaux[0].Etat, u"completed"_s);
    EXPECT_TRUE(TImpressionPdf::TextePage(travaux[0].Fichier, 1).contains(u"Bonjour Éloïse Dupont"_s));
}

// A LibreOffice that cannot open the copy it is given to make a PDF of says so and answers
// success: the merge stops with its error instead of counting the letter printed, and no copy is
// left.
TEST(PublipostageCups, UneCopieQueLibreOfficeNOuvrePasArreteLaPasse)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    const TDossierPasse dossier;
    ASSERT_FALSE(dossier.Lettre.isEmpty());
    // LibreOffice itself converts the letter, and fails to load the copies it is given as it
    // does when a copy cannot be read.
    TOptionsLibreOffice options = TPasse::Options(dossier.Temporaire);
    options.Programme = dossier.Dossier.filePath(u"soffice"_s);
    QFile programme(options.Programme);
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write(
        u"#!/bin/sh\n"
        u"case \" $* \" in *\" --convert-to pdf \"*) echo 'Error: source file could not be loaded' >&2; exit 0;; "
        u"esac\n"
        u"exec '%1' \"$@\"\n"_s.arg(soffice)
            .toUtf8());
    programme.close();
    programme.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TPasse passe(2, dossier.Temporaire);
    const TRemplacement<TDemarrageTraitementTexte> demarrage(InstallerDemarrageTraitementTexte,
                                                             DemarrageLibreOffice(options));
    LancerPublipostage(passe.Fiche, dossier.Lettre);

    EXPECT_EQ(
        passe.Messages.Textes(),
        std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\nBoutonLancerPublipostageClick : "
                             u"LibreOffice Writer n'a pas pu ouvrir une lettre à imprimer.\nContacter l'auteur."_s});
    EXPECT_TRUE(serveur.Travaux().empty());
    EXPECT_EQ(Contenu(dossier.Temporaire), QStringList());
}
