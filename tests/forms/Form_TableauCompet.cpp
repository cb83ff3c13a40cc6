// The bracket window: places typed over the drawing with the entry keys, printing whole, by
// page or one heat through the choice dialog, the copy to the clipboard, and its two dialogs.

#include "forms/competitions/Form_TableauCompet.h"

#include "common/Dessin.h"
#include "competition/Outils.h"
#include "components/EditCompet.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/CanevasAttendu.h"
#include "support/Enregistreur.h"
#include "support/ImprimantesPdf.h"
#include "support/QuandVisible.h"
#include "widgets/BarreOutils.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A bracket of `nb` participants in the window, shown and active, with PDF printers.
class FenetreTableau : public ::testing::Test {
protected:
    // Builds a competition of `nb` participants of the given type, places its first round, then
    // hands the bracket to the window. The start and end days set here appear in the printed
    // final's title.
    void Ouvrir(int nb, int type)
    {
        Competition = std::make_unique<TCompetition>(nb, type);
        Competition->Compet->SetDateDebut(EncoderDate(2024, 6, 1));
        Competition->Compet->SetDateFin(EncoderDate(2024, 6, 2));
        Competition->Tableau().PlacerPremierTour();
        Fiche.SetTableau(&Competition->Tableau());
        Fiche.show();
        // The window must be active before any test sends keys, because Touche sends each key to
        // the focus widget.
        QApplication::setActiveWindow(&Fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fiche));
    }

    TTableauCompet &Tableau() { return Competition->Tableau(); }
    QAbstractScrollArea *Vue() { return Fiche.findChild<QAbstractScrollArea *>(QStringLiteral("ScrollBox")); }
    TEditCompet *Edit() { return Fiche.findChild<TEditCompet *>(QStringLiteral("EditSaisie")); }
    // Classement of row `ligne` in heat `serie`, which is the place typed into that cell.
    int Place(int serie, int ligne) { return Ligne(Tableau(), serie, ligne).Classement(); }

    // A key as the user types it: to the control that has the focus.
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modifs = Qt::NoModifier)
    {
        // Falls back to the window itself when nothing has focus, so F2 can reach the form before
        // any editor exists.
        QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : &Fiche;
        QTest::keyClick(cible, touche, modifs);
    }

    // Prints what is chosen at `choix` in the choice dialog.
    void Imprimer(int choix)
    {
        // Registered before the trigger because the choice dialog is modal. Index 0 is the whole
        // bracket, then the pages if there are any, then the heats, then the final, as
        // PagesPuisSeriesPuisLaFinale checks.
        QuandVisible<TFicheChoixImpressionCompet>([choix](TFicheChoixImpressionCompet &f) {
            f.findChild<QComboBox *>(QStringLiteral("ComboBox"))->setCurrentIndex(choix);
            f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
        });
        Action(QStringLiteral("BoutonPrint"))->trigger();
    }

    QAction *Action(const QString &nom) { return Fiche.findChild<QAction *>(nom); }

    // Collects the message boxes shown during the test, read back through Messages() with their
    // Texte and Titre.
    TEnregistreurMessages Messages;
    TNomClub Club{QStringLiteral("Surf Club")};
    // Records print jobs as PDFs. Travaux counts jobs started and Imprimes() those completed, so a
    // cancelled job shows in the first and not in the second.
    TImprimantesPdf Pdf;
    TFichePrintProgress Progression;
    TFicheChoixImpressionCompet Choix;
    TFicheAideTouches Aide;
    // Declared after the three dialogs it is given, so it is built after them and destroyed before
    // them.
    TFicheTableauCompet Fiche{Progression, Choix, Aide};
    std::unique_ptr<TCompetition> Competition;
};

// Opens a new choice dialog modally over `tableau` and reads every combo entry. When `pages` is
// given, it also stores GetPage() for each index, selecting that index first. It then cancels, so
// nothing is printed.
QStringList Choix(const TTableauCompet &tableau, std::vector<int> *pages = nullptr)
{
    TFicheChoixImpressionCompet f;
    f.SetTableau(&tableau);
    QStringList textes;
    QuandVisible<TFicheChoixImpressionCompet>([&](TFicheChoixImpressionCompet &fiche) {
        auto *combo = fiche.findChild<QComboBox *>(QStringLiteral("ComboBox"));
        EXPECT_EQ(fiche.focusWidget(), combo);
        EXPECT_EQ(combo->currentIndex(), 0);
        for (int i = 0; i < combo->count(); ++i) {
            textes << combo->itemText(i);
            combo->setCurrentIndex(i);
            if (pages)
                pages->push_back(fiche.GetPage());
        }
        // reject makes ShowModal return ResultatAnnuler, which the check below expects.
        fiche.reject();
    });
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatAnnuler);
    return textes;
}

} // namespace

TEST(FicheChoixImpressionCompet, PagesPuisSeriesPuisLaFinale)
{
    TCompetition petit(10, 1);
    std::vector<int> pages;
    EXPECT_EQ(Choix(petit.Tableau(), &pages),
              QStringList({QStringLiteral("Tableau entier"), QStringLiteral("Série n°1"), QStringLiteral("Série n°2"),
                           QStringLiteral("Série finale")}));
    // With 10 participants there are no page entries, so the values run 0 for the whole bracket,
    // then 1 and 2 for the heats, then 3 for the final.
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3}));

    TCompetition grand(64, 6);
    pages.clear();
    const QStringList textes = Choix(grand.Tableau(), &pages);
    // 1 whole bracket + 2 pages + 30 heats + 1 final = 34 entries.
    ASSERT_EQ(textes.size(), 34);
    EXPECT_EQ(textes.mid(0, 4),
              QStringList({QStringLiteral("Tableau entier"), QStringLiteral("Tableau entier - page n°1"),
                           QStringLiteral("Tableau entier - page n°2"), QStringLiteral("Série n°1")}));
    EXPECT_EQ(textes[32], QStringLiteral("Série n°30"));
    EXPECT_EQ(textes[33], QStringLiteral("Série finale"));
    EXPECT_EQ(pages[0], 0);
    // Page n is returned as -n and heat n as n. The final comes one past the last heat, at 31.
    EXPECT_EQ(pages[1], -1);
    EXPECT_EQ(pages[2], -2);
    EXPECT_EQ(pages[3], 1);
    EXPECT_EQ(pages[33], 31);
}

TEST(FicheAideTouches, ListeLesTouches)
{
    TFicheAideTouches f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Aide pour remplir le tableau de compétition"));
    QStringList textes;
    // The labels are read in order, Label1 to Label7.
    for (int i = 1; i <= 7; ++i)
        textes << f.findChild<QLabel *>(QStringLiteral("Label%1").arg(i))->text();
    EXPECT_EQ(textes, QStringList({
                          QStringLiteral("Touches pour remplir les places dans le tableau de compétition :"),
                          QStringLiteral("- F2 pour lancer l'édition"),
                          QStringLiteral("- Esc. pour arrêter l'édition"),
                          QStringLiteral("- Tab pour passer à la place suivante"),
                          QStringLiteral("- Shift+Tab pour revenir à la place précédente"),
                          QStringLiteral("- Double clic pour éditer la place sur laquelle le double clic a été fait"),
                          QStringLiteral("- Clic pour arrêter l'édition"),
                      }));
    QuandVisible<TFicheAideTouches>(
        [](TFicheAideTouches &fiche) { fiche.findChild<QPushButton *>(QStringLiteral("BoutonFermer"))->click(); });
    // Closing with BoutonFermer counts as ResultatOk, not as a cancel.
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatOk);
}

TEST_F(FenetreTableau, Fenetre)
{
    EXPECT_EQ(Fiche.windowTitle(), QStringLiteral("Tableau de compétition"));
    EXPECT_EQ(Fiche.size(), QSize(620, 400));
    const struct {
        const char *nom;
        const char *bulle;
    } boutons[] = {{"BoutonPrintSetup", "Configuration de l'imprimante..."},
                   {"BoutonPrint", "Imprimer"},
                   {"BoutonCopier", "Copie le tableau dans le presse papier..."},
                   {"BoutonAide", "Aide..."}};
    for (const auto &b : boutons)
        EXPECT_EQ(Action(QString::fromUtf8(b.nom))->toolTip(), QString::fromUtf8(b.bulle)) << b.nom;
    EXPECT_EQ(Action(QStringLiteral("BoutonPrint"))->icon().pixmap(16).toImage(),
              IconeImprimante().pixmap(16).toImage());
    // Without a bracket there are no scroll bars and the commands on it do nothing.
    EXPECT_EQ(Vue()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With no bracket, the print command starts no job at all.
    Action(QStringLiteral("BoutonPrint"))->trigger();
    EXPECT_TRUE(Pdf.Travaux.empty());

    Ouvrir(64, 6);
    EXPECT_EQ(Vue()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    int largeur = Tableau().GetLargeur();
    // Converts `largeur` in place from logical units to pixels and reports whether that succeeded.
    // The horizontal range is then the bracket's pixel width minus the visible width.
    ASSERT_TRUE(LongueurLogiqueVersPixels(largeur));
    EXPECT_EQ(Vue()->horizontalScrollBar()->maximum(), largeur - Vue()->viewport()->width());
}

TEST_F(FenetreTableau, PlacesTapeesAuClavier)
{
    Ouvrir(10, 1);
    // Tab before any entry does nothing, and the focus stays where it was.
    QWidget *focus = QApplication::focusWidget();
    // No editor exists yet, so Tab must neither create one nor move the focus.
    Touche(Qt::Key_Tab);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focus);

    // F2 opens the editor on heat 1, row 1, and gives it the focus.
    Touche(Qt::Key_F2);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->isVisible());
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Tableau().EditSaisie()->Serie, 1);
    EXPECT_EQ(Tableau().EditSaisie()->Ligne, 1);

    Touche(Qt::Key_3);
    // Tab stores the 3 at (1,1) and moves to row 2, keeping the focus in the editor.
    Touche(Qt::Key_Tab);
    EXPECT_EQ(Place(1, 1), 3);
    EXPECT_EQ(Tableau().EditSaisie()->Ligne, 2);
    EXPECT_TRUE(Edit()->hasFocus());
    Touche(Qt::Key_1);
    // Qt reports Shift+Tab as Key_Backtab with Shift. It stores the 1 at (1,2), goes back to row 1
    // and shows the 3 already stored there.
    Touche(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Place(1, 2), 1);
    EXPECT_EQ(Tableau().EditSaisie()->Ligne, 1);
    EXPECT_EQ(Edit()->text(), QStringLiteral("3"));

    // Escape ends the entry and keeps the window open.
    Touche(Qt::Key_2);
    // Escape stores what was typed, so (1,1) goes from 3 to 2 and the editor hides.
    Touche(Qt::Key_Escape);
    EXPECT_EQ(Place(1, 1), 2);
    EXPECT_TRUE(Edit()->isHidden());
    EXPECT_TRUE(Fiche.isVisible());

    // Closing with an entry open stores the place typed, and the editor goes.
    Touche(Qt::Key_F2);
    // One Tab after F2 reaches row 2, so the 4 lands in (1,2), which shows F2 starting again from
    // row 1.
    Touche(Qt::Key_Tab);
    Touche(Qt::Key_4);
    Fiche.close();
    EXPECT_EQ(Place(1, 2), 4);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(Tableau().EditSaisie(), nullptr);
    // The whole sequence of entries shows no message.
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(FenetreTableau, DoubleClicSurUnePlaceDuTableauDefile)
{
    Ouvrir(64, 6);
    QScrollBar *v = Vue()->verticalScrollBar();
    QScrollBar *h = Vue()->horizontalScrollBar();
    // Scrolling half down and a third across makes the test exercise the offset between bracket
    // and viewport coordinates.
    v->setValue(v->maximum() / 2);
    h->setValue(h->maximum() / 3);
    // A place cell of the first round, seen in the scrolled view.
    int serie = 1;
    TRect cellule;
    // Takes row 2 of each of the first 16 heats, converts it to pixels and subtracts the scroll
    // offsets to get viewport coordinates. The loop stops at the first cell lying wholly inside
    // the viewport, and the assert fails if none does.
    for (; serie <= 16; ++serie) {
        cellule = Tableau().GetSerie(serie)->RectPlaceLogique(2);
        ASSERT_TRUE(RectLogiqueVersPixels(cellule));
        cellule.Left -= h->value();
        cellule.Right -= h->value();
        cellule.Top -= v->value();
        cellule.Bottom -= v->value();
        if (cellule.Top > 0 && cellule.Bottom < Vue()->viewport()->height() && cellule.Left > 0 &&
            cellule.Right < Vue()->viewport()->width())
            break;
    }
    ASSERT_LE(serie, 16);
    const QPoint milieu((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2);
    // A double click at the cell's middle must pick that heat and row despite the scrolling, and
    // open the editor over the click point.
    QTest::mouseDClick(Vue()->viewport(), Qt::LeftButton, Qt::NoModifier, milieu);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Tableau().EditSaisie()->Serie, serie);
    EXPECT_EQ(Tableau().EditSaisie()->Ligne, 2);
    EXPECT_TRUE(Edit()->geometry().contains(milieu));

    // A click ends the entry.
    Touche(Qt::Key_1);
    // The click at (2,2) lands on the viewport and not on the editor. It ends the entry and stores
    // the 1 typed.
    QTest::mouseClick(Vue()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(Edit()->isHidden());
    EXPECT_EQ(Place(serie, 2), 1);
}

TEST_F(FenetreTableau, ImprimeUnePageUneSerieOuToutSansHistorique)
{
    Ouvrir(64, 6);
    // Index 2 is "Tableau entier - page n°2": a single page holding the 1/2 finals, without the
    // club name.
    Imprimer(2); // page 2
    ASSERT_EQ(Pdf.Imprimes().size(), 1u);
    const TImprimantesPdf::TTravail page2 = Pdf.Imprimes()[0];
    EXPECT_EQ(page2.Titre, QStringLiteral("Tableau de compétition"));
    EXPECT_EQ(page2.Orientation, QPageLayout::Portrait);
    EXPECT_EQ(page2.Imprimante, QStringLiteral("défaut"));
    EXPECT_EQ(TImprimantesPdf::NbPages(page2), 1);
    EXPECT_TRUE(TImprimantesPdf::TextePage(page2, 1).contains(QStringLiteral("1/2 FINALE")));
    EXPECT_FALSE(TImprimantesPdf::TextePage(page2, 1).contains(QStringLiteral("Surf Club")));

    // The whole bracket prints as one job of two A4 pages, the 1/16 finals on the first and the
    // 1/4 finals on the second.
    Imprimer(0); // whole bracket: two pages in one job, portrait as the bracket is laid out
    ASSERT_EQ(Pdf.Imprimes().size(), 2u);
    EXPECT_FALSE(Tableau().TableauPaysage());
    EXPECT_EQ(Pdf.Imprimes()[1].Orientation, QPageLayout::Portrait);
    EXPECT_EQ(TImprimantesPdf::NbPages(Pdf.Imprimes()[1]), 2);
    for (int page = 1; page <= 2; ++page) {
        const TPagePdf feuille = TImprimantesPdf::LirePage(Pdf.Imprimes()[1], page);
        EXPECT_NEAR(feuille.Largeur, LargeurPageA4, 1) << page;
        EXPECT_NEAR(feuille.Hauteur, HauteurPageA4, 1) << page;
    }
    EXPECT_TRUE(TImprimantesPdf::TextePage(Pdf.Imprimes()[1], 1).contains(QStringLiteral("1/16 FINALE")));
    EXPECT_TRUE(TImprimantesPdf::TextePage(Pdf.Imprimes()[1], 2).contains(QStringLiteral("1/4 FINALE")));

    // The page rectangle is the printer's only while it prints.
    EXPECT_EQ(Tableau().RectPage(), TRect{});
    // Cancelling the choice prints nothing.
    QuandVisible<TFicheChoixImpressionCompet>([](TFicheChoixImpressionCompet &f) { f.reject(); });
    Action(QStringLiteral("BoutonPrint"))->trigger();
    // Cancelling starts no job, and the competition list still holds only this one competition.
    EXPECT_EQ(Pdf.Travaux.size(), 2u);
    EXPECT_EQ(Competition->Compet->Compets()->NbCompets(), 1);
    EXPECT_TRUE(Messages.Messages().empty());
}

TEST_F(FenetreTableau, LaFinaleAgrandieAvecSaCategorie)
{
    Ouvrir(10, 1);
    // With 10 participants, index 3 is the final. It prints alone, with a title line made of the
    // club, the competition, its days and its category.
    Imprimer(3); // "Série finale"
    ASSERT_EQ(Pdf.Imprimes().size(), 1u);
    const QString texte = TImprimantesPdf::TextePage(Pdf.Imprimes()[0], 1);
    EXPECT_TRUE(texte.contains(QStringLiteral("Surf Club - Coupe de la Côte (01/06/2024 - 02/06/2024) - Benjamins")));
    EXPECT_TRUE(texte.contains(QStringLiteral("FINALE")));
    EXPECT_FALSE(texte.contains(QStringLiteral("1/2 FINALE")));
    EXPECT_EQ(Pdf.Imprimes()[0].Orientation, Tableau().SeriePaysage() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // An A4 sheet in that orientation, although the printer came with Letter paper.
    const TPagePdf feuille = TImprimantesPdf::LirePage(Pdf.Imprimes()[0], 1);
    // Width and height swap when SeriePaysage is set, giving an A4 sheet whatever paper the
    // printer reported.
    EXPECT_NEAR(feuille.Largeur, Tableau().SeriePaysage() ? HauteurPageA4 : LargeurPageA4, 1);
    EXPECT_NEAR(feuille.Hauteur, Tableau().SeriePaysage() ? LargeurPageA4 : HauteurPageA4, 1);
}

TEST_F(FenetreTableau, UneTacheParCopieDerriereLaProgression)
{
    Ouvrir(10, 1);
    Pdf.CopiesSaisies = 2;
    // Going through printer setup makes the next jobs use the printer chosen there ("dialogue")
    // instead of the default one, with the two copies entered.
    Action(QStringLiteral("BoutonPrintSetup"))->trigger();
    EXPECT_TRUE(Fiche.ImprimanteChoisie());
    QStringList etats;
    // Runs as each job starts. It records the progress label and checks that the progress window
    // is shown at that moment.
    Pdf.AuDebutTravail = [&](int) {
        etats << Progression.findChild<QLabel *>(QStringLiteral("LabelStatus"))->text();
        EXPECT_TRUE(Progression.isVisible());
    };
    Imprimer(0);
    ASSERT_EQ(Pdf.Imprimes().size(), 2u);
    EXPECT_EQ(Pdf.Imprimes()[1].Imprimante, QStringLiteral("dialogue"));
    EXPECT_EQ(Pdf.Imprimes()[0].Orientation, QPageLayout::Landscape);
    // Two copies make two jobs, each numbered in the status text. The progress window is hidden
    // once both are done.
    EXPECT_EQ(etats, QStringList({QStringLiteral("Impression tableau de compétition (1/2)..."),
                                  QStringLiteral("Impression tableau de compétition (2/2)...")}));
    EXPECT_FALSE(Progression.isVisible());

    // A cancel seen during the first copy stops the run.
    Pdf.AuDebutTravail = [&](int) { Progression.BoutonAnnulerClick(); };
    // The cancel lands during the first copy, so Travaux gains that started job while Imprimes
    // stays at 2, and no second copy starts.
    Imprimer(0);
    EXPECT_EQ(Pdf.Imprimes().size(), 2u);
    EXPECT_EQ(Pdf.Travaux.size(), 3u);
}

TEST_F(FenetreTableau, SansImprimanteUnMessageEtRien)
{
    Ouvrir(10, 1);
    // With no default printer, any job starting fails the test through AuDebutTravail.
    Pdf.ImprimanteParDefaut = false;
    Pdf.AuDebutTravail = [](int) { ADD_FAILURE() << "no job without a printer"; };
    Imprimer(0);
    // A single error message is shown, and the progress window never stays open.
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, QStringLiteral("Aucune imprimante par défaut n'est installée."));
    EXPECT_EQ(Messages.Messages()[0].Titre, QStringLiteral("Erreur"));
    EXPECT_FALSE(Progression.isVisible());
}

TEST_F(FenetreTableau, CopieLeTableauEntierEnImage)
{
    QClipboard *pressePapier = QApplication::clipboard();
    pressePapier->clear();
    // Copying with no bracket puts no image on the clipboard.
    Action(QStringLiteral("BoutonCopier"))->trigger();
    EXPECT_TRUE(pressePapier->image().isNull());

    Ouvrir(10, 1);
    Action(QStringLiteral("BoutonCopier"))->trigger();
    int largeur = Tableau().GetLargeur();
    int hauteur = Tableau().GetHauteur();
    ASSERT_TRUE(LongueurLogiqueVersPixels(largeur) && LongueurLogiqueVersPixels(hauteur));
    const QImage image = pressePapier->image();
    // The image has the bracket's full size in pixels, not the size of the visible part.
    EXPECT_EQ(image.size(), QSize(largeur, hauteur));
    // The bracket is drawn on it, as the window shows it.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    bool dessine = false;
    for (int y = 0; y < rgb.height() && !dessine; ++y)
        for (int x = 0; x < rgb.width() && !dessine; ++x)
            dessine = rgb.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(dessine);
    // The copied image must match, pixel for pixel, the one the window draws from the same
    // bracket.
    EXPECT_EQ(rgb, Fiche.ImageTableau().convertToFormat(QImage::Format_RGB32));
}

TEST_F(FenetreTableau, UneGeometrieHorsLimitesEstSignaleeUneFois)
{
    // A heat placed beyond any size, as an old file may hold it.
    Competition = std::make_unique<TCompetition>(10, 1);
    Tableau().PlacerPremierTour();
    // Half the largest int, so converting or extending this rectangle overflows an int. Ouvrir is
    // not used because it would place the first round again after this change.
    Tableau().GetSerie(1)->SetRectGrille(0, 0, std::numeric_limits<int>::max() / 2, 10);
    Fiche.SetTableau(&Tableau());
    Fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fiche));
    // Two repaints and the pending events, yet the assert below expects a single message, so the
    // overflow is reported only once while painting.
    Vue()->viewport()->repaint();
    Vue()->viewport()->repaint();
    QApplication::processEvents();
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, QStringLiteral("Dépassement de capacité d'un entier"));
    EXPECT_EQ(Messages.Messages()[0].Titre, QStringLiteral("Erreur"));

    // The copy and the print say so too, and nothing reaches the printer.
    Action(QStringLiteral("BoutonCopier"))->trigger();
    Imprimer(0);
    // The copy and the print add one message each, bringing the count from 1 to 3. No page reaches
    // the printer, the progress window is hidden and the page rectangle is emptied again.
    ASSERT_EQ(Messages.Messages().size(), 3u);
    EXPECT_EQ(Messages.Messages()[2].Texte, QStringLiteral("Dépassement de capacité d'un entier"));
    EXPECT_TRUE(Pdf.Imprimes().empty());
    EXPECT_FALSE(Progression.isVisible());
    EXPECT_EQ(Tableau().RectPage(), TRect{});

    // So does a double click, which looks for the place under it, and no editor opens.
    QTest::mouseDClick(Vue()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The double click adds a fourth message while looking for the place under (20, 20), and
    // leaves no editor behind.
    ASSERT_EQ(Messages.Messages().size(), 4u);
    EXPECT_EQ(Messages.Messages()[3].Texte, QStringLiteral("Dépassement de capacité d'un entier"));
    EXPECT_EQ(Edit(), nullptr);
}
