// The mail merge through the LibreOffice Writer that the scripts install: a letter written as
// .docx, filled for two members and printed to PDF files, read back as text.

#include "platform/qt/LibreOffice.h"
#include "LancementPublipostage.h"

#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/TravauxImpression.h"
#include "support/Enregistreur.h"
#include "support/FilesScriptees.h"
#include "support/Ouvertures.h"
#include "support/QuandVisible.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A letter with the club's logo, a keyword split over two formattings (bold, then italic), an
// address block, and a table.
QByteArray LettreFodt()
{
    QImage logo(48, 48, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    logo.save(&tampon, "PNG");
    const QString xml = uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Carlito" svg:font-family="Carlito"/>
 </office:font-face-decls>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:text-properties style:font-name="Carlito" fo:font-size="12pt"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="Gras" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
  <style:style style:name="Italique" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>
 </office:automatic-styles>
 <office:body>
  <office:text>
   <text:p text:style-name="Standard"><draw:frame draw:name="Logo" text:anchor-type="as-char" svg:width="1.5cm" svg:height="1.5cm"><draw:image><office:binary-data>%1</office:binary-data></draw:image></draw:frame> Club de surf de la Côte</text:p>
   <text:p text:style-name="Standard">NomAdhérent <text:span text:style-name="Gras">Prénom</text:span><text:span text:style-name="Italique">Adhérent</text:span></text:p>
   <text:p text:style-name="Standard">AdresseAdhérent</text:p>
   <text:p text:style-name="Standard">CodePostalAdhérent VilleAdhérent</text:p>
   <table:table table:name="Cotisations">
    <table:table-column table:number-columns-repeated="2"/>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Licence</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>MontantLicenceAdhérent euros</text:p></table:table-cell>
    </table:table-row>
   </table:table>
   <text:p text:style-name="Standard">Cher PrénomAdhérent, votre licence NumeroLicenceAdhérent est prête. NomCorrespondant</text:p>
  </office:text>
 </office:body>
</office:document>
)"_s.arg(QString::fromLatin1(png.toBase64()));
    return xml.toUtf8();
}

QString Soffice()
{
    return QStandardPaths::findExecutable(u"soffice"_s);
}

// Runs a program to its end; answers its output.
QString Executer(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    processus.start(programme, arguments);
    EXPECT_TRUE(processus.waitForFinished(120000)) << programme.toStdString();
    const QString sortie = QString::fromUtf8(processus.readAllStandardOutput());
    EXPECT_EQ(processus.exitCode(), 0) << programme.toStdString() << "\n"
                                       << sortie.toStdString() << processus.readAllStandardError().toStdString();
    return sortie;
}

QByteArray Octets(const QString &fichier)
{
    QFile f(fichier);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A process still running: one that has ended but is not reaped yet (its parent killed with it,
// the system reaps it soon) is not.
bool EnVie(const QString &pid)
{
    const QString stat = u"/proc/"_s + pid.trimmed() + u"/stat"_s;
    const QByteArray etat = QFileInfo::exists(stat) ? Octets(stat) : QByteArray();
    return !etat.isEmpty() && !etat.mid(etat.lastIndexOf(')') + 2).startsWith('Z');
}

// A process killed ends once the system next runs it, which on a loaded machine is a moment
// after the kill: it is given that moment, not more.
bool Termine(const QString &pid)
{
    QDeadlineTimer delai(2000);
    while (EnVie(pid)) {
        if (delai.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The merge run from the dialog on every member, in folders of the test's own.
class PasseDepuisLaFiche : public ::testing::Test, protected TBancPublipostage {
protected:
    PasseDepuisLaFiche() : Temporaire(QDir(Dossier.path()).filePath(u"tmp"_s)) { QDir().mkpath(Temporaire); }
    void Lancer(const TOptionsLibreOffice &options, const QString &lettre)
    {
        FDemarrage.emplace(InstallerDemarrageTraitementTexte, DemarrageLibreOffice(options));
        LancerPublipostage(Fiche, lettre);
    }

    QTemporaryDir Dossier;
    QString Temporaire;
    QString Lettre;
    std::optional<TRemplacement<TDemarrageTraitementTexte>> FDemarrage;
};

class LibreOffice : public PasseDepuisLaFiche {
protected:
    void SetUp() override
    {
        // Without the word processor the scripts install, the merge cannot work: that fails.
        ASSERT_FALSE(Soffice().isEmpty()) << "LibreOffice Writer (soffice) is not installed";
        Impression = QDir(Dossier.path()).filePath(u"pdf"_s);
        // The letter as the secretary has it: written as .docx, in a folder whose name looks
        // like an option.
        const QString source = QDir(Dossier.path()).filePath(u"-lettres"_s);
        QDir().mkpath(source);
        const QString fodt = QDir(source).filePath(u"lettre.fodt"_s);
        QFile f(fodt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LettreFodt());
        f.close();
        const QString profil =
            u"-env:UserInstallation="_s +
            QUrl::fromLocalFile(QDir(Dossier.path()).filePath(u"profil-test"_s)).toString(QUrl::FullyEncoded);
        // The profile's first start on its own, then the conversion: each fails with what
        // LibreOffice said.
        Executer(Soffice(), {profil, u"--headless"_s, u"--terminate_after_init"_s});
        Executer(Soffice(), {profil, u"--headless"_s, u"--convert-to"_s, u"docx"_s, u"--outdir"_s, source, fodt});
        Lettre = QDir(source).filePath(u"lettre.docx"_s);
        ASSERT_TRUE(QFileInfo(Lettre).isFile());

        Ajouter(u"DUPONT"_s, u"Jean"_s, u"1 rue du Port\r\nBP 12"_s, 64200, u"Biarritz"_s, u"A-1234"_s, 150);
        Ajouter(u"ETCHEVERRY"_s, u"Maïté"_s, u"Villa Itsasoa"_s, 64500, u"Saint-Jean-de-Luz"_s, u"B-77"_s, 95.5);
    }

    void Ajouter(const QString &nom, const QString &prenom, const QString &adresse, int codePostal,
                 const QString &ville, const QString &licence, double montant)
    {
        auto a = std::make_unique<TAdherent>(&Exercice.Adherents());
        a->SetNom(nom);
        a->SetPrenom(prenom);
        a->SetAdresse(adresse);
        a->SetCodePostal(codePostal);
        a->SetVille(ville);
        a->SetNumeroLicence(licence);
        a->SetMontantLicence(montant);
        Exercice.Adherents().AjouterAdherent(std::move(a));
    }

    QString Impression;
};

TEST_F(LibreOffice, UneLettreDocxRempliePourDeuxAdherentsEtImprimee)
{
    const QByteArray avant = Octets(Lettre);
    TOptionsLibreOffice options;
    options.DossierImpression = Impression;
    options.DossierTemporaire = Temporaire;
    Lancer(options, Lettre);

    EXPECT_TRUE(Messages.Messages().empty())
        << (Messages.Messages().empty() ? std::string() : Messages.Messages()[0].Texte.toStdString());
    EXPECT_EQ(Contenu(Impression), (QStringList{u"DUPONT Jean.pdf"_s, u"ETCHEVERRY Maïté.pdf"_s}));
    struct TCopie {
        QString Fichier;
        QStringList Lignes;
    };
    const TCopie copies[] = {
        {u"DUPONT Jean.pdf"_s,
         {u"Club de surf de la Côte"_s, u"DUPONT Jean"_s, u"1 rue du Port"_s, u"BP 12"_s, u"64200 Biarritz"_s,
          u"Licence 150.00 euros"_s, u"Cher Jean, votre licence A-1234 est prête. NomCorrespondant"_s}},
        {u"ETCHEVERRY Maïté.pdf"_s,
         {u"ETCHEVERRY Maïté"_s, u"Villa Itsasoa"_s, u"64500 Saint-Jean-de-Luz"_s, u"Licence 95.50 euros"_s,
          u"Cher Maïté, votre licence B-77 est prête. NomCorrespondant"_s}},
    };
    for (const TCopie &copie : copies) {
        SCOPED_TRACE(copie.Fichier.toStdString());
        const QString texte =
            Executer(u"pdftotext"_s, {u"-layout"_s, QDir(Impression).filePath(copie.Fichier), u"-"_s});
        QStringList lignes;
        for (const QString &ligne : texte.split(u'\n'))
            lignes.append(ligne.simplified());
        // Line by line: the two lines of an address stay two lines.
        for (const QString &attendue : copie.Lignes)
            EXPECT_TRUE(lignes.contains(attendue)) << attendue.toStdString() << "\n" << texte.toStdString();
        EXPECT_FALSE(texte.contains(u"Adhérent"_s)) << texte.toStdString();
        const QString fichier = QDir(Impression).filePath(copie.Fichier);
        // The first name takes the bold of the keyword's first letter, the only bold of the letter.
        EXPECT_TRUE(Executer(u"pdffonts"_s, {fichier}).contains(u"Bold"_s));
        // The logo is still there.
        EXPECT_EQ(Executer(u"pdfimages"_s, {u"-list"_s, fichier}).trimmed().split(u'\n').size(), 3);
    }
    EXPECT_EQ(Octets(Lettre), avant);
    // The run's profile, converted letter and copies are gone.
    EXPECT_EQ(Contenu(Temporaire), QStringList());
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 1);
}

TEST_F(LibreOffice, SansImprimanteParDefautLaPasseEchoueAvecLErreur)
{
    // A machine without any printer: the print system answers nothing.
    const QByteArray serveur = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QDir(Dossier.path()).filePath(u"aucun-serveur"_s).toLocal8Bit());
    TOptionsLibreOffice options; // printing on the default printer
    options.DossierTemporaire = Temporaire;
    Lancer(options, Lettre);
    if (serveur.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", serveur);

    EXPECT_EQ(Messages.Textes(),
              std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\n"
                                   u"BoutonLancerPublipostageClick : aucune imprimante par défaut n'est définie.\n"
                                   u"Contacter l'auteur."_s});
    EXPECT_EQ(Contenu(Temporaire), QStringList());
}

// Programs that behave as LibreOffice can go wrong: each failure is the word processor's error,
// never a success, and the run's folder goes all the same.
TEST(LibreOfficeEnPanne, ChaqueEchecEstUneErreur)
{
    const QString minimal = u"<?xml version=\"1.0\"?>"
                            u"<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>"_s;
    struct TCas {
        const char *Nom;
        QString Script; // empty: no program at all
        bool Imprimer;
        QString Erreur;
    };
    const TCas cas[] = {
        {"introuvable", {}, false, u"impossible de démarrer LibreOffice Writer : le programme est introuvable."_s},
        {"qui ne répond plus", u"echo $$ > \"$0.pid\"; exec sleep 30"_s, false, u"LibreOffice Writer ne répond pas."_s},
        {"qui échoue", u"exit 3"_s, false, u"LibreOffice Writer s'est arrêté sur une erreur (code 3)."_s},
        {"qui ne convertit rien", u"exit 0"_s, false, u"LibreOffice Writer n'a pas pu lire le document"_s},
        {"qui n'imprime rien et répond que tout va bien",
         u"while [ $# -gt 0 ]; do case \"$1\" in --outdir) shift; sortie=\"$1\";; --convert-to) convertir=1;; esac; "
         u"shift; done\n[ -n \"$convertir\" ] && printf '%s' '"_s +
             minimal + u"' > \"$sortie/lettre.fodt\"\nexit 0"_s,
         true, u"LibreOffice Writer n'a rien imprimé."_s},
    };
    QTemporaryDir dossier;
    const QString lettre = QDir(dossier.path()).filePath(u"lettre.odt"_s);
    {
        QFile f(lettre);
        f.open(QIODevice::WriteOnly);
        f.write("PK\x03\x04");
    }
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString temporaire = QDir(dossier.path()).filePath(u"tmp"_s);
        QDir().mkpath(temporaire);
        TOptionsLibreOffice options;
        options.Programme = QDir(dossier.path()).filePath(u"soffice"_s);
        options.DossierTemporaire = temporaire;
        options.DossierImpression = QDir(dossier.path()).filePath(u"pdf"_s);
        options.DelaiMs = 2000;
        QFile::remove(options.Programme);
        if (!c.Script.isEmpty()) {
            QFile programme(options.Programme);
            programme.open(QIODevice::WriteOnly);
            programme.write((u"#!/bin/sh\n"_s + c.Script + u'\n').toUtf8());
            programme.close();
            programme.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The program's events go on while it waits.
        int ticks = 0;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&ticks] { ++ticks; });
        minuterie.start(50);
        QElapsedTimer chrono;
        chrono.start();
        QString erreur;
        try {
            auto application = DemarrageLibreOffice(options)(false);
            TDocumentTexte &document = application->Open(lettre);
            if (c.Imprimer) {
                // The print runs in the background; its failure is that of the next call.
                document.PrintOut(u"DUPONT Jean"_s);
                application->FinDesCopies();
                while (application->BackgroundPrintingStatus() != 0 && chrono.elapsed() < 10000)
                    TFichePublipostage::Attendre(20);
            }
        } catch (const EErreurTraitementTexte &e) {
            erreur = e.Message();
        }
        EXPECT_TRUE(erreur.startsWith(c.Erreur)) << erreur.toStdString();
        EXPECT_LT(chrono.elapsed(), 10000);
        if (c.Script.contains(u"sleep")) {
            EXPECT_GE(ticks, 5);
            // Ended, not left running behind the program.
            const QString pid = QString::fromLatin1(Octets(options.Programme + u".pid"_s)).trimmed();
            ASSERT_FALSE(pid.isEmpty());
            EXPECT_TRUE(Termine(pid));
        }
        EXPECT_EQ(Contenu(temporaire), QStringList());
    }
}

// The merge run on a program that behaves as LibreOffice does on the command line: it converts a
// letter into a flat file with one keyword, and makes a PDF file of every copy it is given, which
// holds the copy's text; its journal and the flag files that steer it are those of
// support/LibreOfficeSimule.sh.
class PublipostageSimule : public PasseDepuisLaFiche {
protected:
    void SetUp() override
    {
        Options.Programme = QDir(Dossier.path()).filePath(u"soffice"_s);
        Options.DossierTemporaire = Temporaire;
        Options.DossierImpression = QDir(Dossier.path()).filePath(u"pdf"_s);
        // A copy of its own, which it may remove.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANEL_LIBREOFFICE_SIMULE), Options.Programme));
        ASSERT_TRUE(QFile::setPermissions(Options.Programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Lettre = QDir(Dossier.path()).filePath(u"lettre.odt"_s);
        Ecrire(Lettre, "PK\x03\x04 une lettre");
    }

    static void Ecrire(const QString &fichier, const QByteArray &octets)
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    void Membres(int n) { ::Membres(Exercice, n); }

    void Lancer(const QString &lettre) { PasseDepuisLaFiche::Lancer(Options, lettre); }

    QStringList Journal() const
    {
        return QString::fromUtf8(Octets(Options.Programme + u".journal"_s)).split(u'\n', Qt::SkipEmptyParts);
    }

    TOptionsLibreOffice Options;
};

// One start of LibreOffice makes a whole group of letters, one PDF each, in the list's order,
// and the run's last letters after the last group; the copies of a group are gone once it is
// made: when a group starts, those of one group before it at most, still being made, are left.
TEST_F(PublipostageSimule, UnDemarrageParGroupeDeLettres)
{
    struct TCas {
        int Lettres;
        std::vector<int> Groupes;
    };
    const TCas cas[] = {{120, {50, 50, 20}}, {100, {50, 50}}, {1, {1}}};
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Lettres);
        Exercice.Adherents().LibererAdherents();
        Membres(c.Lettres);
        QFile::remove(Options.Programme + u".journal"_s);
        QDir(Options.DossierImpression).removeRecursively();
        Lancer(Lettre);

        EXPECT_TRUE(Messages.Textes().empty());
        const QStringList journal = Journal();
        // Each start's letters, and the copies on disk as it started. Two groups are made at once,
        // so their blocks come in the order they ended: they are taken in the list's order.
        struct TGroupe {
            QStringList Imprimes;
            QStringList Existants;
        };
        std::vector<TGroupe> starts;
        for (const QString &ligne : journal) {
            if (ligne == u"demarrage")
                starts.emplace_back();
            else if (ligne.startsWith(u"imprime "))
                starts.back().Imprimes.append(ligne.mid(8));
            else if (ligne.startsWith(u"existe "))
                starts.back().Existants.append(ligne.mid(7));
        }
        std::sort(starts.begin(), starts.end(),
                  [](const TGroupe &a, const TGroupe &b) { return a.Imprimes.value(0) < b.Imprimes.value(0); });
        QStringList imprimes;
        std::vector<QStringList> groupes;
        std::vector<QStringList> existants;
        for (const TGroupe &g : starts) {
            imprimes += g.Imprimes;
            groupes.push_back(g.Imprimes);
            existants.push_back(g.Existants);
        }
        QStringList tous;
        for (int i = 1; i <= c.Lettres; ++i)
            tous.append(u"M%1"_s.arg(i, 3, 10, QChar(u'0')));
        EXPECT_EQ(journal.count(u"conversion"_s), 1);
        EXPECT_EQ(imprimes, tous);
        ASSERT_EQ(groupes.size(), c.Groupes.size()) << journal.join(u' ').toStdString();
        int debut = 0;
        for (std::size_t g = 0; g < groupes.size(); ++g) {
            EXPECT_EQ(groupes[g], tous.mid(debut, c.Groupes[g]));
            const int avant = g == 0 ? 0 : debut - c.Groupes[g - 1];
            for (const QString &copie : existants[g])
                EXPECT_FALSE(tous.mid(0, avant).contains(copie)) << copie.toStdString() << " is still on disk";
            debut += c.Groupes[g];
        }
        EXPECT_EQ(Contenu(Options.DossierImpression).size(), c.Lettres);
        EXPECT_EQ(Contenu(Temporaire), QStringList());
    }
    EXPECT_EQ(Exercice.Agenda().NbLignes(), int(std::size(cas)));
}

// LibreOffice failing to start for the third group, right as one of the two groups before it
// ends, stops the merge with its error and the other LibreOffice; what was printed stays
// printed, the list's first letters, and no copy is left.
TEST_F(PublipostageSimule, UnDemarrageQuiEchoueALaFinDUnGroupeArreteLaPasse)
{
    Membres(150);
    Ecrire(Options.Programme + u".unefois"_s, {});
    Ecrire(Options.Programme + u".ensemble"_s, {});
    Lancer(Lettre);

    EXPECT_EQ(Messages.Textes(), std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\n"
                                                      u"BoutonLancerPublipostageClick : impossible de démarrer "
                                                      u"LibreOffice Writer.\nContacter l'auteur."_s});
    EXPECT_EQ(Journal().count(u"demarrage"_s), 2);
    QStringList imprimes = Contenu(Options.DossierImpression);
    imprimes.sort();
    QStringList premieres;
    for (int i = 1; i <= imprimes.size(); ++i)
        premieres.append(u"M%1.pdf"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_TRUE(imprimes.size() == 50 || imprimes.size() == 100) << imprimes.size();
    EXPECT_EQ(imprimes, premieres);
    EXPECT_EQ(Contenu(Temporaire), QStringList());
}

// A cancel while LibreOffice converts the letter or prints the copies stops it at once: nothing
// further prints, no copy is left, no history entry is written. While it prints, the progress
// window counts the letters prepared, not yet printed.
TEST_F(PublipostageSimule, UnAnnulerArreteLibreOfficeAussitot)
{
    Membres(3);
    Options.DelaiMs = 20000;
    struct TCas {
        const char *Nom;
        QString Attente; // the file that makes the program hang there
        QString Etat; // what the progress window says then
    };
    const TCas cas[] = {
        {"analyse", u".conversion-lente"_s, u"Analyse du document... (peut prendre quelques minutes !)"_s},
        {"impression", u".lent"_s, u"Impression des lettres...\nLettres préparées : 3 sur 3, imprimées : 0"_s},
    };
    const QString pid = Options.Programme + u".pid"_s;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        QFile::remove(pid);
        Ecrire(Options.Programme + c.Attente, {});
        QElapsedTimer depuisAnnuler;
        QString etat;
        int barre = -1;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (QFileInfo(pid).size() > 0 && !depuisAnnuler.isValid()) {
                etat = Progression.findChild<QLabel *>(u"LabelStatus"_s)->text();
                barre = Progression.findChild<QProgressBar *>()->value();
                depuisAnnuler.start();
                Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click();
            }
        });
        guet.start(20);
        Lancer(Lettre);
        QFile::remove(Options.Programme + c.Attente);

        ASSERT_TRUE(depuisAnnuler.isValid()) << "LibreOffice never hung";
        EXPECT_LT(depuisAnnuler.elapsed(), 2000);
        EXPECT_EQ(etat, c.Etat);
        EXPECT_EQ(barre, 0);
        EXPECT_TRUE(Termine(QString::fromLatin1(Octets(pid))));
        EXPECT_TRUE(Messages.Textes().empty());
        EXPECT_EQ(Contenu(Options.DossierImpression), QStringList());
        EXPECT_EQ(Contenu(Temporaire), QStringList());
        EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);
    }
}

// An empty file, or one that is not a word processor's document although its name says so, is
// refused before LibreOffice is even started; documents of every kind that Writer reads pass.
TEST_F(PublipostageSimule, UnFichierQuiNEstPasUnDocumentEstRefuse)
{
    Membres(1);
    QByteArray hasard(3000, '\0');
    for (qsizetype i = 0; i < hasard.size(); ++i)
        hasard[i] = char((i * 7919 + 13) % 251 + 3);
    hasard[0] = 'x';
    struct TCas {
        const char *Fichier;
        QByteArray Octets;
        bool Refuse;
    };
    const TCas cas[] = {
        {"vide.docx", {}, true},
        {"hasard.odt", hasard, true},
        {"texte.docx", "Cher NomAdhérent,\nbonjour.\n", true},
        {"texte.rtf", "Cher NomAdhérent", true},
        {"lettre.docx", "PK\x03\x04\x14\x00\x06\x00", false},
        {"lettre.doc", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10), false},
        {"rtf-nomme.doc", "{\\rtf1\\ansi Cher NomAdhérent}", false},
        {"page-web.doc", "\n  <html><body>Cher NomAdhérent</body></html>", false},
        {"lettre.fodt", "\xEF\xBB\xBF<?xml version=\"1.0\"?><office:document/>", false},
        {"utf16.fodt", QByteArray("\xFF\xFE<\x00?\x00x\x00", 8), false},
        {"lettre.txt", "Cher NomAdhérent", false},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Fichier);
        const QString fichier = QDir(Dossier.path()).filePath(QString::fromUtf8(c.Fichier));
        Ecrire(fichier, c.Octets);
        QFile::remove(Options.Programme + u".journal"_s);
        QDir(Options.DossierImpression).removeRecursively();
        Messages.Effacer();
        Lancer(fichier);
        if (c.Refuse) {
            const QString raison = c.Octets.isEmpty()
                                       ? u"\" est vide : ce n'est pas un document de traitement de texte."_s
                                       : u"\" n'est pas un document de traitement de texte."_s;
            EXPECT_EQ(Messages.Textes(), std::vector<QString>{u"Erreur de communication avec LibreOffice Writer !\n"
                                                              u"BoutonLancerPublipostageClick : le fichier \""_s +
                                                              fichier + raison + u"\nContacter l'auteur."_s});
            EXPECT_EQ(Journal(), QStringList());
        } else {
            EXPECT_TRUE(Messages.Textes().empty());
            EXPECT_EQ(Journal(),
                      (QStringList{u"conversion"_s, u"demarrage"_s, u"existe M001"_s, u"imprime M001"_s, u"fait"_s}));
        }
    }
}

// A run removes the folders that earlier runs of this user left when their program was ended,
// and only those.
TEST_F(PublipostageSimule, LesDossiersLaissesParUnProgrammeArreteSontRetires)
{
    Membres(1);
    // Made by a program that has ended since.
    QProcess fini;
    fini.start(u"/bin/sh"_s, {u"-c"_s,
                              u"mkdir \"$0/korvanel-publipostage-$$-abc\" \"$0/korvanel-publipostage-$$-def\" && "
                              u"echo copie > \"$0/korvanel-publipostage-$$-abc/DUPONT Jean.fodt\""_s,
                              Temporaire});
    ASSERT_TRUE(fini.waitForFinished(10000));
    const QString pidFini = QString::number(fini.processId());
    // Made by a program still running.
    QProcess vivant;
    vivant.start(u"/bin/sleep"_s, {u"30"_s});
    ASSERT_TRUE(vivant.waitForStarted(10000));
    const QString pidVivant = QString::number(vivant.processId());
    const QStringList gardes = {u"korvanel-publipostage-"_s + pidVivant + u"-abc"_s,
                                u"korvanel-publipostage-sans-numero"_s,
                                u"korvanel-publipostage-"_s + pidFini + u"-lien"_s,
                                u"korvanel-publipostage-"_s + pidFini + u"-autre"_s, u"autre-dossier"_s};
    for (const QString &nom : gardes.mid(0, 2) + QStringList{gardes[4]})
        QDir(Temporaire).mkdir(nom);
    QFile::link(QDir(Temporaire).filePath(gardes[0]), QDir(Temporaire).filePath(gardes[2]));
    // Another user's, even of a process that has ended.
    const QString autre = QDir(Temporaire).filePath(gardes[3]);
    QDir(Temporaire).mkdir(gardes[3]);
    const bool autreUtilisateur = ::chown(autre.toLocal8Bit().constData(), 65534, 65534) == 0;
    Lancer(Lettre);
    vivant.kill();
    vivant.waitForFinished();

    EXPECT_TRUE(Messages.Textes().empty());
    QStringList attendus = gardes;
    if (!autreUtilisateur)
        attendus.removeAll(gardes[3]);
    attendus.sort();
    EXPECT_EQ(Contenu(Temporaire), attendus);
}

// The merge printing through a print system of the test's own: the rules of its jobs, whatever
// a real printer would take to print them.
class PublipostageFiles : public PublipostageSimule {
protected:
    void SetUp() override
    {
        PublipostageSimule::SetUp();
        Options.DossierImpression.clear(); // on the default printer
        Guet.start(20);
    }

    // Acts once, the first time the condition holds while the merge runs.
    void AuMoment(std::function<bool()> condition, std::function<void()> action)
    {
        QObject::connect(&Guet, &QTimer::timeout, [condition, action, fait = false]() mutable {
            if (!fait && condition()) {
                fait = true;
                action();
            }
        });
    }

    QString Etat() const { return Progression.findChild<QLabel *>(u"LabelStatus"_s)->text(); }
    void Annuler() { Progression.findChild<QPushButton *>(u"BoutonAnnuler"_s)->click(); }

    // Jobs of another run, on the same queue, for the same members, not printed yet.
    void TravauxDUneAutrePasse(int n)
    {
        Files.Permis = 0;
        for (int i = 1; i <= n; ++i)
            Files.Travaux.push_back(
                {i, u"Bureau"_s, u"M%1"_s.arg(i, 3, 10, QChar(u'0')), TTravailImpression::EnAttente, {}});
    }

    TFilesScriptees Files;
    QTimer Guet;
};

// Two groups are made at once, each by a LibreOffice of its own; the second ending first waits for
// the first, and the jobs reach the queue in the list's order.
TEST_F(PublipostageFiles, DeuxGroupesSeFontEnMemeTempsEtPartentDansLOrdre)
{
    Membres(120);
    // The first group's LibreOffice waits for the second's end, whichever the system runs first.
    Ecrire(Options.Programme + u".ensemble"_s, "M001");
    Lancer(Lettre);

    EXPECT_TRUE(Messages.Textes().empty());
    const QStringList journal = Journal();
    EXPECT_EQ(journal.count(u"demarrage"_s), 3);
    // The second group made its PDFs before the first made any.
    EXPECT_LT(journal.indexOf(u"fait"_s), journal.indexOf(u"imprime M001"_s)) << journal.join(u' ').toStdString();
    QStringList titres;
    for (const TFilesScriptees::TTravail &travail : Files.Travaux)
        titres.append(travail.Titre);
    QStringList tous;
    for (int i = 1; i <= 120; ++i)
        tous.append(u"M%1"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_EQ(titres, tous);
    EXPECT_EQ(Contenu(Temporaire), QStringList());
}

// Each letter is one job of the queue that was the default printer at the first letter, titled
// with the member's name, whatever becomes the default meanwhile; the jobs of another run on the
// same queue for the same members are neither counted nor touched.
TEST_F(PublipostageFiles, LaPasseImprimeSurLaQueueDeSaPremiereLettre)
{
    Membres(60);
    Files.Travaux.push_back({1, u"Bureau"_s, u"M001"_s, TTravailImpression::Retenu, {}});
    Files.DefautsSuivants = {u"Atelier"_s};
    Lancer(Lettre);

    EXPECT_TRUE(Messages.Textes().empty());
    ASSERT_EQ(Files.Travaux.size(), 61u);
    EXPECT_EQ(Files.Travaux[0].Etat, TTravailImpression::Retenu);
    for (int i = 1; i <= 60; ++i) {
        const TFilesScriptees::TTravail &travail = Files.Travaux[i];
        const QString nom = u"M%1"_s.arg(i, 3, 10, QChar(u'0'));
        EXPECT_EQ(travail.Queue, u"Bureau"_s) << i;
        EXPECT_EQ(travail.Titre, nom);
        EXPECT_EQ(travail.Contenu.trimmed(), (u"%PDF-1.4 "_s + nom).toUtf8());
        EXPECT_EQ(travail.Etat, TTravailImpression::Termine);
    }
    EXPECT_EQ(Files.Annulations, std::vector<int>());
    EXPECT_EQ(Contenu(Temporaire), QStringList());
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 1);
}

// A letter is printed once its job has completed, not once it was handed over: the window counts
// the letters prepared and those printed. Annuler then cancels the run's jobs waiting in the queue
// and those alone; the one being printed finishes.
TEST_F(PublipostageFiles, UnAnnulerAnnuleLesTravauxDeLaPasseEnAttente)
{
    Membres(10);
    TravauxDUneAutrePasse(3);
    // The other run's three, then three of this one.
    Files.Permis = 6;
    QString vu;
    int barre = -1;
    AuMoment([this] { return Etat().endsWith(u"imprimées : 3"_s) || Etat().endsWith(u"imprimées : 4"_s); },
             [&] {
                 vu = Etat();
                 barre = Progression.findChild<QProgressBar *>()->value();
                 Annuler();
             });
    Lancer(Lettre);

    EXPECT_EQ(vu, u"Impression des lettres...\nLettres préparées : 10 sur 10, imprimées : 3"_s);
    EXPECT_EQ(barre, 3);
    EXPECT_TRUE(Messages.Textes().empty());
    ASSERT_EQ(Files.Travaux.size(), 13u);
    // The seventh job was being printed: it finishes; the six behind it are cancelled.
    EXPECT_EQ(Files.Travaux[6].Etat, TTravailImpression::EnCours);
    EXPECT_EQ(Files.Annulations, (std::vector<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Contenu(Temporaire), QStringList());
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);
}

// A stopped printer is said while the letters wait for it; the letters that the print system ends
// without printing them (cancelled there by someone else) are told once the run is over, the
// others print and the run goes to the history. One is named in the text; more are counted there
// and named one per line in the box's details.
TEST_F(PublipostageFiles, LesLettresQueLaFileNImprimePasSontDites)
{
    struct TCas {
        int Lettres;
        std::vector<int> Annulees; // by their jobs' numbers
        QString Texte;
    };
    const TCas cas[] = {
        {3,
         {2},
         u"Le système d'impression n'a pas imprimé la lettre de M002 : elle a été annulée ou abandonnée dans la "
         u"file d'impression."_s},
        {30,
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
         u"Le système d'impression n'a pas imprimé 25 lettres, annulées ou abandonnées dans la file d'impression."_s},
    };
    const QString arretee = u"\nL'imprimante est arrêtée : les lettres attendent qu'elle soit remise en route."_s;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Lettres);
        Exercice.Adherents().LibererAdherents();
        Membres(c.Lettres);
        Files.Travaux.clear();
        Files.Queues[u"Bureau"_s].Arretee = true;
        Messages.Effacer();
        QString vu;
        AuMoment([&] { return Etat().endsWith(arretee) && int(Files.Travaux.size()) == c.Lettres; },
                 [&] {
                     vu = Etat();
                     for (const int id : c.Annulees)
                         Files.Travaux[id - 1].Etat = TTravailImpression::Annule;
                     Files.Queues[u"Bureau"_s].Arretee = false;
                 });
        Lancer(Lettre);

        EXPECT_EQ(vu, u"Impression des lettres...\nLettres préparées : %1 sur %1, imprimées : 0"_s.arg(c.Lettres) +
                          arretee);
        QStringList noms;
        for (const int id : c.Annulees)
            noms.append(u"M%1"_s.arg(id, 3, 10, QChar(u'0')));
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_EQ(Messages.Messages()[0].Texte, c.Texte);
        EXPECT_EQ(Messages.Messages()[0].Details, c.Annulees.size() > 1 ? noms.join(u'\n') : QString());
        EXPECT_EQ(Files.Compter(u"Bureau"_s, TTravailImpression::Termine), c.Lettres - int(c.Annulees.size()));
        EXPECT_EQ(Contenu(Temporaire), QStringList());
    }
    EXPECT_EQ(Exercice.Agenda().NbLignes(), int(std::size(cas)));
}

// A queue that stops taking jobs, or a print system that stops answering, while the run hands a
// group's letters over stops the run with the reason: no further letter is handed over and no
// copy is left. The run, not cancelled, goes to the history as a failed one does. The letters
// handed over that a silent print system could not be made to cancel are told, and dealt with
// once it answers.
TEST_F(PublipostageFiles, UneQueueQuiRefuseEnCoursDePasseArreteLaPasse)
{
    struct TCas {
        const char *Nom;
        std::function<void(TFilesScriptees &)> Panne;
        QString Raison;
        bool NonAnnulees = false;
    };
    const TCas cas[] = {
        {"refuse", [](TFilesScriptees &f) { f.Queues[u"Bureau"_s].AccepteTravaux = false; },
         u"l'imprimante « Bureau » n'accepte pas de travaux."_s},
        {"supprimée", [](TFilesScriptees &f) { f.Queues.erase(u"Bureau"_s); },
         u"l'imprimante « Bureau » n'existe plus."_s},
        {"muet", [](TFilesScriptees &f) { f.Repond = false; }, u"le système d'impression ne répond pas."_s, true},
    };
    Membres(70);
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Files.Travaux.clear();
        Files.Queues = {{u"Bureau"_s, {}}};
        Files.Repond = true;
        Messages.Effacer();
        // Once the first group's jobs are in the queue.
        Files.ApresDepot = [&](int n) {
            if (n == 50)
                c.Panne(Files);
        };
        Lancer(Lettre);

        std::vector<QString> textes{u"Erreur de communication avec LibreOffice Writer !\n"
                                    u"BoutonLancerPublipostageClick : "_s +
                                    c.Raison + u"\nContacter l'auteur."_s};
        if (c.NonAnnulees)
            textes.push_back(u"Le système d'impression ne répond pas : 50 lettres n'ont pas encore pu être annulées, "
                             u"elles peuvent s'imprimer quand il répondra de nouveau."_s);
        EXPECT_EQ(Messages.Textes(), textes);
        EXPECT_EQ(Files.Travaux.size(), 50u);
        EXPECT_EQ(Contenu(Temporaire), QStringList());
        Files.Repond = true;
        QDeadlineTimer limite(10000);
        while (TravauxNonAnnules() > 0 && !limite.hasExpired())
            TFichePublipostage::Attendre(50);
        EXPECT_EQ(TravauxNonAnnules(), 0);
    }
    EXPECT_EQ(Exercice.Agenda().NbLignes(), int(std::size(cas)));
}

// A queue removed once the letters are in it takes its jobs with it, printed or not, as a print
// server does: the run ends at once, its letters not seen printed named as not printed in the
// program's own box, counted in its text and named in its details, the others counted printed.
TEST_F(PublipostageFiles, UneQueueSupprimeeEmporteSesLettresNonImprimees)
{
    Membres(30);
    Files.Permis = 10;
    const TRemplacement<TAfficheurMessages> boites(InstallerAfficheurMessages, AfficherBoiteMessage);
    QString texte;
    QString details;
    QDeadlineTimer limite(20000);
    AuMoment(
        [&] {
            return (int(Files.Travaux.size()) == 30 && Etat().endsWith(u"imprimées : 10"_s)) || limite.hasExpired();
        },
        [&] { Files.Queues.erase(u"Bureau"_s); });
    AuMoment([&] { return FenetreVisible<QMessageBox>() != nullptr; },
             [&] {
                 QMessageBox *boite = FenetreVisible<QMessageBox>();
                 texte = boite->text();
                 details = boite->detailedText();
                 boite->button(QMessageBox::Ok)->click();
             });
    // A run that waited for the forgotten jobs would only end here.
    AuMoment([&] { return limite.hasExpired(); }, [&] { Annuler(); });
    Lancer(Lettre);

    EXPECT_FALSE(limite.hasExpired());
    EXPECT_EQ(texte, u"Le système d'impression n'a pas imprimé 20 lettres, annulées ou abandonnées dans la file "
                     u"d'impression."_s);
    QStringList noms;
    for (int i = 11; i <= 30; ++i)
        noms.append(u"M%1"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_EQ(details, noms.join(u'\n'));
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 1);
}

// A job held in the queue by someone is neither printed nor lost: the run waits for it, and once
// let go it prints with the others, without a word.
TEST_F(PublipostageFiles, UnTravailRetenuAttendEtSImprime)
{
    Membres(3);
    Files.ApresDepot = [&](int n) {
        if (n == 2)
            Files.Travaux[1].Etat = TTravailImpression::Retenu;
    };
    QString vu;
    AuMoment([&] { return Etat().endsWith(u"préparées : 3 sur 3, imprimées : 2"_s); },
             [&] {
                 vu = Etat();
                 Files.Travaux[1].Etat = TTravailImpression::EnAttente;
             });
    Lancer(Lettre);

    EXPECT_EQ(vu, u"Impression des lettres...\nLettres préparées : 3 sur 3, imprimées : 2"_s);
    EXPECT_EQ(Messages.Textes(), std::vector<QString>());
    EXPECT_EQ(Files.Compter(u"Bureau"_s, TTravailImpression::Termine), 3);
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 1);
}

// A print system that stops answering while the letters print is said in the progress window, and
// the run goes on once it answers again. Annuler meanwhile cannot cancel the run's jobs: the user is
// told how many may still print, and they are cancelled as soon as the print system answers, the
// program going on meanwhile.
TEST_F(PublipostageFiles, UnSystemeQuiNeRepondPlus)
{
    const QString muet = u"\nLe système d'impression ne répond pas : les lettres attendent qu'il réponde."_s;
    for (const bool annuler : {false, true}) {
        SCOPED_TRACE(annuler ? "Annuler" : "reprise");
        Exercice.Adherents().LibererAdherents();
        Membres(6);
        Files.Travaux.clear();
        Files.Annulations.clear();
        Files.Permis = 2;
        Files.Repond = true;
        Messages.Effacer();
        QString vu;
        AuMoment([&] { return int(Files.Travaux.size()) == 6 && Etat().endsWith(u"imprimées : 2"_s); },
                 [&] { Files.Repond = false; });
        AuMoment([&] { return Etat().endsWith(muet); },
                 [&] {
                     vu = Etat();
                     if (annuler) {
                         Annuler();
                         return;
                     }
                     Files.Permis = INT_MAX;
                     Files.Repond = true;
                 });
        Lancer(Lettre);

        EXPECT_EQ(vu, u"Impression des lettres...\nLettres préparées : 6 sur 6, imprimées : 2"_s + muet);
        if (!annuler) {
            EXPECT_EQ(Messages.Textes(), std::vector<QString>());
            EXPECT_EQ(Files.Compter(u"Bureau"_s, TTravailImpression::Termine), 6);
            continue;
        }
        // The one being printed as the print system went silent is among them: nothing says it is.
        EXPECT_EQ(Messages.Textes(),
                  std::vector<QString>{u"Le système d'impression ne répond pas : 4 lettres n'ont pas encore pu être "
                                       u"annulées, elles peuvent s'imprimer quand il répondra de nouveau."_s});
        EXPECT_EQ(TravauxNonAnnules(), 4);
        Files.Repond = true;
        QDeadlineTimer limite(10000);
        while (TravauxNonAnnules() > 0 && !limite.hasExpired())
            TFichePublipostage::Attendre(50);
        EXPECT_EQ(TravauxNonAnnules(), 0);
        EXPECT_EQ(Files.Annulations, (std::vector<int>{4, 5, 6}));
        EXPECT_EQ(Files.Travaux[2].Etat, TTravailImpression::EnCours);
        EXPECT_EQ(Contenu(Temporaire), QStringList());
        EXPECT_EQ(Exercice.Agenda().NbLignes(), 1);
    }
}

// Without LibreOffice, the open button hands the document to the desktop's application for it.
TEST(LibreOfficeEnPanne, SansLibreOfficeLeBureauOuvreLeDocument)
{
    const TOuverturesEnregistrees ouvertes;
    TOptionsLibreOffice options;
    options.Programme = u"/nulle-part/soffice"_s;
    auto application = DemarrageLibreOffice(options)(true);
    application->SetVisible(true);
    application->Open(u"/club/-lettre.docx"_s);
    EXPECT_EQ(ouvertes.Urls(),
              std::vector<std::string>{
                  QUrl::fromLocalFile(u"/club/-lettre.docx"_s).toString(QUrl::FullyEncoded).toStdString()});
}

} // namespace
