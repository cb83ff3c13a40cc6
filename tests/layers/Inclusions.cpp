// The includes of src/ against the layers that the build declares (couches.txt, written by src/CMakeLists.txt):
// a unit includes its own layer and the layers its library links, a header only those linked PUBLIC, and never a
// layer above its own.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One line of couches.txt: a folder of src/ (or a single file, for an entry file of a program), then the layers it
// links PUBLIC and those it links PRIVATE, from the bottom layer up.
struct TCouche {
    QString Entree;
    QStringList Publics;
    QStringList Prives;
};

std::vector<TCouche> LireCouches(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<TCouche> couches;
    for (const QString &ligne : QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList champs = ligne.split(QLatin1Char(';'));
        const auto liste = [&](int i) { return champs.value(i).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        couches.push_back({champs.value(0), liste(1), liste(2)});
    }
    return couches;
}

class TOrdre {
public:
    explicit TOrdre(const std::vector<TCouche> &couches) : FCouches(couches)
    {
        for (int i = 0; i < int(couches.size()); ++i)
            FRang.insert(couches[i].Entree, i);
    }

    // The layer of a file of src/: the one named by the file itself, else by its folder; empty when neither is.
    QString CoucheDe(const QString &fichier) const
    {
        if (FRang.contains(fichier))
            return fichier;
        const QString dossier = QFileInfo(fichier).path();
        return FRang.contains(dossier) ? dossier : QString();
    }

    int Rang(const QString &couche) const { return FRang.value(couche, -1); }

    // What the users of a layer reach through it: itself and, through each PUBLIC link, what that one publishes.
    QSet<QString> Publiees(const QString &couche) const
    {
        QSet<QString> atteintes{couche};
        for (const QString &lien : Couche(couche).Publics)
            atteintes.unite(Publiees(lien));
        return atteintes;
    }

    // What the sources of a layer reach: itself and what each of its links publishes.
    QSet<QString> Atteintes(const QString &couche) const
    {
        QSet<QString> atteintes{couche};
        const TCouche &c = Couche(couche);
        for (const QString &lien : c.Publics + c.Prives)
            atteintes.unite(Publiees(lien));
        return atteintes;
    }

private:
    const TCouche &Couche(const QString &entree) const { return FCouches[FRang.value(entree)]; }

    std::vector<TCouche> FCouches;
    QHash<QString, int> FRang;
};

// One line per include against the order, or per file outside every layer, in the order of the files' paths.
QStringList FautesInclusions(const QString &racine, const std::vector<TCouche> &couches)
{
    const TOrdre ordre(couches);
    const QDir src(racine);
    // Quoted or angle-bracketed: every layer publishes the same root, so <document/Exercice.h> reaches it too.
    static const QRegularExpression inclusion(
        QStringLiteral("^[ \\t]*#[ \\t]*include[ \\t]*(?:\"([^\"]+)\"|<([^>]+)>)"),
        QRegularExpression::MultilineOption);
    QStringList fichiers;
    QDirIterator parcours(racine, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext())
        fichiers << src.relativeFilePath(parcours.next());
    fichiers.sort();

    QStringList fautes;
    for (const QString &fichier : fichiers) {
        const QString couche = ordre.CoucheDe(fichier);
        if (couche.isEmpty()) {
            fautes << QStringLiteral("%1 is in no layer").arg(fichier);
            continue;
        }
        const bool entete = fichier.endsWith(QLatin1String(".h"));
        const QSet<QString> permises = entete ? ordre.Publiees(couche) : ordre.Atteintes(couche);
        QFile f(src.filePath(fichier));
        if (!f.open(QIODevice::ReadOnly)) {
            fautes << QStringLiteral("%1 cannot be read").arg(fichier);
            continue;
        }
        const QString texte = QString::fromUtf8(f.readAll());
        for (auto it = inclusion.globalMatch(texte); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const bool entreCrochets = m.captured(1).isEmpty();
            const QString nom = entreCrochets ? m.captured(2) : m.captured(1);
            const QString ligne =
                (entreCrochets ? QStringLiteral("%1:%2 includes <%3>") : QStringLiteral("%1:%2 includes \"%3\""))
                    .arg(fichier)
                    .arg(texte.left(m.capturedStart()).count(QLatin1Char('\n')) + 1)
                    .arg(nom);
            // As the compiler looks: a quoted name beside the including file first, then from the root of src/;
            // an angle-bracketed one that is no file of src/ is the system's or a library's.
            QString incluse = QDir::cleanPath(QFileInfo(fichier).path() + QLatin1Char('/') + nom);
            if (entreCrochets || !QFileInfo::exists(src.filePath(incluse)))
                incluse = QDir::cleanPath(nom);
            if (!QFileInfo::exists(src.filePath(incluse)) || incluse.startsWith(QLatin1String("../"))) {
                if (!entreCrochets)
                    fautes << ligne + QStringLiteral(", which is no file of src/");
                continue;
            }
            const QString cible = ordre.CoucheDe(incluse);
            if (cible == couche)
                continue;
            if (cible.isEmpty())
                fautes << ligne + QStringLiteral(", which is in no layer");
            else if (ordre.Rang(cible) > ordre.Rang(couche))
                fautes << ligne + QStringLiteral(": %1 is above %2").arg(cible, couche);
            else if (!permises.contains(cible))
                fautes << ligne + (entete ? QStringLiteral(": %1 does not link %2 PUBLIC, as its headers need")
                                          : QStringLiteral(": %1 does not link %2"))
                                      .arg(couche, cible);
        }
    }
    return fautes;
}

TEST(Inclusions, SuiventLesCouchesDuProgramme)
{
    const std::vector<TCouche> couches = LireCouches(QStringLiteral(KORVANEL_FICHIER_COUCHES));
    ASSERT_GT(couches.size(), 10u) << "the layers' file " KORVANEL_FICHIER_COUCHES " is missing or short";
    const QStringList fautes = FautesInclusions(QStringLiteral(KORVANEL_SOURCES), couches);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
}

// Each case is a small tree of src/ over the same layers: "bas" at the bottom; "milieu" links bas PUBLIC;
// "milieu/qt", a sub-folder with a layer of its own, links milieu PRIVATE; "haut" links milieu PRIVATE and
// "cote" (beside milieu) nothing; "programs/P.cpp", a program's entry file, links haut.
TEST(Inclusions, FautesTrouveesDansUnArbre)
{
    const std::vector<TCouche> couches{
        {QStringLiteral("bas"), {}, {}},
        {QStringLiteral("milieu"), {QStringLiteral("bas")}, {}},
        {QStringLiteral("cote"), {}, {}},
        {QStringLiteral("milieu/qt"), {}, {QStringLiteral("milieu")}},
        {QStringLiteral("haut"), {}, {QStringLiteral("milieu")}},
        {QStringLiteral("programs/P.cpp"), {}, {QStringLiteral("haut")}},
    };
    const struct {
        const char *nom;
        std::vector<std::pair<const char *, const char *>> fichiers;
        const char *faute; // empty when the tree is sound
    } cas[] = {
        {"includes within the layer, beside the file and from the root",
         {{"milieu/M.h", ""}, {"milieu/M.cpp", "#include \"M.h\"\n#include \"milieu/M.h\"\n"}},
         ""},
        {"a layer published by a PUBLIC link",
         {{"bas/B.h", ""}, {"milieu/M.h", "#include \"bas/B.h\"\n"}, {"haut/H.cpp", "#include \"bas/B.h\"\n"}},
         ""},
        {"a program's entry file and its layer",
         {{"haut/H.h", ""}, {"programs/P.cpp", "#include <QString>\n#include \"haut/H.h\"\n"}},
         ""},
        {"an include that points up",
         {{"haut/H.h", ""}, {"bas/B.cpp", "// first\n  #  include \"haut/H.h\"\n"}},
         "bas/B.cpp:2 includes \"haut/H.h\": haut is above bas"},
        {"an angle-bracketed include of the program's own that points up",
         {{"haut/H.h", ""}, {"bas/B.cpp", "#include <vector>\n#include <haut/H.h>\n"}},
         "bas/B.cpp:2 includes <haut/H.h>: haut is above bas"},
        {"an angle-bracketed name is not looked for beside the file",
         {{"milieu/qt/Q.h", ""}, {"milieu/M.cpp", "#include <qt/Q.h>\n#include <QString>\n"}},
         ""},
        {"a layer below that is not linked",
         {{"cote/C.h", ""}, {"haut/H.cpp", "#include \"cote/C.h\"\n"}},
         "haut/H.cpp:1 includes \"cote/C.h\": haut does not link cote"},
        {"a sub-folder is not its parent's layer",
         {{"milieu/qt/Q.h", ""}, {"milieu/M.cpp", "#include \"milieu/qt/Q.h\"\n"}},
         "milieu/M.cpp:1 includes \"milieu/qt/Q.h\": milieu/qt is above milieu"},
        {"a header that needs a PRIVATE link",
         {{"milieu/M.h", ""}, {"haut/H.h", "#include \"milieu/M.h\"\n"}},
         "haut/H.h:1 includes \"milieu/M.h\": haut does not link milieu PUBLIC, as its headers need"},
        {"what a PRIVATE link links is not reached",
         {{"milieu/M.h", ""}, {"programs/P.cpp", "#include \"milieu/M.h\"\n"}},
         "programs/P.cpp:1 includes \"milieu/M.h\": programs/P.cpp does not link milieu"},
        {"a folder that is no layer", {{"ailleurs/A.cpp", ""}}, "ailleurs/A.cpp is in no layer"},
        {"an include of no file",
         {{"bas/B.cpp", "#include \"bas/Absent.h\"\n"}},
         "bas/B.cpp:1 includes \"bas/Absent.h\", which is no file of src/"},
    };
    for (const auto &c : cas) {
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        for (const auto &[chemin, contenu] : c.fichiers) {
            const QString fichier = racine.filePath(QString::fromUtf8(chemin));
            QDir().mkpath(QFileInfo(fichier).path());
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.nom;
            f.write(contenu);
        }
        const QStringList attendues = *c.faute ? QStringList{QString::fromUtf8(c.faute)} : QStringList{};
        EXPECT_EQ(FautesInclusions(racine.path(), couches), attendues) << c.nom;
    }
}

} // namespace
