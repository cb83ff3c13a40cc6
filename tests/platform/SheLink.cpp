/*
 * Tests how TShellLink reads shortcut files. Each test builds a shortcut's bytes with OctetsLien
 * from a TLienAEcrire, writes them into a temporary folder and has Resolve read them back. A good
 * read exposes every field and reports nothing. A malformed file reports one message and keeps the
 * previous reading whole. A value that cannot be read stops the reading there: fields read before
 * it are new and the rest stay. SetPath and SetUpdate are also shown to trigger a reading.
 */
#include "platform/SheLink.h"
#include "support/Enregistreur.h"
#include "support/Raccourci.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SheLink : public ::testing::Test {
protected:
    QString Chemin(const QString &nom) const { return Dossier.filePath(nom); }

    // Writes the bytes under the temporary folder and returns the full path, creating any
    // subfolders the name holds, such as Club/2001. Writing an existing name replaces its content,
    // so a test can reuse one shortcut name for every case.
    QString Ecrire(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = Chemin(nom);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }

    // Removed with its content when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir Dossier;
    // Records each message reported during the test; the checks read its Texte, Titre and Options,
    // and Effacer empties it.
    TEnregistreurMessages Messages;
    // One reader is reused across the cases of a test, which is how the failure tests see what an
    // earlier reading left behind.
    TShellLink Lien;
};

} // namespace

TEST_F(SheLink, RaccourciValide)
{
    const QString saison = Ecrire(QStringLiteral("Saison été.kvl"), "x");
    TLienAEcrire l;
    l.CheminLocal = saison;
    l.Description = QStringLiteral("Saison du club");
    l.WorkingDir = Dossier.path();
    l.Arguments = QStringLiteral("/lecture");
    l.IconLocation = QStringLiteral("C:\\Korvanel\\Korvanel.exe");
    l.ShowCommand = 7;
    l.HotKey = 0x0641;
    // The system's own shortcuts name their icon by a negative resource number.
    const struct {
        bool Unicode;
        qint32 Icone;
    } cas[] = {{true, 3}, {false, 3}, {true, -101}, {false, -1}};
    for (const auto &c : cas) {
        const bool unicode = c.Unicode;
        l.Unicode = unicode;
        l.CheminUnicode = unicode;
        l.IconIndex = c.Icone;
        // The same Saison.lnk is rewritten each time, so each case reads only its own bytes.
        const QString raccourci = Ecrire(QStringLiteral("Saison.lnk"), OctetsLien(l));
        ASSERT_TRUE(Lien.Resolve(raccourci)) << unicode << c.Icone;
        EXPECT_EQ(Lien.Path(), raccourci);
        EXPECT_EQ(Lien.Target(), saison);
        EXPECT_EQ(Lien.Description(), l.Description);
        EXPECT_EQ(Lien.WorkingDir(), l.WorkingDir);
        EXPECT_EQ(Lien.Arguments(), l.Arguments);
        EXPECT_EQ(Lien.IconLocation(), l.IconLocation);
        EXPECT_EQ(Lien.IconNumber(), c.Icone);
        EXPECT_EQ(Lien.ShowCmd(), 7);
        EXPECT_EQ(Lien.HotKey(), 0x0641);
    }
    // None of the four good reads reported anything.
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(SheLink, CibleTrouveeParSonCheminRelatif)
{
    // The target sits in Club/2001, and the shortcut below in Club/Raccourcis.
    const QString saison = Ecrire(QStringLiteral("Club/2001/saison.kvl"), "x");
    const struct {
        std::optional<QString> CheminLocal;
        QString Relatif;
        QString Attendu;
    } cas[] = {
        // Only the relative path.
        {std::nullopt, QStringLiteral("..\\2001\\saison.kvl"), saison},
        // A Windows path that is not here, and the relative path that is.
        {QStringLiteral("C:\\Club\\2001\\saison.kvl"), QStringLiteral(".\\..\\2001\\saison.kvl"), saison},
        // Neither is here: the path as the shortcut holds it, so the opening says it is missing.
        {QStringLiteral("C:\\Club\\2001\\saison.kvl"), QStringLiteral("..\\1999\\saison.kvl"),
         QStringLiteral("C:\\Club\\2001\\saison.kvl")},
        {QStringLiteral("C:\\Club\\2001\\saison.kvl"), QString(), QStringLiteral("C:\\Club\\2001\\saison.kvl")},
    };
    for (const auto &c : cas) {
        // A fresh TLienAEcrire per case, so no field of the previous case carries over.
        TLienAEcrire l;
        l.CheminLocal = c.CheminLocal;
        l.CheminRelatif = c.Relatif;
        // The relative path is taken from the shortcut's folder: ..\2001\saison.kvl from
        // Club/Raccourcis gives Club/2001/saison.kvl, which exists, so it wins over a local path
        // that does not. When it leads nowhere or is empty, Target is the local path as written.
        ASSERT_TRUE(Lien.Resolve(Ecrire(QStringLiteral("Club/Raccourcis/saison.lnk"), OctetsLien(l))))
            << c.Relatif.toStdString();
        EXPECT_EQ(Lien.Target(), c.Attendu) << c.Relatif.toStdString();
    }
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(SheLink, FichierIncorrectLaisseLaLectureDAvant)
{
    const QString saison = Ecrire(QStringLiteral("saison.kvl"), "x");
    TLienAEcrire l;
    l.CheminLocal = saison;
    l.Description = QStringLiteral("Saison");
    l.Arguments = QStringLiteral("-x");
    // The well-formed bytes that every bad case below is a prefix or an edit of.
    const QByteArray valide = OctetsLien(l);
    const QString bon = Ecrire(QStringLiteral("bon.lnk"), valide);
    ASSERT_TRUE(Lien.Resolve(bon));

    // 0x4C is the size of the shell link header, so the cuts fall in the header, just past it,
    // further on and in the last string; byte 4 is where the header's class identifier begins.
    const struct {
        const char *Nom;
        QByteArray Octets;
    } cas[] = {
        {"vide", QByteArray()},
        {"entete coupee", valide.left(40)},
        {"liste coupee", valide.left(0x4C + 10)},
        {"informations coupees", valide.left(0x4C + 24 + 30)},
        {"chaine coupee", valide.left(valide.size() - 8)},
        {"pas un raccourci", QByteArray("[InternetShortcut]\r\nURL=http://exemple.org/\r\n")},
        {"autre identifiant", QByteArray(valide).replace(4, 1, "\x02")},
    };
    for (const auto &c : cas) {
        // Cleared per case, so each case must log exactly one message of its own.
        Messages.Effacer();
        EXPECT_FALSE(Lien.Resolve(Ecrire(QStringLiteral("mauvais.lnk"), c.Octets))) << c.Nom;
        ASSERT_EQ(Messages.Messages().size(), 1u) << c.Nom;
        EXPECT_EQ(Messages.Messages()[0].Texte, u"Fichier lien incorrect") << c.Nom;
        EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur !") << c.Nom;
        EXPECT_EQ(Messages.Messages()[0].Options, 16) << c.Nom;
        // After every failed read, Path, Target and Arguments are still those of bon.lnk.
        EXPECT_EQ(Lien.Path(), bon) << c.Nom;
        EXPECT_EQ(Lien.Target(), saison) << c.Nom;
        EXPECT_EQ(Lien.Arguments(), u"-x") << c.Nom;
    }
    Messages.Effacer();
    // A file that does not exist fails with the same text.
    EXPECT_FALSE(Lien.Resolve(Chemin(QStringLiteral("absent.lnk"))));
    EXPECT_EQ(Messages.Textes(), std::vector<QString>({QStringLiteral("Fichier lien incorrect")}));
}

TEST_F(SheLink, ValeurIllisibleArreteLaLecture)
{
    TLienAEcrire l;
    l.CheminLocal = Ecrire(QStringLiteral("saison.kvl"), "x");
    l.Description = QStringLiteral("Ancienne");
    ASSERT_TRUE(Lien.Resolve(Ecrire(QStringLiteral("bon.lnk"), OctetsLien(l))));

    // No path at all: the working folder, read before, is the new one; the rest stays.
    TLienAEcrire sansCible;
    sansCible.WorkingDir = QStringLiteral("C:\\Club");
    sansCible.Description = QStringLiteral("Nouvelle");
    EXPECT_FALSE(Lien.Resolve(Ecrire(QStringLiteral("sans.lnk"), OctetsLien(sansCible))));
    EXPECT_EQ(Lien.WorkingDir(), u"C:\\Club");
    EXPECT_EQ(Lien.Description(), u"Ancienne");
    EXPECT_EQ(Lien.Target(), *l.CheminLocal);

    // A show command outside 0..65535: the description, read before it, is the new one; the
    // arguments, read after, stay.
    TLienAEcrire affichage = l;
    // One past 65535, the largest show command accepted.
    affichage.ShowCommand = 0x10000;
    affichage.Description = QStringLiteral("Nouvelle");
    affichage.Arguments = QStringLiteral("-nouveaux");
    EXPECT_FALSE(Lien.Resolve(Ecrire(QStringLiteral("affichage.lnk"), OctetsLien(affichage))));
    EXPECT_EQ(Lien.Description(), u"Nouvelle");
    // Empty because bon.lnk held no arguments; they were left as they were.
    EXPECT_TRUE(Lien.Arguments().isEmpty());
    // Both failures logged the reading error, a different text from the one for a malformed file.
    EXPECT_EQ(Messages.Textes(), std::vector<QString>(2, QStringLiteral("Erreur de lecture du fichier lien")));
    // Neither failed reading changed the path.
    EXPECT_EQ(Lien.Path(), Chemin(QStringLiteral("bon.lnk")));
}

TEST_F(SheLink, CheminVideEtMiseAJour)
{
    Lien.SetPath(QString());
    EXPECT_TRUE(Lien.Path().isEmpty());
    Lien.SetUpdate(false);
    // With no path, Update still answers true after SetUpdate(false), and nothing is reported.
    EXPECT_TRUE(Lien.Update());
    EXPECT_TRUE(Messages.Messages().empty());

    TLienAEcrire l;
    const QString saison = Ecrire(QStringLiteral("saison.kvl"), "x");
    l.CheminLocal = saison;
    const QString raccourci = Ecrire(QStringLiteral("saison.lnk"), OctetsLien(l));
    Lien.SetPath(raccourci);
    EXPECT_EQ(Lien.Target(), saison);
    // Update reads the same shortcut again.
    const QString autre = Ecrire(QStringLiteral("autre.kvl"), "x");
    l.CheminLocal = autre;
    // The same shortcut now points to autre.kvl, which only a new reading can pick up.
    Ecrire(QStringLiteral("saison.lnk"), OctetsLien(l));
    Lien.SetUpdate(true);
    EXPECT_EQ(Lien.Target(), autre);
}
