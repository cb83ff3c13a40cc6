// One season open in two Korvanel at once: the second is told who has it open and asks before it
// opens it, and neither save replaces the other's without asking. The other Korvanel is a second
// process, this test program run on its one disabled test.

#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "components/Memo.h"
#include "document/Exercice.h"
#include "support/CopieDuProgramme.h"
#include "support/Enregistreur.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const char *const VariableSaison = "KORVANEL_SAISON_PARTAGEE";
const QString Marque = u"autre-korvanel: "_s;

// What the other Korvanel said after a step: the messages it showed, and the step's value.
struct TCompteRendu {
    QStringList Messages;
    QString Valeur;
};

// The other Korvanel: opens `saison` from its command line, answers No to every question, and
// reports what it showed; then sets the title and saves at each "titre" line it is sent.
class TAutreKorvanel {
public:
    explicit TAutreKorvanel(const QString &saison)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(VariableSaison), saison);
        FProcessus.setProcessEnvironment(environnement);
        FProcessus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        DemarrerCopieDuProgramme(FProcessus, u"AutreKorvanel.DISABLED_SurLaSaisonPartagee"_s);
        EXPECT_TRUE(FProcessus.waitForStarted(10000));
    }
    ~TAutreKorvanel()
    {
        if (FProcessus.state() != QProcess::NotRunning) {
            FProcessus.kill();
            FProcessus.waitForFinished(10000);
        }
    }

    // Waits for the end of the step `etape`.
    TCompteRendu Attendre(const QString &etape)
    {
        TCompteRendu compteRendu;
        const QDeadlineTimer limite(40000);
        while (!limite.hasExpired()) {
            while (FProcessus.canReadLine()) {
                const QString ligne = QString::fromUtf8(FProcessus.readLine()).chopped(1);
                if (!ligne.startsWith(Marque))
                    continue;
                const QString suite = ligne.mid(Marque.size());
                const QString mot = suite.section(u' ', 0, 0);
                const QString valeur = suite.section(u' ', 1).replace(u"\\n"_s, u"\n"_s).replace(u"\\r"_s, u"\r"_s);
                if (mot == u"message")
                    compteRendu.Messages.append(valeur);
                if (mot == etape) {
                    compteRendu.Valeur = valeur;
                    return compteRendu;
                }
            }
            if (FProcessus.state() == QProcess::NotRunning)
                break;
            FProcessus.waitForReadyRead(100);
        }
        ADD_FAILURE() << "the other Korvanel did not end " << etape.toStdString();
        return compteRendu;
    }

    void Envoyer(const QString &commande) { FProcessus.write((commande + u'\n').toUtf8()); }

    // Ends it as its user does: the window closed, its season with it.
    void Finir()
    {
        Envoyer(u"fin"_s);
        EXPECT_TRUE(FProcessus.waitForFinished(30000));
        EXPECT_EQ(FProcessus.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FProcessus.exitCode(), 0);
    }

    // Ends it as a crash or a kill does, its lock left behind.
    void Tuer()
    {
        ::kill(pid_t(FProcessus.processId()), SIGKILL);
        EXPECT_TRUE(FProcessus.waitForFinished(10000));
    }

private:
    QProcess FProcessus;
};

// What another Korvanel opening `saison` shows while this one has it open; empty when it opens it
// without a question.
QStringList Ouvrir(const QString &saison)
{
    TAutreKorvanel autre(saison);
    TCompteRendu compteRendu = autre.Attendre(u"ouvert"_s);
    autre.Finir();
    return compteRendu.Messages;
}

QString Utilisateur()
{
    const passwd *pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString Tenue(const QString &saison, const QString &question)
{
    return u"L'exercice \"%1\" est déjà ouvert dans Korvanel par %2 sur %3.\n\r"_s.arg(saison, Utilisateur(),
                                                                                       QSysInfo::machineHostName()) +
           question;
}

const QString OuvrirQuandMeme = u"Voulez-vous l'ouvrir quand même ?"_s;

QString Changee(const QString &saison)
{
    return u"Le fichier \"%1\" a été modifié par un autre programme depuis que Korvanel l'a lu ou enregistré.\n\r"
           u"Voulez-vous le remplacer par l'exercice en cours ?"_s.arg(saison);
}

QByteArray Octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder that nobody can write into while this lives, the administrator included, who writes
// through the permissions: the immutable attribute stops every user. Raison() says why it is not,
// where the file system or the process cannot set it.
class TDossierFige {
public:
    explicit TDossierFige(const QString &dossier) : FChemin(QFile::encodeName(dossier))
    {
        ::chmod(FChemin.constData(), 0555);
        if (access(FChemin.constData(), W_OK) != 0)
            return;
        FDescripteur = ::open(FChemin.constData(), O_RDONLY | O_DIRECTORY);
        int attributs = 0;
        if (FDescripteur < 0 || ::ioctl(FDescripteur, FS_IOC_GETFLAGS, &attributs) != 0) {
            FRaison = std::string("the folder's attributes cannot be read: ") + std::strerror(errno);
            return;
        }
        attributs |= FS_IMMUTABLE_FL;
        if (::ioctl(FDescripteur, FS_IOC_SETFLAGS, &attributs) != 0) {
            FRaison = std::string("the folder cannot be made immutable: ") + std::strerror(errno);
            return;
        }
        FFige = true;
        if (access(FChemin.constData(), W_OK) == 0)
            FRaison = "the folder stays writable, immutable";
    }
    ~TDossierFige()
    {
        int attributs = 0;
        if (FFige && ::ioctl(FDescripteur, FS_IOC_GETFLAGS, &attributs) == 0) {
            attributs &= ~FS_IMMUTABLE_FL;
            ::ioctl(FDescripteur, FS_IOC_SETFLAGS, &attributs);
        }
        if (FDescripteur >= 0)
            ::close(FDescripteur);
        ::chmod(FChemin.constData(), 0755);
    }
    TDossierFige(const TDossierFige &) = delete;
    TDossierFige &operator=(const TDossierFige &) = delete;

    const std::string &Raison() const { return FRaison; }

private:
    QByteArray FChemin;
    int FDescripteur = -1;
    bool FFige = false;
    std::string FRaison;
};

class SaisonPartagee : public ::testing::Test {
protected:
    std::unique_ptr<TMain> Creer(const QStringList &arguments = {})
    {
        auto main = std::make_unique<TMain>(arguments);
        main->SetDialoguesFichier({[](QWidget *, const QString &) { return QString(); },
                                   [this](QWidget *, const QString &) {
                                       const QString choix =
                                           ChoixSauvegarde.empty() ? QString() : ChoixSauvegarde.front();
                                       if (!ChoixSauvegarde.empty())
                                           ChoixSauvegarde.pop_front();
                                       return choix;
                                   }});
        return main;
    }

    QString Saison(const QString &nom, const QString &intitule)
    {
        TExercice exercice;
        exercice.SetIntitule(intitule);
        const QString chemin = QDir(Dossier.path()).filePath(nom);
        EXPECT_TRUE(exercice.Enregistrer(chemin));
        return chemin;
    }

    static void Declencher(TMain &m, const QString &nom) { m.findChild<QAction *>(nom)->trigger(); }

    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    QTemporaryDir Dossier;
    std::deque<QString> ChoixSauvegarde;
};

} // namespace

// The other Korvanel of these tests.
TEST(AutreKorvanel, DISABLED_SurLaSaisonPartagee)
{
    const QString saison = qEnvironmentVariable(VariableSaison);
    if (saison.isEmpty())
        GTEST_SKIP() << "run by the other tests of SaisonPartagee";
    const auto dire = [](const char *mot, QString valeur) {
        valeur.replace(u"\n"_s, u"\\n"_s).replace(u"\r"_s, u"\\r"_s);
        std::cout << Marque.toStdString() << mot << ' ' << valeur.toStdString() << std::endl;
    };
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    for (int i = 0; i < 10; ++i)
        messages.Repondre(Mb::IdNo);
    const auto direMessages = [&] {
        for (const QString &texte : messages.Textes())
            dire("message", texte);
        messages.Effacer();
    };
    TMain main({saison});
    direMessages();
    dire("ouvert", main.NomFichier());
    std::string ligne;
    while (std::getline(std::cin, ligne) && ligne != "fin") {
        const QString commande = QString::fromStdString(ligne);
        if (commande.startsWith(u"titre ")) {
            main.findChild<QLineEdit *>(u"EditIntitule"_s)->setText(commande.mid(6));
            main.findChild<QAction *>(u"MenuSauverExercice1"_s)->trigger();
            direMessages();
            dire("sauve", main.Exercice()->IsModified() ? u"non"_s : u"oui"_s);
        }
    }
}

// The second Korvanel is told who has the season open; No opens nothing, Yes opens it. Then each
// save that would replace the other's asks, and No keeps the other's file byte for byte and the
// changes made here still to save.
TEST_F(SaisonPartagee, LeSecondKorvanelDemandeAvantDOuvrirEtDeRemplacer)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    TAutreKorvanel a(saison);
    const TCompteRendu ouverture = a.Attendre(u"ouvert"_s);
    EXPECT_TRUE(ouverture.Messages.isEmpty());
    EXPECT_EQ(ouverture.Valeur, saison);

    auto b = Creer();
    Messages.Repondre(Mb::IdNo);
    b->OuvrirExercice(saison);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, Tenue(saison, OuvrirQuandMeme));
    EXPECT_EQ(Messages.Messages()[0].Titre, u"Confirmation"_s);
    EXPECT_EQ(Messages.Messages()[0].Options, 36);
    EXPECT_TRUE(b->NomFichier().isEmpty());
    EXPECT_TRUE(b->Exercice()->Intitule().isEmpty());

    Messages.Effacer();
    Messages.Repondre(Mb::IdYes);
    b->OuvrirExercice(saison);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{Tenue(saison, OuvrirQuandMeme)});
    EXPECT_EQ(b->NomFichier(), saison);
    EXPECT_EQ(b->Exercice()->Intitule(), u"Club"_s);

    // A saves first; B's save then asks, and No leaves A's file as A wrote it.
    a.Envoyer(u"titre Club modifA"_s);
    const TCompteRendu sauveA = a.Attendre(u"sauve"_s);
    EXPECT_TRUE(sauveA.Messages.isEmpty());
    EXPECT_EQ(sauveA.Valeur, u"oui"_s);
    const QByteArray deA = Octets(saison);
    b->findChild<TMemo *>(u"EditCommentaires"_s)->SetTexte(u"Ligne de B"_s);
    Messages.Effacer();
    Messages.Repondre(Mb::IdNo);
    Declencher(*b, u"MenuSauverExercice1"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{Changee(saison)});
    EXPECT_EQ(Octets(saison), deA);
    EXPECT_TRUE(b->Exercice()->IsModified());
    EXPECT_EQ(b->Exercice()->Commentaires(), u"Ligne de B"_s);

    // Closing B asks to save; the save asks to replace, and No keeps B open with its changes.
    b->show();
    Messages.Effacer();
    Messages.Repondre(Mb::IdYes);
    Messages.Repondre(Mb::IdNo);
    EXPECT_FALSE(b->close());
    EXPECT_EQ(Messages.Textes(),
              (std::vector<QString>{u"Voulez-vous sauver l'exercice en cours ?"_s, Changee(saison)}));
    EXPECT_EQ(Octets(saison), deA);
    EXPECT_TRUE(b->Exercice()->IsModified());

    // Yes replaces it; A's next save asks in turn, and A's No keeps B's file.
    Messages.Effacer();
    Messages.Repondre(Mb::IdYes);
    Declencher(*b, u"MenuSauverExercice1"_s);
    EXPECT_FALSE(b->Exercice()->IsModified());
    const QByteArray deB = Octets(saison);
    TExercice relu;
    ASSERT_TRUE(relu.Charger(saison));
    EXPECT_EQ(relu.Intitule(), u"Club"_s);
    EXPECT_EQ(relu.Commentaires(), u"Ligne de B"_s);
    a.Envoyer(u"titre Club modifA encore"_s);
    const TCompteRendu encoreA = a.Attendre(u"sauve"_s);
    EXPECT_EQ(encoreA.Messages, QStringList{Changee(saison)});
    EXPECT_EQ(encoreA.Valeur, u"non"_s);
    EXPECT_EQ(Octets(saison), deB);
    a.Finir();
}

// The lock of a Korvanel that was killed goes with it: the season opens without a question, and is
// then this window's.
TEST_F(SaisonPartagee, LeVerrouDUnKorvanelTueEstRepris)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    {
        TAutreKorvanel tue(saison);
        tue.Attendre(u"ouvert"_s);
        tue.Tuer();
    }
    auto m = Creer({saison});
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(m->NomFichier(), saison);
    EXPECT_EQ(m->Exercice()->Intitule(), u"Club"_s);
    EXPECT_EQ(Ouvrir(saison), QStringList{Tenue(saison, OuvrirQuandMeme)});
}

// Opened anyway while another Korvanel had it, the season is this window's to lock as soon as the
// other one ends, so that a third Korvanel asks again: within a few seconds, when the window is
// activated, at the next command or save here.
class SaisonOuverteQuandMeme : public SaisonPartagee,
                               public ::testing::WithParamInterface<std::pair<const char *, void (*)(TMain &)>> {};

TEST_P(SaisonOuverteQuandMeme, PrendLeVerrouLibere)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    TAutreKorvanel premier(saison);
    premier.Attendre(u"ouvert"_s);
    auto second = Creer();
    Messages.Repondre(Mb::IdYes);
    second->OuvrirExercice(saison);
    ASSERT_EQ(second->NomFichier(), saison);
    second->findChild<TMemo *>(u"EditCommentaires"_s)->SetTexte(u"Ligne du second"_s);
    premier.Finir();

    GetParam().second(*second);
    EXPECT_EQ(Ouvrir(saison), QStringList{Tenue(saison, OuvrirQuandMeme)});
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SaisonOuverteQuandMeme,
    ::testing::Values(
        std::pair<const char *, void (*)(TMain &)>{"QuelquesSecondesPlusTard", [](TMain &) { QTest::qWait(4000); }},
        std::pair<const char *, void (*)(TMain &)>{"Activee",
                                                   [](TMain &m) {
                                                       m.show();
                                                       // As the desktop does when the user comes back to it.
                                                       QApplication::setActiveWindow(&m);
                                                       ASSERT_TRUE(m.isActiveWindow());
                                                   }},
        std::pair<const char *, void (*)(TMain &)>{
            "MenuOuvrirExercice", [](TMain &m) { m.findChild<QAction *>(u"MenuOuvrirExercice"_s)->trigger(); }},
        std::pair<const char *, void (*)(TMain &)>{
            "MenuSauverExercice1", [](TMain &m) { m.findChild<QAction *>(u"MenuSauverExercice1"_s)->trigger(); }}),
    [](const auto &info) { return std::string(info.param.first); });

// The lock belongs to the season's file, not to the name it was opened by: through a symbolic link,
// a hard link beside it or in another folder, another Korvanel is still told who has it open,
// whichever name each of them used.
TEST_F(SaisonPartagee, UnLienMeneAuVerrouDeLaSaison)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    const QDir dossier(Dossier.path());
    ASSERT_TRUE(dossier.mkdir(u"ailleurs"_s));
    const QString lien = dossier.filePath(u"lien.kvl"_s);
    const QString dur = dossier.filePath(u"dur.kvl"_s);
    const QString durAilleurs = dossier.filePath(u"ailleurs/club.kvl"_s);
    ASSERT_TRUE(QFile::link(saison, lien));
    for (const QString &nom : {dur, durAilleurs})
        ASSERT_EQ(::link(QFile::encodeName(saison).constData(), QFile::encodeName(nom).constData()), 0);
    const struct {
        QString Ici, LAutre;
    } cas[] = {{saison, lien}, {lien, saison}, {saison, dur}, {dur, saison}, {durAilleurs, dur}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Ici.toStdString() + " / " + c.LAutre.toStdString());
        auto m = Creer({c.Ici});
        ASSERT_EQ(m->NomFichier(), c.Ici);
        EXPECT_EQ(Ouvrir(c.LAutre), QStringList{Tenue(c.LAutre, OuvrirQuandMeme)});
    }
}

// Saved under a new name through a linked folder, the season is locked by its file: another Korvanel
// is asked through the folder's real path as through the link.
TEST_F(SaisonPartagee, EnregistreeParUnDossierLieLaSaisonEstVerrouillee)
{
    const QDir dossier(Dossier.path());
    ASSERT_TRUE(dossier.mkdir(u"reel"_s));
    const QString lie = dossier.filePath(u"lie"_s);
    ASSERT_TRUE(QFile::link(dossier.filePath(u"reel"_s), lie));
    const struct {
        QString Sauve, LAutre;
    } cas[] = {
        {dossier.filePath(u"lie/club.kvl"_s), dossier.filePath(u"reel/club.kvl"_s)},
        {dossier.filePath(u"reel/autre.kvl"_s), dossier.filePath(u"lie/autre.kvl"_s)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Sauve.toStdString());
        auto m = Creer();
        m->findChild<QLineEdit *>(u"EditIntitule"_s)->setText(u"Club"_s);
        ChoixSauvegarde.push_back(c.Sauve);
        Declencher(*m, u"MenuSauverExerciceSous"_s);
        ASSERT_EQ(m->NomFichier(), c.Sauve);
        EXPECT_EQ(Ouvrir(c.LAutre), QStringList{Tenue(c.LAutre, OuvrirQuandMeme)});
        EXPECT_EQ(Ouvrir(c.Sauve), QStringList{Tenue(c.Sauve, OuvrirQuandMeme)});
    }
}

// The folder of an open season renamed, the season opened again from its new path is this
// window's own: no question, and it stays locked against another Korvanel.
TEST_F(SaisonPartagee, UnDossierRenommeGardeLeVerrouDeLaFenetre)
{
    QDir dossier(Dossier.path());
    ASSERT_TRUE(dossier.mkdir(u"club"_s));
    const QString saison = Saison(u"club/saison.kvl"_s, u"Club"_s);
    auto m = Creer({saison});
    ASSERT_EQ(m->NomFichier(), saison);
    ASSERT_TRUE(dossier.rename(u"club"_s, u"club-2026"_s));
    const QString deplacee = dossier.filePath(u"club-2026/saison.kvl"_s);
    Messages.Effacer();
    m->OuvrirExercice(deplacee);
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(m->NomFichier(), deplacee);
    EXPECT_EQ(m->Exercice()->Intitule(), u"Club"_s);
    EXPECT_EQ(Ouvrir(deplacee), QStringList{Tenue(deplacee, OuvrirQuandMeme)});
}

// Rewritten in place by another program that puts its time back (dd, then touch -r), the season is
// not saved over without the question.
TEST_F(SaisonPartagee, UneReecritureSurPlaceDontLHeureEstRemiseEstVue)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club parA"_s);
    auto m = Creer({saison});
    ASSERT_EQ(m->Exercice()->Intitule(), u"Club parA"_s);
    const qsizetype position = Octets(saison).indexOf("parA");
    ASSERT_GT(position, 0);
    const QString temoin = QDir(Dossier.path()).filePath(u"temoin"_s);
    ASSERT_EQ(QProcess::execute(u"touch"_s, {u"-r"_s, saison, temoin}), 0);
    ASSERT_EQ(QProcess::execute(u"sh"_s, {u"-c"_s, u"printf X | dd of=\"$1\" bs=1 seek=$2 conv=notrunc 2>/dev/null"_s,
                                          u"sh"_s, saison, QString::number(position + 3)}),
              0);
    ASSERT_EQ(QProcess::execute(u"touch"_s, {u"-r"_s, temoin, saison}), 0);
    const QByteArray deLAutre = Octets(saison);
    ASSERT_TRUE(deLAutre.contains("Club parX"));

    m->findChild<TMemo *>(u"EditCommentaires"_s)->SetTexte(u"Ligne d'ici"_s);
    Messages.Repondre(Mb::IdNo);
    Declencher(*m, u"MenuSauverExercice1"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{Changee(saison)});
    EXPECT_EQ(Octets(saison), deLAutre);
    EXPECT_TRUE(m->Exercice()->IsModified());
}

// A season that cannot be read frees its lock: another Korvanel is told only that it cannot be read.
TEST_F(SaisonPartagee, UneSaisonQuiNeSOuvrePasLacheSonVerrou)
{
    const QString saison = QDir(Dossier.path()).filePath(u"abimee.kvl"_s);
    QFile abimee(saison);
    ASSERT_TRUE(abimee.open(QIODevice::WriteOnly));
    abimee.write("pas une saison Korvanel");
    abimee.close();
    const QString illisible = u"Impossible de lire l'exercice !"_s;

    auto m = Creer();
    m->OuvrirExercice(saison);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>{illisible});
    EXPECT_TRUE(m->NomFichier().isEmpty());
    EXPECT_EQ(Ouvrir(saison), QStringList{illisible});
}

// The lock follows the season of the window: saved under another name, the season's new file is
// held and the old one free; a new document, or the window's end, frees it. A name that another
// Korvanel holds is replaced only if the user wants it, one that none holds without a question.
TEST_F(SaisonPartagee, LeVerrouSuitLaSaisonDeLaFenetre)
{
    const QString saison = Saison(u"club.kvl"_s, u"Club"_s);
    const QString tenue = Saison(u"tenue.kvl"_s, u"Tenue"_s);
    const QString copie = QDir(Dossier.path()).filePath(u"copie.kvl"_s);
    auto m = Creer({saison});
    EXPECT_EQ(Ouvrir(saison), QStringList{Tenue(saison, OuvrirQuandMeme)});

    {
        TAutreKorvanel autre(tenue);
        autre.Attendre(u"ouvert"_s);
        const QByteArray avant = Octets(tenue);
        ChoixSauvegarde.push_back(tenue);
        Messages.Repondre(Mb::IdNo);
        Declencher(*m, u"MenuSauverExerciceSous"_s);
        EXPECT_EQ(Messages.Textes(), std::vector<QString>{Tenue(tenue, u"Voulez-vous le remplacer quand même ?"_s)});
        EXPECT_EQ(m->NomFichier(), saison);
        EXPECT_EQ(Octets(tenue), avant);
        autre.Finir();
    }
    EXPECT_EQ(Ouvrir(saison), QStringList{Tenue(saison, OuvrirQuandMeme)});

    // Onto another season that no Korvanel has open, the save replaces it without a question: it is
    // no file that this window read.
    Messages.Effacer();
    ChoixSauvegarde.push_back(tenue);
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(m->NomFichier(), tenue);
    TExercice relu;
    ASSERT_TRUE(relu.Charger(tenue));
    EXPECT_EQ(relu.Intitule(), u"Club"_s);

    ChoixSauvegarde.push_back(copie);
    Declencher(*m, u"MenuSauverExerciceSous"_s);
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(m->NomFichier(), copie);
    EXPECT_TRUE(Ouvrir(saison).isEmpty());
    EXPECT_EQ(Ouvrir(copie), QStringList{Tenue(copie, OuvrirQuandMeme)});

    Declencher(*m, u"MenuNouvelExercice"_s);
    EXPECT_TRUE(Ouvrir(copie).isEmpty());

    m->OuvrirExercice(saison);
    EXPECT_EQ(Ouvrir(saison), QStringList{Tenue(saison, OuvrirQuandMeme)});
    m.reset();
    EXPECT_TRUE(Ouvrir(saison).isEmpty());
    // The lock is the file's own: nothing is left beside the seasons.
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{u"club.kvl"_s, u"copie.kvl"_s, u"tenue.kvl"_s}));
}

// A season is locked whatever its folder and its name: in a folder that nobody can write into,
// under a name as long as a file's can be, saved there through Save As and opened.
TEST_F(SaisonPartagee, LaSaisonEstVerrouilleeQuelsQueSoientSonDossierEtSonNom)
{
    const struct {
        const char *Cas;
        QString Nom;
        bool LectureSeule;
    } cas[] = {
        {"read-only folder", u"seule/club.kvl"_s, true},
        {"249 bytes", QString(249 - 4, u's') + u".kvl"_s, false},
        {"255 bytes", QString(255 - 6, u's') + u"é.kvl"_s, false},
    };
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(u"seule"_s));
    std::string nonVerifie;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_LE(QFile::encodeName(c.Nom).size(), 255);
        const QString saison = QDir(Dossier.path()).filePath(c.Nom);
        // A message shows its first 255 characters.
        const QString tenue = Tenue(saison, OuvrirQuandMeme).left(255);
        if (c.LectureSeule) {
            Saison(c.Nom, u"Club"_s);
        } else {
            auto m = Creer();
            m->findChild<QLineEdit *>(u"EditIntitule"_s)->setText(u"Club"_s);
            ChoixSauvegarde.push_back(saison);
            Declencher(*m, u"MenuSauverExerciceSous"_s);
            EXPECT_TRUE(Messages.Messages().empty());
            EXPECT_FALSE(m->Exercice()->IsModified());
            EXPECT_EQ(Ouvrir(saison), QStringList{tenue});
        }
        std::optional<TDossierFige> fige;
        if (c.LectureSeule) {
            fige.emplace(QFileInfo(saison).path());
            if (!fige->Raison().empty()) {
                nonVerifie = std::string(c.Cas) + ": " + fige->Raison();
                continue;
            }
        }
        Messages.Effacer();
        auto m = Creer({saison});
        EXPECT_TRUE(Messages.Messages().empty());
        EXPECT_EQ(m->NomFichier(), saison);
        EXPECT_EQ(m->Exercice()->Intitule(), u"Club"_s);
        if (c.LectureSeule)
            EXPECT_EQ(Ouvrir(saison), QStringList{tenue});
    }
    if (!nonVerifie.empty())
        GTEST_SKIP() << nonVerifie;
}
