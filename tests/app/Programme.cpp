#include "app/Programme.h"
#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "forms/season/Form_Protection.h"
#include "platform/DemandeMotDePasse.h"
#include "platform/TraitementTexte.h"
#include "support/QuandVisible.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// At start-up the program puts its own windows and LibreOffice behind what the document and the
// mail merge call: without them the questions would go unanswered and the mail merge would fail.
TEST(Programme, LeDemarrageInstalleLesFenetresEtLeTraitementDeTexteDuProgramme)
{
    const TRemplacement<TAfficheurMessages> messages(InstallerAfficheurMessages, {});
    const TRemplacement<TDemandeMotDePasse> motDePasse(InstallerDemandeMotDePasse, {});
    const TRemplacement<TDemarrageTraitementTexte> traitement(InstallerDemarrageTraitementTexte, {});
    EXPECT_THROW(DemarrerTraitementTexte(true), EErreurTraitementTexte);

    InstallerPlateformeKorvanel();

    QString vu;
    QuandVisible<QMessageBox>([&vu](QMessageBox &boite) {
        vu = boite.windowTitle() + u" : "_s + boite.text();
        boite.buttons().constFirst()->click();
    });
    AfficherMessage(u"Le fichier est enregistré."_s, u"Information"_s, Mb::Information);
    EXPECT_EQ(vu, u"Information : Le fichier est enregistré."_s);

    bool demande = false;
    QuandVisible<TFicheProtection>([&demande](TFicheProtection &fiche) {
        demande = true;
        fiche.reject();
    });
    EXPECT_EQ(DemanderMotDePasse(), std::nullopt);
    EXPECT_TRUE(demande);

    // Reaching the user's LibreOffice starts nothing until a document is opened.
    EXPECT_NE(DemarrerTraitementTexte(true), nullptr);
}

// At its start the program removes the folders, members' copies in them, that a mail merge left
// behind when its program was killed, and those only; ended by the session (SIGTERM) or by Ctrl+C
// in its terminal (SIGINT), it quits in order, answering the signal.
TEST(Programme, LeDemarrageRetireLesDossiersDesPassesAbandonnees)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        QTemporaryDir dossier;
        const QString temporaire = dossier.filePath(u"tmp"_s);
        QDir().mkpath(temporaire);
        // Of a program that has ended.
        QProcess fini;
        fini.start(u"/bin/sh"_s, {u"-c"_s, u"echo $$"_s});
        ASSERT_TRUE(fini.waitForFinished(10000));
        const QString abandonne = QDir(temporaire)
                                      .filePath(u"korvanel-publipostage-%1-abc"_s.arg(
                                          QString::fromLatin1(fini.readAllStandardOutput()).trimmed()));
        // This test's own process runs still.
        const QString garde = QDir(temporaire).filePath(u"korvanel-publipostage-%1-def"_s.arg(::getpid()));
        for (const QString &d : {abandonne, garde}) {
            QDir().mkpath(d);
            QFile copie(QDir(d).filePath(u"DUPONT Jean.fodt"_s));
            ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
            copie.write("<office:document/>");
        }

        QProcess korvanel;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(u"TMPDIR"_s, temporaire);
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environnement.insert(QString::fromLatin1(variable), dossier.filePath(QString::fromLatin1(variable)));
        korvanel.setProcessEnvironment(environnement);
        korvanel.setProcessChannelMode(QProcess::MergedChannels);
        korvanel.start(QStringLiteral(KORVANEL_PROGRAMME), QStringList());
        ASSERT_TRUE(korvanel.waitForStarted(10000));
        QDeadlineTimer limite(60000);
        while (QFileInfo::exists(abandonne) && korvanel.state() == QProcess::Running && !limite.hasExpired())
            korvanel.waitForFinished(50);
        ASSERT_EQ(korvanel.state(), QProcess::Running) << korvanel.readAll().toStdString();
        EXPECT_FALSE(QFileInfo::exists(abandonne));
        EXPECT_TRUE(QFileInfo::exists(garde));

        ::kill(pid_t(korvanel.processId()), signal);
        ASSERT_TRUE(korvanel.waitForFinished(30000));
        EXPECT_EQ(korvanel.exitStatus(), QProcess::NormalExit) << korvanel.readAll().toStdString();
        EXPECT_EQ(korvanel.exitCode(), 128 + signal);
    }
}

} // namespace
