/*
 * Exercises the preferences form against the global preferences it edits. The lycra colour fields
 * and the half-A4 checkbox reach the globals when the form closes with OK and are left as they
 * were after Escape. The logo field shows a preview scaled into a fixed box, with its scale factor
 * beside it. The fixture resets those globals, then replaces the form's logo file dialog with a
 * callback that logs each starting path in Debuts and answers from the Choix queue; an empty queue
 * answers as a cancel. Bitmap writes real BMP files in a temporary directory, and Messages records
 * every message box the form shows.
 */
#include "forms/season/Form_Preferences.h"
#include "preferences/Preferences.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FichePreferences : public ::testing::Test {
protected:
    FichePreferences()
    {
        // The globals outlive each test, so every test starts from the same five colours, no
        // half-A4 printing and no logo.
        CouleurLycra = {u"BLEU"_s, u"BLANC"_s, u"ROUGE"_s, u"JAUNE"_s, u"NOIR"_s};
        PrintSerieDemiA4 = false;
        FichierLogo.clear();
        Fiche.SetOpenDialogLogo([this](QWidget *, const QString &initial) {
            Debuts.push_back(initial);
            if (Choix.empty())
                return QString();
            const QString c = Choix.front();
            Choix.pop_front();
            return c;
        });
    }
    // Cleared again on the way out, so a path into the temporary directory, which goes with the
    // fixture, does not reach the next test.
    ~FichePreferences() override { FichierLogo.clear(); }

    QString Bitmap(const QString &nom, int largeur, int hauteur)
    {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString chemin = Dossier.filePath(nom);
        EXPECT_TRUE(image.save(chemin, "BMP"));
        return chemin;
    }

    template <class T> T *Controle(const char16_t *nom) { return ::Controle<T>(Fiche, QString::fromUtf16(nom)); }
    QLineEdit *Couleur(int i) { return Fiche.findChild<QLineEdit *>(u"EditCouleurLycra%1"_s.arg(i)); }
    QLabel *Image() { return Controle<QLabel>(u"ImageLogo"); }
    QLabel *Ratio() { return Controle<QLabel>(u"LabelRatio"); }
    void Cliquer(const char16_t *bouton) { QTest::mouseClick(Controle<QPushButton>(bouton), Qt::LeftButton); }

    TEnregistreurMessages Messages;
    QTemporaryDir Dossier;
    TFichePreferences Fiche;
    std::deque<QString> Choix;
    std::vector<QString> Debuts;
};

} // namespace

TEST_F(FichePreferences, FermerGardeLesCouleursEtLeDemiA4)
{
    // Queued before ShowModal so that the edits and the OK click happen inside the modal loop;
    // ShowModal then returns ResultatOk.
    QuandVisible<TFichePreferences>([this](TFichePreferences &fiche) {
        // Each opening is expected on the PageCompta tab, with the focus on the change-logo
        // button.
        EXPECT_EQ(Controle<QTabWidget>(u"PageControl")->currentWidget()->objectName(), u"PageCompta");
        EXPECT_EQ(fiche.focusWidget(), Controle<QPushButton>(u"BoutonChangerLogo"));
        EXPECT_EQ(Couleur(1)->text(), u"BLEU");
        EXPECT_EQ(Couleur(5)->text(), u"NOIR");
        EXPECT_FALSE(Controle<QCheckBox>(u"CheckPrintSerieDemiA4")->isChecked());
        Couleur(2)->setText(u"VERT fluo"_s);
        // An emptied colour is stored as an empty string, not refused: the fifth entry becomes
        // QString().
        Couleur(5)->clear();
        Controle<QCheckBox>(u"CheckPrintSerieDemiA4")->setChecked(true);
        QTest::mouseClick(Controle<QPushButton>(u"BoutonOk"), Qt::LeftButton);
    });
    EXPECT_EQ(Fiche.ShowModal(), TFicheModale::ResultatOk);
    EXPECT_EQ(CouleurLycra, (std::array<QString, 5>{u"BLEU"_s, u"VERT fluo"_s, u"ROUGE"_s, u"JAUNE"_s, QString()}));
    EXPECT_TRUE(PrintSerieDemiA4);

    // The next opening shows them; leaving with Escape keeps what was there.
    QuandVisible<TFichePreferences>([this](TFichePreferences &fiche) {
        EXPECT_EQ(Couleur(2)->text(), u"VERT fluo");
        EXPECT_TRUE(Controle<QCheckBox>(u"CheckPrintSerieDemiA4")->isChecked());
        Couleur(1)->setText(u"ORANGE"_s);
        Controle<QCheckBox>(u"CheckPrintSerieDemiA4")->setChecked(false);
        QTest::keyClick(&fiche, Qt::Key_Escape);
    });
    EXPECT_EQ(Fiche.ShowModal(), TFicheModale::ResultatAnnuler);
    EXPECT_EQ(CouleurLycra[0], u"BLEU");
    EXPECT_TRUE(PrintSerieDemiA4);
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(FichePreferences, LApercuGardeLesProportionsDansSaBoite)
{
    Fiche.show();
    // No logo yet, since the fixture cleared it: the preview and its ratio label stay hidden.
    EXPECT_TRUE(Image()->isHidden());
    EXPECT_TRUE(Ratio()->isHidden());
    // Each case gives a bitmap size, the expected preview size and the ratio label, all three
    // fitting a 100 by 100 box. For example, 200x50 is halved to 100x25 (0.50), 40x80 is enlarged
    // 1.25 times to 50x100, and 300x300 shrinks to 100x100 (0.33), shown with two decimals.
    const struct {
        int largeur, hauteur, largeurApercu, hauteurApercu;
        const char16_t *ratio;
    } cas[] = {
        {200, 50, 100, 25, u"Ratio : 0.50"}, {40, 80, 50, 100, u"Ratio : 1.25"}, {300, 300, 100, 100, u"Ratio : 0.33"}};
    for (const auto &c : cas) {
        // File names differ by width, so each choice is a new path and Debuts can show which logo
        // each dialog started on.
        const QString logo = Bitmap(u"logo%1.bmp"_s.arg(c.largeur), c.largeur, c.hauteur);
        Choix.push_back(logo);
        Cliquer(u"BoutonChangerLogo");
        // A chosen file reaches the global at once, with the form still open.
        EXPECT_EQ(FichierLogo, logo);
        EXPECT_EQ(Controle<QLineEdit>(u"EditFichierLogo")->text(), logo);
        EXPECT_FALSE(Image()->isHidden());
        EXPECT_EQ(Image()->size(), QSize(c.largeurApercu, c.hauteurApercu)) << c.largeur;
        EXPECT_EQ(Ratio()->text(), QString::fromUtf16(c.ratio));
    }
    // The dialog starts on the logo in force; a cancelled choice keeps it.
    EXPECT_EQ(Debuts,
              (std::vector<QString>{QString(), Dossier.filePath(u"logo200.bmp"_s), Dossier.filePath(u"logo40.bmp"_s)}));
    const QString garde = FichierLogo;
    // Choix is empty now, so the dialog answers as cancelled.
    Cliquer(u"BoutonChangerLogo");
    EXPECT_EQ(FichierLogo, garde);

    // "Effacer" takes the logo away at once, without "Fermer".
    Cliquer(u"BoutonEffacerLogo");
    EXPECT_TRUE(FichierLogo.isEmpty());
    EXPECT_TRUE(Controle<QLineEdit>(u"EditFichierLogo")->text().isEmpty());
    EXPECT_TRUE(Image()->isHidden());
    EXPECT_TRUE(Ratio()->isHidden());
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(FichePreferences, UnLogoIllisibleOuDisparuCacheLApercu)
{
    const QString faux = Dossier.filePath(u"faux.bmp"_s);
    QFile f(faux);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has a .bmp name and a BM start but holds no picture, so only reading it as an image
    // fails.
    f.write("BM pas une image");
    f.close();
    Fiche.show();
    Choix.push_back(faux);
    Cliquer(u"BoutonChangerLogo");
    // The path is taken all the same: the reports find no picture in it either.
    EXPECT_EQ(FichierLogo, faux);
    EXPECT_TRUE(Image()->isHidden());
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, u"Le fichier "_s + faux + u" n'est pas une image bitmap lisible !"_s);
    EXPECT_EQ(Messages.Messages()[0].Options, 16);

    // A logo removed since: no preview, and no message, at the next opening.
    FichierLogo = Dossier.filePath(u"parti.bmp"_s);
    // Clears the unreadable-file message so that the emptiness check below concerns only the
    // reopening.
    Messages.Effacer();
    Fiche.hide();
    Fiche.show();
    EXPECT_EQ(Controle<QLineEdit>(u"EditFichierLogo")->text(), FichierLogo);
    EXPECT_TRUE(Image()->isHidden());
    EXPECT_TRUE(Ratio()->isHidden());
    EXPECT_TRUE(Messages.Messages().empty());
}
