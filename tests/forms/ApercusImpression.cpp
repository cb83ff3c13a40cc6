// What the five print previews share: their window, their pages at real size, and the print
// run, one job per copy on the default printer or the one of the print dialog, journalled.

#include "Apercus.h"
#include "competition/Compets.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "widgets/BarreOutils.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row per preview kind: how to build it, how to hand it its objects, and what the tests expect
// of it once printed or shown. Every test below loops over Cas(), so a new preview kind needs only
// a new row to go through all of them.
struct TCasApercu {
    QString Nom;
    QString Titre;
    // The preview, without its objects.
    std::function<std::unique_ptr<TApercuImpression>(TBancApercus &)> Creer;
    // Called after Creer. It is kept apart so that a test can build and show a preview with no
    // objects at all, as SansObjetRienNeSeDessineNiNeSImprime does.
    std::function<void(TApercuImpression &, TBancApercus &)> DonnerObjets;
    // Tool buttons beyond the print setup and print buttons that every preview has. Each is looked
    // up by object name, and its tooltip is compared exactly.
    std::vector<std::pair<QString, QString>> BoutonsEnPlus; // name, hint
    // Page count expected once the objects are given. Rows with fewer than 2 are skipped by the
    // test that scrolls across a page boundary.
    int Pages;
    // Title expected on each print job the run submits.
    QString Travail;
    // UneCopieSurLImprimanteParDefautPuisLHistorique fills both places with 1. For the accounting
    // row that gives "Impression bilan (1/1)...".
    QString Progression; // with %1 and %2
    // The single journal line expected after a run, however many copies were printed and even when
    // the run was cancelled partway.
    QString Historique;
    // Matched with contains(), so it needs only to be a substring of the page's extracted text.
    QString TexteImprime; // on the first printed page
};

// A static_cast with no runtime check. It is only correct because each row's DonnerObjets casts to
// the same class its own Creer builds; pairing a lambda with another row's Creer would be
// undefined behaviour.
template <class T> T &En(TApercuImpression &a)
{
    return static_cast<T &>(a);
}

// A function-local static, built on first use and shared by all tests. The row order is the order
// in which SCOPED_TRACE reports failures.
const std::vector<TCasApercu> &Cas()
{
    static const std::vector<TCasApercu> cas = {
        {QStringLiteral("FicheImpressionAdherent"),
         QStringLiteral("Impression d'un adhérent..."),
         [](TBancApercus &b) { return std::make_unique<TFicheImpressionAdherent>(b.Progression); },
         [](TApercuImpression &a, TBancApercus &b) { En<TFicheImpressionAdherent>(a).SetAdherent(b.Adherent()); },
         {},
         1,
         QStringLiteral("Impression adhérent"),
         QStringLiteral("Impression de l'adhérent (%1/%2)..."),
         QStringLiteral("Impression de l'adhérent \"Etcheverry Maïa\""),
         QStringLiteral("Les Glisseurs - Fiche adhérent")},
        {QStringLiteral("FicheImpressionCorrespondant"),
         QStringLiteral("Impression d'un correspondant..."),
         [](TBancApercus &b) { return std::make_unique<TFicheImpressionCorrespondant>(b.Progression); },
         [](TApercuImpression &a, TBancApercus &b) {
             En<TFicheImpressionCorrespondant>(a).SetCorrespondant(b.Correspondant());
         },
         {},
         1,
         QStringLiteral("Impression correspondant"),
         QStringLiteral("Impression du correspondant (%1/%2)..."),
         QStringLiteral("Impression du correspondant \"Surf Shop\""),
         QStringLiteral("Les Glisseurs - Fiche correspondant")},
        {QStringLiteral("FicheImpressionCompta"),
         QStringLiteral("Impression comptabilité..."),
         [](TBancApercus &b) { return std::make_unique<TFicheImpressionCompta>(b.Progression); },
         [](TApercuImpression &a, TBancApercus &b) {
             // The preview gets the address of the bench season's accounting, so the bench must
             // outlive the preview. Every test declares the bench before the preview.
             En<TFicheImpressionCompta>(a).SetComptabilite(&b.Exercice.Comptabilite());
         },
         {},
         1,
         QStringLiteral("Impression comptabilité"),
         QStringLiteral("Impression bilan (%1/%2)..."),
         QStringLiteral("Impression du bilan comptable"),
         QStringLiteral("Compte d'exploitation de l'exercice Saison 2026")},
        {QStringLiteral("FicheImpressionCompet"),
         QStringLiteral("Impression des participants..."),
         [](TBancApercus &b) { return std::make_unique<TFicheImpressionCompet>(b.Progression, b.SaisieCommentaire); },
         [](TApercuImpression &a, TBancApercus &b) { En<TFicheImpressionCompet>(a).SetCompet(b.Compet); },
         {{QStringLiteral("BoutonCopier"), QStringLiteral("Copier dans le presse papier")},
          {QStringLiteral("BoutonCommentaire"), QStringLiteral("Commentaire en entête...")}},
         2,
         QStringLiteral("Impression participants"),
         QStringLiteral("Impression des participants (%1/%2)..."),
         QStringLiteral("Impression des participants de la compétition \"Coupe de la Côte\""),
         QStringLiteral("Les Glisseurs - Coupe de la Côte (01/06/2026)")},
        {QStringLiteral("FicheImpressionAdherents"),
         QStringLiteral("Impression d'adhérents..."),
         [](TBancApercus &b) { return std::make_unique<TFicheImpressionAdherents>(b.Progression, b.ChoixChamps); },
         [](TApercuImpression &a, TBancApercus &b) {
             // The member-list preview needs both the season's member list and the bench's
             // selection criteria before it can count pages.
             En<TFicheImpressionAdherents>(a).SetAdherents(&b.Exercice.Adherents());
             En<TFicheImpressionAdherents>(a).SetCriteres(&b.Criteres);
         },
         {{QStringLiteral("BoutonChoixChamps"), QStringLiteral("Champs à visualiser")}},
         2,
         QStringLiteral("Impression requête adhérents"),
         QStringLiteral("Impression requête d'adhérents (%1/%2)..."),
         QStringLiteral("Impression requête d'adhérents"),
         QStringLiteral("Requête sur les adhérents")},
    };
    return cas;
}

// A preview with its objects, shown (not modally) so that it counts its pages.
struct TApercuOuvert {
    // The objects are given before show() because showing is what counts the pages. Showing first
    // would count an empty preview (see PagesRecompteesAChaqueOuverture, where the count follows
    // each opening).
    TApercuOuvert(const TCasApercu &c, TBancApercus &banc) : Apercu(c.Creer(banc))
    {
        c.DonnerObjets(*Apercu, banc);
        Apercu->show();
    }
    // Hides before the unique_ptr destroys the preview, so each loop turn closes its window before
    // the next row opens one.
    ~TApercuOuvert() { Apercu->hide(); }

    std::unique_ptr<TApercuImpression> Apercu;
};

// Reads the progress window's status label. findChild is dereferenced without a null check, so a
// renamed label crashes the test instead of failing it.
QString Etat(TFichePrintProgress &f)
{
    return f.findChild<QLabel *>(QStringLiteral("LabelStatus"))->text();
}

} // namespace

// Previews are built but never given objects or shown here. Only what exists from construction is
// checked: name, title, size and toolbar.
TEST(Apercus, FenetreEtBoutons)
{
    TBancApercus banc;
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        const auto apercu = c.Creer(banc);
        EXPECT_EQ(apercu->objectName(), c.Nom);
        EXPECT_EQ(apercu->windowTitle(), c.Titre);
        EXPECT_EQ(apercu->size(), QSize(620, 400));
        // The two common buttons come first, then the row's extra ones are appended, so every row
        // checks at least these two.
        std::vector<std::pair<QString, QString>> boutons = {
            {QStringLiteral("BoutonPrintSetup"), QStringLiteral("Configuration de l'imprimante...")},
            {QStringLiteral("BoutonPrint"), QStringLiteral("Imprimer")}};
        boutons.insert(boutons.end(), c.BoutonsEnPlus.begin(), c.BoutonsEnPlus.end());
        for (const auto &[nom, bulle] : boutons) {
            QAction *bouton = Bouton(*apercu, nom);
            // An ASSERT inside the loop returns from the whole test. A missing button in one row
            // therefore skips the rows after it.
            ASSERT_NE(bouton, nullptr) << nom.toStdString();
            EXPECT_EQ(bouton->toolTip(), bulle);
        }
        // A printer of the program's drawing, not the floppy disk that reads as saving.
        const QImage imprimer = Bouton(*apercu, QStringLiteral("BoutonPrint"))->icon().pixmap(16).toImage();
        EXPECT_EQ(imprimer, IconeImprimante().pixmap(16).toImage());
        EXPECT_NE(imprimer, apercu->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage());
        // No printer is chosen until the print setup button has been used (see
        // TroisCopiesDuDialogueTroisTravauxUneEntree).
        EXPECT_FALSE(apercu->ImprimanteChoisie());
    }
}

TEST(Apercus, SansObjetRienNeSeDessineNiNeSImprime)
{
    // One bench is shared by all five rows, so the checks after the loop cover the print clicks of
    // every preview together.
    TBancApercus banc;
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        const auto apercu = c.Creer(banc);
        apercu->show();
        // Without objects the count still gives one page, but nothing is drawn on it.
        EXPECT_EQ(apercu->NbPages(), 1);
        EXPECT_FALSE(PagesDessinees(*apercu));
        Bouton(*apercu, QStringLiteral("BoutonPrint"))->trigger();
        apercu->hide();
    }
    EXPECT_TRUE(banc.Pdf.Travaux.empty());
    // Zero here shows the print click returned before even asking for the default printer.
    EXPECT_EQ(banc.Pdf.NbChoixParDefaut, 0);
    EXPECT_TRUE(banc.Historique().isEmpty());
}

TEST(Apercus, PagesEnVraieGrandeurLesUnesSousLesAutres)
{
    TBancApercus banc;
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        TApercuOuvert ouvert(c, banc);
        EXPECT_EQ(ouvert.Apercu->NbPages(), c.Pages);
        // The paint box is sized by TaillePages from the page count alone. For a 2-page row it
        // must be the size of both pages stacked.
        EXPECT_EQ(PaintBox(*ouvert.Apercu)->size(), TBancApercus::TaillePages(c.Pages));
        EXPECT_TRUE(PagesDessinees(*ouvert.Apercu));
    }
}

// A preview draws only what shows: a long print-out opens on its first page without laying out
// the others' texts, and what it draws, scrolled anywhere, is what the whole pages show there.
TEST(Apercus, SeulCeQuiSeVoitEstDessine)
{
    TBancApercus banc;
    for (const TCasApercu &c : Cas()) {
        // Only the competition and member-list rows have two pages; the boundary checks below need
        // a second page.
        if (c.Pages < 2)
            continue;
        SCOPED_TRACE(c.Nom.toStdString());
        TApercuOuvert ouvert(c, banc);
        QWidget &pages = *PaintBox(*ouvert.Apercu);
        // Records the texts painted for a given region. Painting the whole rectangle gives the
        // reference list that the partial painting is checked against.
        TTextesPeints peints(pages);
        const QStringList tous = peints.Peindre(pages, QRegion(pages.rect()));
        // The top of the first page: its title and a line or two, none of the second page.
        TPoint haut{0, -300};
        ASSERT_TRUE(PointLogiqueVersPixels(haut));
        const QStringList enHaut = peints.Peindre(pages, QRegion(0, 0, pages.width(), haut.Y));
        // More than 50 texts for the whole surface, against 1 to 9 for the top strip, shows that
        // painting a strip skips almost everything outside it.
        EXPECT_GT(tous.size(), 50);
        EXPECT_GE(enHaut.size(), 1);
        EXPECT_LT(enHaut.size(), 10);
        for (const QString &texte : enHaut)
            EXPECT_TRUE(tous.contains(texte)) << texte.toStdString();

        // Scrolled across the boundary of the two pages, twice as a user scrolls there and back.
        const QImage entieres = pages.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QScrollArea &defilement = *ScrollBox(*ouvert.Apercu);
        QWidget &vue = *defilement.viewport();
        // Three positions: half a viewport above the bottom of the first page, back to the top,
        // then a third of a viewport above that bottom. With a 300-pixel viewport, that is page
        // height minus 150, then 0, then page height minus 100. The first and third straddle both
        // pages.
        for (const int y : {TBancApercus::TaillePages(1).height() - vue.height() / 2, 0,
                            TBancApercus::TaillePages(1).height() - vue.height() / 3}) {
            defilement.verticalScrollBar()->setValue(y);
            const QImage vu = vue.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The scroll bar may clamp the value it was given. The reference is therefore cut at
            // the offset actually reached, not at y.
            const int decalage = defilement.verticalScrollBar()->value();
            // Only the common width is compared, since the viewport and the page surface need not
            // be equally wide.
            const int largeur = std::min(vu.width(), entieres.width());
            EXPECT_EQ(vu.copy(0, 0, largeur, vu.height()), entieres.copy(0, decalage, largeur, vu.height())) << y;
        }
    }
}

TEST(Apercus, UneCopieSurLImprimanteParDefautPuisLHistorique)
{
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        // A fresh bench per row, so the job list, the journal and the message records start empty
        // each time.
        TBancApercus banc;
        TApercuOuvert ouvert(c, banc);
        std::vector<QString> etats;
        // Runs as each job starts. The progress window must already be visible then, and its
        // status text at that moment is recorded.
        banc.Pdf.AuDebutTravail = [&](int) {
            EXPECT_TRUE(banc.Progression.isVisible());
            etats.push_back(Etat(banc.Progression));
        };
        Bouton(*ouvert.Apercu, QStringLiteral("BoutonPrint"))->trigger();

        EXPECT_FALSE(banc.Progression.isVisible());
        ASSERT_EQ(banc.Pdf.Travaux.size(), 1u);
        const TImprimantesPdf::TTravail &travail = banc.Pdf.Travaux[0];
        EXPECT_TRUE(travail.Imprime);
        // "défaut" marks the default printer. No dialog was used, so that is the one the run must
        // ask for.
        EXPECT_EQ(travail.Imprimante, QStringLiteral("défaut"));
        EXPECT_EQ(travail.Titre, c.Travail);
        EXPECT_EQ(travail.Orientation, QPageLayout::Portrait);
        EXPECT_EQ(travail.CopiesImprimante, 1);
        // Exactly one status line, for copy 1 of 1.
        EXPECT_EQ(etats, std::vector<QString>{c.Progression.arg(1).arg(1)});
        // The printer gets the preview's pages, with what only printing adds.
        EXPECT_EQ(TImprimantesPdf::NbPages(travail), c.Pages);
        EXPECT_TRUE(TImprimantesPdf::TextePage(travail, 1).contains(c.TexteImprime));
        // A4 portrait sheets, although the printer came with Letter paper.
        for (int page = 1; page <= c.Pages; ++page) {
            const TPagePdf feuille = TImprimantesPdf::LirePage(travail, page);
            EXPECT_NEAR(feuille.Largeur, LargeurPageA4, 1) << page;
            EXPECT_NEAR(feuille.Hauteur, HauteurPageA4, 1) << page;
        }
        EXPECT_EQ(banc.Historique(), QStringList{c.Historique});
        // The newest agenda line carries the bench's user and the bench's fixed time, not the real
        // clock.
        const TLigneAgenda *entree = banc.Exercice.Agenda().GetLigne(banc.Exercice.Agenda().NbLignes() - 1);
        EXPECT_EQ(entree->Utilisateur(), QStringLiteral("tresorier"));
        EXPECT_EQ(entree->Date(), EncoderDateHeure(2026, 10, 3, 18, 30, 0));
    }
}

TEST(Apercus, TroisCopiesDuDialogueTroisTravauxUneEntree)
{
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        TBancApercus banc;
        TApercuOuvert ouvert(c, banc);
        // The copy count the dialog returns. It is applied by running one job per copy, not by the
        // printer's own copy count.
        banc.Pdf.CopiesSaisies = 3;
        Bouton(*ouvert.Apercu, QStringLiteral("BoutonPrintSetup"))->trigger();
        EXPECT_TRUE(ouvert.Apercu->ImprimanteChoisie());
        // Printing goes through the toolbar action after the dialog, so the printer chosen there
        // must still be in force.
        Bouton(*ouvert.Apercu, QStringLiteral("BoutonPrint"))->trigger();

        // The dialog's printer is kept: the default one is not asked for.
        EXPECT_EQ(banc.Pdf.NbChoixParDefaut, 0);
        ASSERT_EQ(banc.Pdf.Imprimes().size(), 3u);
        for (const auto &travail : banc.Pdf.Imprimes()) {
            EXPECT_EQ(travail.Imprimante, QStringLiteral("dialogue"));
            EXPECT_EQ(travail.CopiesImprimante, 1);
            EXPECT_EQ(TImprimantesPdf::NbPages(travail), c.Pages);
        }
        // The progress bar's maximum is the number of copies, one step per job.
        EXPECT_EQ(banc.Progression.findChild<QProgressBar *>(QStringLiteral("ProgressBar"))->maximum(), 3);
        // Three jobs still give a single journal line.
        EXPECT_EQ(banc.Historique(), QStringList{c.Historique});
    }
}

TEST(Apercus, AnnulationEntreDeuxCopiesArreteEtJournaliseQuandMeme)
{
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        TBancApercus banc;
        TApercuOuvert ouvert(c, banc);
        banc.Pdf.CopiesSaisies = 3;
        // The slot is called directly, not through its action; the chosen printer and copy count
        // must take effect either way.
        ouvert.Apercu->BoutonPrintSetupClick();
        // The user clicks Annuler while the second copy is drawn.
        banc.Pdf.AuDebutTravail = [&banc](int travail) {
            if (travail == 2)
                QMetaObject::invokeMethod(banc.Progression.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler")),
                                          &QPushButton::click, Qt::QueuedConnection);
        };
        ouvert.Apercu->BoutonPrintClick();

        // The second job was started but not printed, and no third job was started. The journal
        // line is still written for the partial run.
        ASSERT_EQ(banc.Pdf.Travaux.size(), 2u);
        EXPECT_TRUE(banc.Pdf.Travaux[0].Imprime);
        EXPECT_FALSE(banc.Pdf.Travaux[1].Imprime);
        EXPECT_FALSE(banc.Progression.isVisible());
        EXPECT_EQ(banc.Historique(), QStringList{c.Historique});
    }
}

TEST(Apercus, SansImprimanteRienNeSImprimeNiNeSeJournalise)
{
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        TBancApercus banc;
        TApercuOuvert ouvert(c, banc);
        // The bench reports no default printer. Nothing may be shown or submitted before that is
        // found out.
        banc.Pdf.ImprimanteParDefaut = false;
        bool progressionVue = false;
        banc.Pdf.AuDebutTravail = [&](int) { progressionVue = true; };
        // Called directly, the slot lets EImprimante escape to the caller. Through the toolbar
        // action the same error is caught and shown.
        EXPECT_THROW(ouvert.Apercu->BoutonPrintClick(), EImprimante);
        // From the toolbar, the error is shown in the error box.
        Bouton(*ouvert.Apercu, QStringLiteral("BoutonPrint"))->trigger();
        ASSERT_EQ(banc.Messages.Messages().size(), 1u);
        EXPECT_EQ(banc.Messages.Messages()[0].Texte, QStringLiteral("Aucune imprimante par défaut n'est installée."));
        EXPECT_EQ(banc.Messages.Messages()[0].Titre, QStringLiteral("Erreur"));
        EXPECT_EQ(banc.Messages.Messages()[0].Options, Mb::Erreur);
        EXPECT_FALSE(progressionVue);
        EXPECT_FALSE(banc.Progression.isVisible());
        EXPECT_TRUE(banc.Pdf.Travaux.empty());
        EXPECT_TRUE(banc.Historique().isEmpty());
    }
}

TEST(Apercus, LesFichesGardentLeurDefilementLesAutresRepartentDuHaut)
{
    // One bench for all rows, since only scrolling and reopening are checked.
    TBancApercus banc;
    for (const TCasApercu &c : Cas()) {
        SCOPED_TRACE(c.Nom.toStdString());
        TApercuOuvert ouvert(c, banc);
        QScrollBar *vertical = ScrollBox(*ouvert.Apercu)->verticalScrollBar();
        // The surface must be taller than the viewport by more than 300 pixels, or setValue(300)
        // would be clamped. The ASSERT ends the test at the first row that is too short.
        ASSERT_GT(vertical->maximum(), 300);
        vertical->setValue(300);
        ouvert.Apercu->hide();
        ouvert.Apercu->show();
        // Only the two single-sheet previews keep their scroll position across hide and show; the
        // three others must restart from the top.
        const bool fiche = c.Nom == u"FicheImpressionAdherent" || c.Nom == u"FicheImpressionCorrespondant";
        EXPECT_EQ(vertical->value(), fiche ? 300 : 0);
    }
}

TEST(Apercus, PagesRecompteesAChaqueOuverture)
{
    // The caller changes the objects between two openings: the surface follows.
    TBancApercus banc;
    TFicheImpressionCompet apercu(banc.Progression, banc.SaisieCommentaire);
    apercu.SetCompet(banc.Compet);
    apercu.show();
    EXPECT_EQ(apercu.NbPages(), 2);
    apercu.hide();
    // After the category change, reopening must recount: one page instead of two, with the paint
    // box shrunk to match.
    apercu.SetCategorie(1); // an empty category
    apercu.show();
    EXPECT_EQ(apercu.NbPages(), 1);
    EXPECT_EQ(PaintBox(apercu)->size(), TBancApercus::TaillePages(1));
    apercu.hide();
}

namespace {

// A preview whose page count is beyond any drawing surface.
class TApercuDemesure : public TApercuImpression {
public:
    explicit TApercuDemesure(TFichePrintProgress &progression)
        : TApercuImpression(progression, QStringLiteral("ApercuDemesure"), QStringLiteral("Aperçu"),
                            TGenrePages::Comptees, nullptr)
    {
    }

protected:
    // Reports an object as set, so the preview goes on to count its pages instead of stopping at
    // one empty page.
    bool ObjetDefini() const override { return true; }
    int CompterPages() override { return 1000000; }
    // Draws nothing; only the sizing of the surface is under test.
    void Dessiner(TCanevas &, bool) override {}
    TTextesImpression TextesImpression() const override { return {}; }
    // No season, so nothing here can be journalled.
    TExercice *Exercice() const override { return nullptr; }
};

} // namespace

// No bench here: just a message recorder, declared first so that it is in place before the preview
// exists, and a progress window for the constructor.
TEST(Apercus, UneSurfaceHorsDesEntiersSAfficheALOuverture)
{
    TEnregistreurMessages messages;
    TFichePrintProgress progression;
    TApercuDemesure apercu(progression);
    apercu.show();
    // The overflow is reported when the window opens, but the window still opens and stays open.
    EXPECT_TRUE(apercu.isVisible());
    // Exactly one message, the integer overflow error, with the standard error title.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Texte, QStringLiteral("Dépassement de capacité d'un entier"));
    EXPECT_EQ(messages.Messages()[0].Titre, QStringLiteral("Erreur"));
    apercu.hide();
}
