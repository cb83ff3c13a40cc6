/*
 * Tests how the program registers its file type with the Linux desktop. The Association fixture
 * points a TXelAssociate at a temporary folder, with data under share and settings under config.
 * It records each tool launch as text instead of running it, and supplies a program path and two
 * icon painters. The tests call RegisterType and Associate, then compare the MIME package, desktop
 * entry, mimeapps.list and installed icons with expected text. Etat snapshots every file so a
 * repeated call can be shown to change nothing. The last test registers through TMain with the XDG
 * folders redirected, then checks the result with desktop-file-validate and xdg-mime.
 */
#include "platform/XelAssociate.h"
#include "app/MainFrame.h"
#include "support/Enregistreur.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Expected MIME package when no other package claims the extension. The glob is lower case even
// though the tests pass ".KVL" or "kvl" to Associate, and the icon name is the type with its slash
// turned into a dash.
const QString PaquetNeuf = uR"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-korvanel">
    <comment>Fichiers Korvanel</comment>
    <icon name="application-x-korvanel"/>
    <glob pattern="*.kvl"/>
  </mime-type>
</mime-info>
)"_s;

// Texts compared as standard strings, so that a failure shows them as text.
std::string S(const QString &texte)
{
    return texte.toStdString();
}

std::string S(const QStringList &textes)
{
    // Lists are joined with " | ", so a one-entry list compares as its single entry: {".kvl"}
    // gives ".kvl" and an empty list gives "".
    return textes.join(u" | ").toStdString();
}

QString LireFichier(const QString &chemin)
{
    QFile f(chemin);
    // A missing or unreadable file reads as an empty string, so a check against expected text
    // fails instead of aborting the test.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void EcrireFichier(const QString &chemin, const QString &texte)
{
    // Parent folders are created first, so a test can seed a file such as config/mimeapps.list
    // before any folder of the association exists.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // ASSERT in a void helper only returns from this helper; the failure is still recorded against
    // the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

// Every file under the folder with its content and time of last change.
std::map<std::string, std::string> Etat(const QString &dossier)
{
    std::map<std::string, std::string> etat;
    // Hidden files count too, so a dot-file written or touched by a call also shows as a change.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // Keyed by full path, the value joins the millisecond modification time and the content,
        // so rewriting a file with identical bytes still counts as a difference.
        etat[S(chemin)] = S(it.fileInfo().lastModified().toString(Qt::ISODateWithMs) + u'\n' + LireFichier(chemin));
    }
    return etat;
}

QImage Carre(int taille, Qt::GlobalColor couleur)
{
    // One flat colour per square, so a pixel read back tells which painter drew an installed icon.
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

// The sizes of the pictures installed for an icon of the theme under `donnees`, each checked to
// be the square PNG of its folder in the colour drawn.
QList<int> TaillesInstallees(const QString &donnees, const QString &contexte, const QString &nom)
{
    QList<int> tailles;
    QDirIterator it(QDir(donnees).filePath(u"icons/hicolor"_s), {nom + u".png"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // The path is .../icons/hicolor/<N>x<N>/<contexte>/<nom>.png: the second-last part must be
        // the context, and the third-last must match the image's width. For example, a 48-pixel
        // image must sit in 48x48.
        const QStringList parties = chemin.split(u'/');
        EXPECT_EQ(parties[parties.size() - 2], contexte) << S(chemin);
        const QImage image(chemin, "PNG");
        EXPECT_EQ(parties[parties.size() - 3], u"%1x%1"_s.arg(image.width())) << S(chemin);
        EXPECT_EQ(image.width(), image.height()) << S(chemin);
        tailles.append(image.width());
    }
    // Sorted so the result compares with TaillesTheme whatever order the iterator visits the
    // folders in.
    std::sort(tailles.begin(), tailles.end());
    return tailles;
}

// Ascending, because TaillesInstallees returns its sizes sorted.
const QList<int> TaillesTheme{16, 22, 24, 32, 48, 64, 128, 256};

class Association : public ::testing::Test {
protected:
    Association()
    {
        // Data and configuration both live under the temporary folder, so no test writes to the
        // user's real desktop files.
        A.SetDossierDonnees(Donnees());
        A.SetDossierConfiguration(Dossier.filePath(u"config"_s));
        // Each tool launch is recorded as "program arg1 arg2…" and not run, so tests can check
        // which refreshes were asked for and in what order.
        A.SetLanceurOutils([this](const QString &programme, const QStringList &arguments) {
            Outils.push_back(S(programme + u' ' + arguments.join(u' ')));
        });
        A.SetKeyName(u"Korvanel"_s);
        A.SetTypeName(u"Fichiers Korvanel"_s);
        // The application icon is blue and the type icon white; the pixel check in the first test
        // depends on the two differing.
        A.SetIcon(u"korvanel"_s, [](int taille) { return Carre(taille, Qt::blue); });
        A.SetIconeType([](int taille) { return Carre(taille, Qt::white); });
        Programme(u"/opt/club/Korvanel"_s);
    }

    // The path and the shell command are always set together, with the command built by
    // CommandeOuverture, so the desktop entry's Exec line matches the path.
    void Programme(const QString &chemin)
    {
        A.SetPathToApp(chemin);
        A.SetShell(TXelAssociate::CommandeOuverture(chemin));
    }

    QString Donnees() const { return Dossier.filePath(u"share"_s); }
    QString Lire(const QString &relatif) const { return LireFichier(Dossier.filePath(relatif)); }
    void Ecrire(const QString &relatif, const QString &texte) { EcrireFichier(Dossier.filePath(relatif), texte); }
    std::string Outil(const char *programme, const char *dossier) const
    {
        // For example, Outil("update-mime-database", "share/mime") gives "update-mime-database
        // <temporary folder>/share/mime", the same form the tool launcher records.
        return programme + (' ' + S(Dossier.filePath(QString::fromLatin1(dossier))));
    }

    QTemporaryDir Dossier;
    TXelAssociate A;
    std::vector<std::string> Outils;
};

} // namespace

TEST(XelAssociate, ExtensionsNormalisees)
{
    const struct {
        const char16_t *texte, *extension, *sansPoint;
    } cas[] = {
        {u"KVL", u".KVL", u"KVL"},
        {u".KVL", u".KVL", u"KVL"},
        {u"X.KVL", u".KVL", u"X.KVL"},
        {u"A.B.C", u".B.C", u"A.B.C"},
    };
    // GetExtension keeps everything from the first dot, adding a dot when there is none ("A.B.C"
    // gives ".B.C", "KVL" gives ".KVL"). StripDot removes a leading dot only ("X.KVL" is
    // unchanged).
    for (const auto &c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        EXPECT_EQ(S(TXelAssociate::GetExtension(texte)), S(QString::fromUtf16(c.extension))) << S(texte);
        EXPECT_EQ(S(TXelAssociate::StripDot(texte)), S(QString::fromUtf16(c.sansPoint))) << S(texte);
    }
}

TEST_F(Association, PremiereFoisSurUnBureauVierge)
{
    // Registering alone associates nothing: the list of extensions stays empty until Associate
    // runs.
    ASSERT_TRUE(A.RegisterType());
    EXPECT_TRUE(A.GetAssociatedExtensions().isEmpty());
    ASSERT_TRUE(A.Associate(u".KVL"_s));

    EXPECT_EQ(S(Lire(u"share/mime/packages/korvanel.xml"_s)), S(PaquetNeuf));
    EXPECT_EQ(S(Lire(u"share/applications/korvanel.desktop"_s)), S(u"[Desktop Entry]\n"
                                                                   u"Type=Application\n"
                                                                   u"Name=Korvanel\n"
                                                                   u"TryExec=/opt/club/Korvanel\n"
                                                                   u"Exec=/opt/club/Korvanel %f\n"
                                                                   u"Icon=korvanel\n"
                                                                   u"NoDisplay=true\n"
                                                                   u"Terminal=false\n"
                                                                   u"MimeType=application/x-korvanel;\n"_s));
    EXPECT_EQ(S(Lire(u"config/mimeapps.list"_s)), "[Default Applications]\napplication/x-korvanel=korvanel.desktop;\n");
    // Expected refreshes, in order: the desktop database, then the MIME database, then the desktop
    // database again.
    EXPECT_EQ(Outils, (std::vector<std::string>{Outil("update-desktop-database", "share/applications"),
                                                Outil("update-mime-database", "share/mime"),
                                                Outil("update-desktop-database", "share/applications")}));
    // The extension is read back from the package's glob, so it comes out in lower case although
    // ".KVL" was passed.
    EXPECT_EQ(S(A.GetAssociatedExtensions()), ".kvl");
    EXPECT_EQ(TaillesInstallees(Donnees(), u"apps"_s, u"korvanel"_s), TaillesTheme);
    EXPECT_EQ(TaillesInstallees(Donnees(), u"mimetypes"_s, u"application-x-korvanel"_s), TaillesTheme);
    // The centre pixel of the 16-pixel type icon must be white, showing that the type icon came
    // from SetIconeType and not from the blue application painter.
    EXPECT_EQ(QImage(Dossier.filePath(u"share/icons/hicolor/16x16/mimetypes/application-x-korvanel.png"_s)).pixel(8, 8),
              QColor(Qt::white).rgb());

    // Again: the files already say it all, and the desktop has nothing to refresh.
    const auto avant = Etat(Dossier.path());
    Outils.clear();
    ASSERT_TRUE(A.RegisterType());
    // "kvl" without a dot must be taken the same as ".KVL"; otherwise a rewritten file would show
    // up in the Etat comparison.
    ASSERT_TRUE(A.Associate(u"kvl"_s));
    EXPECT_EQ(Etat(Dossier.path()), avant);
    EXPECT_TRUE(Outils.empty());
}

// Each "%" is doubled as a field-code escape. A path with "~", ";" or a blank is quoted. Inside
// quotes, a double quote, "$", "`" and a backslash each get a backslash. The Exec line then
// doubles every backslash once more as desktop-entry string escaping: a quote becomes \" in the
// command and \\" in the line.
TEST_F(Association, LeCheminDuProgrammeEstUnSeulArgumentDeLaLigneExec)
{
    // Blanks, quotes, "$", "`", backslashes and "%" of the path stay the path's own; quotes
    // only where a character needs them.
    const struct {
        const char16_t *programme, *commande, *ligne;
    } cas[] = {
        {u"/opt/club/Korvanel", u"/opt/club/Korvanel %f", u"Exec=/opt/club/Korvanel %f"},
        {u"/opt/Été/100%/Korvanel-1.0_b=2", u"/opt/Été/100%%/Korvanel-1.0_b=2 %f",
         u"Exec=/opt/Été/100%%/Korvanel-1.0_b=2 %f"},
        {u"/home/jo/~surf/Korvanel", uR"("/home/jo/~surf/Korvanel" %f)", uR"(Exec="/home/jo/~surf/Korvanel" %f)"},
        {u"/home/jo/surf;club/Korvanel", uR"("/home/jo/surf;club/Korvanel" %f)",
         uR"(Exec="/home/jo/surf;club/Korvanel" %f)"},
        {u"/home/jo/Surf Club/Korvanel", uR"("/home/jo/Surf Club/Korvanel" %f)",
         uR"(Exec="/home/jo/Surf Club/Korvanel" %f)"},
        {uR"(/home/jo/"Vagues" $HOME/a\b/Kor`van 100%)", uR"("/home/jo/\"Vagues\" \$HOME/a\\b/Kor\`van 100%%" %f)",
         uR"(Exec="/home/jo/\\"Vagues\\" \\$HOME/a\\\\b/Kor\\`van 100%%" %f)"},
    };
    for (const auto &c : cas) {
        const QString programme = QString::fromUtf16(c.programme);
        EXPECT_EQ(S(TXelAssociate::CommandeOuverture(programme)), S(QString::fromUtf16(c.commande)));
        // The fixture is reused across cases, so each Associate must overwrite the entry left by
        // the case before.
        Programme(programme);
        ASSERT_TRUE(A.Associate(u".KVL"_s));
        EXPECT_TRUE(Lire(u"share/applications/korvanel.desktop"_s).split(u'\n').contains(QString::fromUtf16(c.ligne)))
            << S(programme);
        // Read back, the entry's command holds the program's file name as it was given.
        EXPECT_EQ(S(A.GetAssociatedExtensions()), ".kvl") << S(programme);
    }
}

TEST_F(Association, LeTypeDUnAutreProgrammeGardeSonNomEtLAncienDefautResteDerriere)
{
    const QString autre = uR"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-kvl-autre">
    <comment>Fichiers KVL d'un autre</comment>
    <glob pattern="*.KVL"/>
  </mime-type>
</mime-info>
)"_s;
    // Another package already claims *.KVL under its own type name.
    Ecrire(u"share/mime/packages/autre.xml"_s, autre);
    // The seeded mimeapps.list has a comment, another section, a blank line and two entries for
    // the other type, so the test shows which parts survive the rewrite.
    const QString defauts = u"# mes choix\n[Added Associations]\ntext/plain=editeur.desktop;\n\n"
                            u"[Default Applications]\napplication/x-kvl-autre=autre.desktop;vieux.desktop;\n"
                            u"text/plain=editeur.desktop;\n"_s;
    Ecrire(u"config/mimeapps.list"_s, defauts);

    ASSERT_TRUE(A.RegisterType());
    ASSERT_TRUE(A.Associate(u".KVL"_s));

    // The type stays the other program's, untouched; the program opens it first, and the
    // applications chosen before follow, in their order, for when it is gone.
    EXPECT_EQ(S(Lire(u"share/mime/packages/autre.xml"_s)), S(autre));
    // Korvanel writes no package of its own when another package already holds the glob.
    EXPECT_FALSE(QFileInfo::exists(Dossier.filePath(u"share/mime/packages/korvanel.xml"_s)));
    EXPECT_TRUE(Lire(u"share/applications/korvanel.desktop"_s).contains(u"\nMimeType=application/x-kvl-autre;\n"));
    QString attendu = defauts;
    // Only the default line of the other type changes, with korvanel.desktop put in front. The
    // comment, Added Associations, the blank line and the text/plain line all stay as they were.
    attendu.replace(u"application/x-kvl-autre=autre.desktop;"_s,
                    u"application/x-kvl-autre=korvanel.desktop;autre.desktop;"_s);
    EXPECT_EQ(S(Lire(u"config/mimeapps.list"_s)), S(attendu));
    // The extension is reported with the other package's case, ".KVL", because it comes from that
    // package's glob.
    EXPECT_EQ(S(A.GetAssociatedExtensions()), ".KVL");
    // With no package written, the MIME database tool is never run.
    EXPECT_EQ(std::count(Outils.begin(), Outils.end(), Outil("update-mime-database", "share/mime")), 0);

    // Bound again (the program renamed since), the earlier applications are neither lost nor
    // pushed behind the program's own entry twice.
    ASSERT_TRUE(A.Associate(u".KVL"_s));
    EXPECT_EQ(S(Lire(u"config/mimeapps.list"_s)), S(attendu));
}

TEST_F(Association, LeDefautPrecedentDeNotreTypeEstGarde)
{
    // The existing file uses CRLF line endings.
    Ecrire(u"config/mimeapps.list"_s, u"[Default Applications]\r\napplication/x-korvanel=editeur.desktop;\r\n"_s);
    ASSERT_TRUE(A.Associate(u".KVL"_s));
    // The untouched header keeps its CRLF, while the rewritten default line ends with a plain LF.
    // The earlier editeur.desktop stays, behind korvanel.desktop.
    EXPECT_EQ(S(Lire(u"config/mimeapps.list"_s)),
              "[Default Applications]\r\napplication/x-korvanel=korvanel.desktop;editeur.desktop;\n");
    // Associate without a prior RegisterType still writes the package.
    EXPECT_EQ(S(Lire(u"share/mime/packages/korvanel.xml"_s)), S(PaquetNeuf));
}

TEST_F(Association, LeProgrammeDeplaceSousLeMemeNomResteAssocie)
{
    Programme(u"/ancien/Korvanel"_s);
    ASSERT_TRUE(A.RegisterType());
    ASSERT_TRUE(A.Associate(u".KVL"_s));

    Programme(u"/nouveau/dossier/Korvanel"_s);
    // The entry still names /ancien, yet the extension is found: the lookup matches the program's
    // file name, Korvanel, not its full path.
    EXPECT_EQ(S(A.GetAssociatedExtensions()), ".kvl");
    // Registering again rewrites Exec with the new path and keeps the MimeType line.
    ASSERT_TRUE(A.RegisterType());
    const QString entree = Lire(u"share/applications/korvanel.desktop"_s);
    EXPECT_TRUE(entree.contains(u"\nExec=/nouveau/dossier/Korvanel %f\n")) << S(entree);
    EXPECT_TRUE(entree.contains(u"\nMimeType=application/x-korvanel;\n"));

    // Another program's name finds nothing, and neither does an empty command.
    Programme(u"/nouveau/dossier/Autre"_s);
    EXPECT_TRUE(A.GetAssociatedExtensions().isEmpty());
    A.SetShell(QString());
    EXPECT_TRUE(A.GetAssociatedExtensions().isEmpty());
}

TEST_F(Association, UnDossierQuiNePeutEtreEcritNArreteRien)
{
    // A regular file stands where the data folder should be, so nothing can be created beneath it.
    Ecrire(u"fichier"_s, u"pas un dossier"_s);
    A.SetDossierDonnees(Dossier.filePath(u"fichier"_s));
    // Each call reports failure, nothing is found and no tool is launched. A program name that
    // cannot be found makes LancerOutilSiPresent return false.
    EXPECT_FALSE(A.RegisterType());
    EXPECT_FALSE(A.Associate(u".KVL"_s));
    EXPECT_TRUE(A.GetAssociatedExtensions().isEmpty());
    EXPECT_TRUE(Outils.empty());
    EXPECT_FALSE(LancerOutilSiPresent(u"korvanel-outil-absent"_s, {u"/tmp"_s}));
}

TEST(EnregistrerAssociation, ALaPremiereOuverturePuisPlusRien)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    QTemporaryDir bureau;
    // The caller's XDG variables are saved here and restored at the end of the test.
    const QByteArray donnees = qgetenv("XDG_DATA_HOME");
    const QByteArray configuration = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", QDir(bureau.path()).filePath(u"share"_s).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(bureau.path()).filePath(u"config"_s).toLocal8Bit());

    // Creating TMain and destroying it at once is expected to have written the whole association
    // under the redirected folders, as the checks below require.
    std::make_unique<TMain>().reset();
    const QString entree = LireFichier(QDir(bureau.path()).filePath(u"share/applications/korvanel.desktop"_s));
    // The Exec line must name the running test binary, built with the same quoting as
    // CommandeOuverture.
    const QString programme = QCoreApplication::applicationFilePath();
    EXPECT_TRUE(entree.contains(u"\nExec="_s + TXelAssociate::CommandeOuverture(programme) + u'\n')) << S(entree);
    EXPECT_TRUE(entree.contains(u"\nMimeType=application/x-korvanel;\n"));
    EXPECT_EQ(S(LireFichier(QDir(bureau.path()).filePath(u"share/mime/packages/korvanel.xml"_s))), S(PaquetNeuf));
    EXPECT_EQ(S(LireFichier(QDir(bureau.path()).filePath(u"config/mimeapps.list"_s))),
              "[Default Applications]\napplication/x-korvanel=korvanel.desktop;\n");

    const QString donneesBureau = QDir(bureau.path()).filePath(u"share"_s);
    EXPECT_TRUE(entree.contains(u"\nIcon=korvanel\n"));
    EXPECT_EQ(TaillesInstallees(donneesBureau, u"apps"_s, u"korvanel"_s), TaillesTheme);
    // A second application icon, valutorbex, must also be installed in every theme size.
    EXPECT_EQ(TaillesInstallees(donneesBureau, u"apps"_s, u"valutorbex"_s), TaillesTheme);
    EXPECT_EQ(TaillesInstallees(donneesBureau, u"mimetypes"_s, u"application-x-korvanel"_s), TaillesTheme);

    // The desktop's own tools read the entry as written, outside any particular desktop.
    QProcess validation;
    validation.setProcessChannelMode(QProcess::MergedChannels);
    validation.start(u"desktop-file-validate"_s, {QDir(donneesBureau).filePath(u"applications/korvanel.desktop"_s)});
    // The tool gets 10 seconds to finish. If it cannot be started, waitForFinished returns false
    // and the test stops here.
    ASSERT_TRUE(validation.waitForFinished(10000));
    EXPECT_EQ(validation.exitCode(), 0);
    // Output is merged, so an empty result means desktop-file-validate printed no error, warning
    // or hint.
    EXPECT_EQ(S(QString::fromUtf8(validation.readAll())), "");

    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // With no desktop named, xdg-mime answers from the XDG files alone rather than from a
    // desktop's own settings.
    for (const QString &bureauCourant : {u"XDG_CURRENT_DESKTOP"_s, u"DESKTOP_SESSION"_s, u"KDE_FULL_SESSION"_s,
                                         u"GNOME_DESKTOP_SESSION_ID"_s, u"XDG_SESSION_DESKTOP"_s})
        environnement.remove(bureauCourant);
    environnement.insert(u"HOME"_s, bureau.path());
    environnement.insert(u"XDG_DATA_HOME"_s, donneesBureau);
    environnement.insert(u"XDG_CONFIG_HOME"_s, QDir(bureau.path()).filePath(u"config"_s));
    // System data comes only from /usr/share, and system configuration from a folder that does not
    // exist, so no system-wide default can outrank the one written here.
    environnement.insert(u"XDG_DATA_DIRS"_s, u"/usr/share"_s);
    environnement.insert(u"XDG_CONFIG_DIRS"_s, QDir(bureau.path()).filePath(u"etc"_s));
    QProcess requete;
    requete.setProcessEnvironment(environnement);
    requete.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"application/x-korvanel"_s});
    ASSERT_TRUE(requete.waitForFinished(10000));
    EXPECT_EQ(S(QString::fromUtf8(requete.readAllStandardOutput()).trimmed()), "korvanel.desktop");
    // What xdg-open asks first: a season file is of our type, whatever its bytes look like.
    const QString saison = QDir(bureau.path()).filePath(u"saison.kvl"_s);
    EcrireFichier(saison, u"\x02\x05 saison"_s);
    requete.start(u"xdg-mime"_s, {u"query"_s, u"filetype"_s, saison});
    ASSERT_TRUE(requete.waitForFinished(10000));
    EXPECT_EQ(S(QString::fromUtf8(requete.readAllStandardOutput()).trimmed()), "application/x-korvanel");
    // The shared MIME database, rebuilt by its own tool, names the type's icon.
    EXPECT_TRUE(LireFichier(QDir(donneesBureau).filePath(u"mime/icons"_s))
                    .split(u'\n')
                    .contains(u"application/x-korvanel:application-x-korvanel"));

    // A second start must change no file and log no message.
    const auto avant = Etat(bureau.path());
    std::make_unique<TMain>().reset();
    EXPECT_EQ(Etat(bureau.path()), avant);
    EXPECT_TRUE(messages.Messages().empty());

    qputenv("XDG_DATA_HOME", donnees);
    qputenv("XDG_CONFIG_HOME", configuration);
}
