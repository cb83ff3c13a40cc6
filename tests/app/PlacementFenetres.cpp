// Where the windows open on the screen the user has: the main window put back where it was, inside
// the screen's free area, and a dialog higher than that area at its top, its buttons on screen.
// The screens are those of the offscreen platform, its own or one given to a second copy of the
// test program with the scale factor the user set.

#include "app/Fenetres.h"
#include "app/MainFrame.h"
#include "common/Registre.h"
#include "competition/Compets.h"
#include "document/Exercice.h"
#include "forms/competitions/Form_Compet.h"
#include "forms/members/Form_CriteresRequete.h"
#include "support/CopieDuProgramme.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "support/QuandVisible.h"
#include "widgets/FicheModale.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString EnfantEcran = u"KORVANEL_TEST_ECRAN"_s;

// Runs `test` of this program again in a process of its own, on one screen of `largeur` x `hauteur`
// pixels and the scale factor `echelle`, as the user's desktop would have it; fails the test when
// that one failed, with its output.
void SurEcran(const char *test, int largeur, int hauteur, double echelle)
{
    QTemporaryDir dossier;
    QFile configuration(QDir(dossier.path()).filePath(u"ecran.json"_s));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.write(QStringLiteral(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": %1, "height": %2,
                                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(largeur)
                            .arg(hauteur)
                            .toUtf8());
    configuration.close();
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(EnfantEcran, u"1"_s);
    environnement.insert(u"QT_SCALE_FACTOR"_s, QString::number(echelle));
    QProcess enfant;
    enfant.setProcessEnvironment(environnement);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    DemarrerCopieDuProgramme(enfant, QString::fromLatin1(test),
                             {u"-platform"_s, u"offscreen:configfile="_s + configuration.fileName()});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(u"[  PASSED  ] 1 test"_s)) << sortie.toStdString();
}

// The frame of a window shown, title bar included, once the desktop has framed and placed it.
QRect CadreVu(QWidget &fenetre)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::qWaitFor([&fenetre] { return fenetre.frameGeometry() != fenetre.geometry(); }, 2000);
    // A window manager may move it once more after framing it: the frame is read once it holds
    // still.
    if (QGuiApplication::platformName() != u"offscreen"_s) {
        QRect avant;
        QDeadlineTimer limite(3000);
        do {
            avant = fenetre.frameGeometry();
            QTest::qWait(150);
        } while (fenetre.frameGeometry() != avant && !limite.hasExpired());
    }
    return fenetre.frameGeometry();
}

// A competition of the season, for the competition sheet to show.
TCompet *AjouterCompet(TExercice &exercice)
{
    auto nouvelle = std::make_unique<TCompet>(&exercice.Compets());
    nouvelle->SetIntitule(u"Open de la côte"_s);
    TCompet *compet = nouvelle.get();
    exercice.Compets().AjouterCompet(std::move(nouvelle));
    return compet;
}

bool EstEnfant()
{
    return qEnvironmentVariableIsSet(qPrintable(EnfantEcran));
}

// The main window's normal place, saved as the program saves it when it closes.
void Placer(const QRect &rectangle)
{
    SauverPlacementFenetre(u"Position MainFrame"_s,
                           {rectangle.left(), rectangle.top(), rectangle.width(), rectangle.height(), 0});
}

// The main window put back from a place saved on another screen: whole inside this screen's free
// area, at the size it had wherever that fits.
void VerifierFenetrePrincipale(const QRect &sauvee, bool tient)
{
    SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                     .arg(sauvee.left())
                     .arg(sauvee.top())
                     .arg(sauvee.width())
                     .arg(sauvee.height())
                     .toStdString());
    Placer(sauvee);
    TMain main;
    main.TimerSplashTimer();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QRect zone = main.screen()->availableGeometry();
    EXPECT_TRUE(zone.contains(main.frameGeometry()))
        << main.frameGeometry().left() << "," << main.frameGeometry().top() << " " << main.frameGeometry().width()
        << "x" << main.frameGeometry().height();
    if (tient)
        EXPECT_EQ(main.size(), sauvee.size());
    else
        EXPECT_LT(main.height(), sauvee.height());
}

} // namespace

TEST(PlacementFenetres, LaFenetrePrincipaleRevientDansLEcran)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the window stands when no place is saved.
    const QRect propre = TMain().geometry();
    // Where it fits, the window comes back exactly where it was.
    Placer(QRect(30, 40, 740, 480));
    {
        TMain main;
        EXPECT_EQ(main.geometry(), QRect(30, 40, 740, 480));
    }
    // A place that differs from the window's own by one value only: that value comes back too.
    const struct {
        const char *Nom;
        QRect Sauvee;
        int (QRect::*Valeur)() const;
    } seules[] = {
        {"la hauteur seule", propre.adjusted(0, 0, 0, 40), &QRect::height},
        {"la largeur seule", propre.adjusted(0, 0, 30, 0), &QRect::width},
        {"la gauche seule", propre.translated(30, 0), &QRect::left},
        {"le haut seul", propre.translated(0, 30), &QRect::top},
    };
    for (const auto &c : seules) {
        SCOPED_TRACE(c.Nom);
        Placer(c.Sauvee);
        TMain main;
        EXPECT_EQ((main.geometry().*c.Valeur)(), (c.Sauvee.*c.Valeur)());
    }
    const struct {
        QRect Sauvee;
        bool Tient;
    } cas[] = {
        // Below and right of the screen's free area, as after a change to a smaller screen.
        {QRect(zone.right() - 300, zone.bottom() - 200, 700, 450), true},
        {QRect(-2000, -50, 700, 450), true},
        // Larger than the screen.
        {QRect(100, 80, zone.width() + 700, zone.height() + 400), false},
    };
    for (const auto &c : cas)
        VerifierFenetrePrincipale(c.Sauvee, c.Tient);
}

// At the scale factor 2 on a screen of 1920 x 1080, the competition sheet is higher than the
// screen's free area: it opens at its top, its Ok and Annuler on screen, and its content scrolls so
// that Tab reaches every control in sight. The main window saved at the scale 1 comes back inside.
TEST(PlacementFenetres, AuFacteurDEchelle2UnDialogueTropHautMontreSesBoutons)
{
    if (!EstEnfant()) {
        SurEcran("PlacementFenetres.AuFacteurDEchelle2UnDialogueTropHautMontreSesBoutons", 1920, 1080, 2);
        return;
    }
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(zone.size(), QSize(960, 540));
    VerifierFenetrePrincipale(QRect(100, 80, 1500, 900), false);
    VerifierFenetrePrincipale(QRect(500, 300, 700, 450), true);

    TExercice exercice;
    TCompet *compet = AjouterCompet(exercice);
    TMain main;
    main.TimerSplashTimer();
    main.show();
    TFenetres fenetres(&main);
    fenetres.FicheCompet->SetCompet(compet);
    QuandVisible<TFicheCompet>([&zone](TFicheCompet &fiche) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
        const QRect cadre = fiche.frameGeometry();
        EXPECT_TRUE(zone.contains(cadre)) << cadre.top() << " " << cadre.height();
        EXPECT_EQ(cadre.top(), zone.top());
        QPushButton *ok = fiche.findChild<QPushButton *>(u"BoutonOk"_s);
        QPushButton *annuler = fiche.findChild<QPushButton *>(u"BoutonAnnuler"_s);
        for (const QPushButton *bouton : {ok, annuler}) {
            ASSERT_NE(bouton, nullptr);
            EXPECT_TRUE(bouton->isVisible());
            const QRect place(bouton->mapTo(&fiche, QPoint(0, 0)), bouton->size());
            EXPECT_TRUE(fiche.rect().contains(place)) << bouton->objectName().toStdString();
        }
        // Tab goes down to the bracket button, last before Ok, which comes into sight above the buttons.
        auto *tableau = fiche.findChild<QPushButton *>(u"BoutonTableau"_s);
        for (int i = 0; i < 40 && QApplication::focusWidget() != tableau; ++i)
            FrapperAuFocus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), tableau);
        const QRect place(tableau->mapTo(&fiche, QPoint(0, 0)), tableau->size());
        EXPECT_GE(place.top(), 0);
        EXPECT_LE(place.bottom(), ok->mapTo(&fiche, QPoint(0, 0)).y());
        fiche.reject();
    });
    fenetres.FicheCompet->ShowModal();
}

// A dialog higher than the screen's free area goes up to the top of it and stays where it stood
// across, its frame where it was put: moved by the size of its frame, it would stand beside it.
// Shown again, it opens where it was left.
TEST(PlacementFenetres, UnDialogueTropHautMonteSansSeDecaler)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    TFicheModale fiche(nullptr, u"FicheHaute"_s, u"Haute"_s);
    auto *disposition = new QVBoxLayout(&fiche);
    auto *contenu = new QWidget(&fiche);
    contenu->setMinimumSize(200, zone.height() + 100);
    disposition->addWidget(contenu);
    auto *ok = new QPushButton(u"OK"_s, &fiche);
    disposition->addWidget(ok);
    const QPoint coin(zone.left() + 100, zone.top() + 60);
    fiche.move(coin);
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        fiche.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
        EXPECT_TRUE(zone.contains(fiche.frameGeometry()));
        EXPECT_EQ(fiche.frameGeometry().topLeft(), QPoint(coin.x(), zone.top()));
        EXPECT_TRUE(ok->isVisible());
        fiche.hide();
    }
}

// A dialog shown again over the main window opens where it opened the first time, whether the
// program centres it on the screen (the member query) or Qt places it over its owner (the
// competition sheet); one that the program centres has its frame in the middle of the screen, one
// placed over its owner follows the main window when it moves.
TEST(PlacementFenetres, UnDialogueRouvertSOuvreOuIlSEstOuvert)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TExercice exercice;
    TCompet *compet = AjouterCompet(exercice);
    TMain main;
    main.TimerSplashTimer();
    main.show();
    CadreVu(main);
    TFenetres fenetres(&main);
    fenetres.FicheCompet->SetCompet(compet);
    const struct {
        const char *Nom;
        TFicheModale *Fiche;
        bool Centree;
    } cas[] = {
        {"la requête sur les adhérents", fenetres.FicheCriteresRequete, true},
        {"la fiche de compétition", fenetres.FicheCompet, false},
    };
    const QRect zone = main.screen()->availableGeometry();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<QRect> cadres;
        for (int fois = 0; fois < 3; ++fois) {
            // Before the third showing the main window moves: the sheet follows it, the query not.
            if (fois == 2) {
                main.move(main.pos() + QPoint(40, 0));
                CadreVu(main);
            }
            QuandVisible<TFicheModale>([&cadres](TFicheModale &fiche) {
                cadres.push_back(CadreVu(fiche));
                fiche.reject();
            });
            c.Fiche->ShowModal();
        }
        ASSERT_EQ(cadres.size(), 3u);
        // At its first showing the dialog is placed with its owner's frame, whose bottom edge may
        // be a grip that a dialog of fixed size lacks: a few pixels, never a title bar.
        EXPECT_LE((cadres[1].topLeft() - cadres[0].topLeft()).manhattanLength(), 3)
            << cadres[0].left() << "," << cadres[0].top() << " then " << cadres[1].left() << "," << cadres[1].top();
        const QPoint suivi = cadres[2].topLeft() - cadres[1].topLeft() - (c.Centree ? QPoint() : QPoint(40, 0));
        EXPECT_LE(suivi.manhattanLength(), 3) << suivi.x() << "," << suivi.y();
        for (const QRect &cadre : cadres) {
            if (c.Centree)
                EXPECT_LE((cadre.center() - zone.center()).manhattanLength(), 3)
                    << cadre.center().x() << "," << cadre.center().y();
            else
                EXPECT_TRUE(main.frameGeometry().contains(cadre.center()))
                    << cadre.center().x() << "," << cadre.center().y();
        }
    }
}
