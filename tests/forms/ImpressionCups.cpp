// The print-outs on a real print server, whose queues come with Letter paper and the margins of
// their hardware: every job on A4 in its orientation, its words where the PDF printer puts them
// but for those in the sheet's border, which come just inside what the printer prints, its bold
// still bold, its title in the server's list; a printer without A4 refused.

#include "Apercus.h"
#include "common/Remplacement.h"
#include "competition/Outils.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "support/ServeurCups.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 0.5 mm: what pdftotext's boxes vary by between two renderings of one page.
constexpr double Precision = 5;
// A word in the border comes this close to the edge of what is printed, its line's top or left
// against it.
constexpr double PresDuBord = 25;

// Every preview of the season and the bracket window; they print on the print server, or on
// the bench's PDF printers once these are put back (InstallerSystemeImpression).
struct TBancCups : TBancApercus {
    TBancCups()
    {
        Competition.Compet->SetDateDebut(EncoderDate(2024, 6, 1));
        Competition.Compet->SetDateFin(EncoderDate(2024, 6, 2));
        Competition.Tableau().PlacerPremierTour();
        Adherent_.SetAdherent(Adherent());
        Compta.SetComptabilite(&Exercice.Comptabilite());
        Participants.SetCompet(Compet);
    }

    TRemplacement<TSystemeImpression *> ServeurReel{InstallerSystemeImpression, nullptr};

    TFicheImpressionAdherent Adherent_{Progression};
    TFicheImpressionCompta Compta{Progression};
    TFicheImpressionCompet Participants{Progression, SaisieCommentaire};
    TFicheChoixImpressionCompet Choix;
    TFicheAideTouches Aide;
    TFicheTableauCompet Tableau{Progression, Choix, Aide};
    TCompetition Competition{10, 1};
};

struct TCasImpression {
    const char *Nom;
    QString Titre;
    QPageLayout::Orientation Orientation;
    std::function<void(TBancCups &)> Imprimer;
};

void ImprimerApercu(TApercuImpression &apercu)
{
    apercu.show();
    apercu.BoutonPrintClick();
    apercu.hide();
}

const std::vector<TCasImpression> &Impressions()
{
    static const std::vector<TCasImpression> cas = {
        {"compte d'exploitation", QStringLiteral("Impression comptabilité"), QPageLayout::Portrait,
         [](TBancCups &b) { ImprimerApercu(b.Compta); }},
        {"fiche adhérent", QStringLiteral("Impression adhérent"), QPageLayout::Portrait,
         [](TBancCups &b) { ImprimerApercu(b.Adherent_); }},
        {"liste des participants", QStringLiteral("Impression participants"), QPageLayout::Portrait,
         [](TBancCups &b) { ImprimerApercu(b.Participants); }},
        {"tableau entier", QStringLiteral("Tableau de compétition"), QPageLayout::Landscape,
         [](TBancCups &b) {
             ASSERT_TRUE(b.Competition.Tableau().TableauPaysage());
             // As the competition sheet opens it: the window lets its bracket go when it closes.
             b.Tableau.SetTableau(&b.Competition.Tableau());
             b.Tableau.show();
             QuandVisible<TFicheChoixImpressionCompet>([](TFicheChoixImpressionCompet &f) {
                 f.findChild<QComboBox *>(QStringLiteral("ComboBox"))->setCurrentIndex(0);
                 f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
             });
             b.Tableau.findChild<QAction *>(QStringLiteral("BoutonPrint"))->trigger();
             b.Tableau.hide();
         }},
    };
    return cas;
}

// The dark pixels of a word's box on a page rendered at 150 dpi.
int Encre(const QImage &image, const TPagePdf::TMot &mot)
{
    const double pixels = 150 / 254.0;
    int n = 0;
    for (int y = int(mot.Haut * pixels); y <= int(mot.Bas * pixels) && y < image.height(); ++y)
        for (int x = int(mot.Gauche * pixels); x <= int(mot.Droite * pixels) && x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// The extent of the words of one line of text around a word: those at its height that follow
// one another a blank apart.
TPagePdf::TMot Ligne(const TPagePdf &page, const TPagePdf::TMot &mot)
{
    TPagePdf::TMot ligne = mot;
    for (bool etendue = true; etendue;) {
        etendue = false;
        for (const TPagePdf::TMot &m : page.Mots) {
            if (std::abs(m.Haut - ligne.Haut) > 1 || (m.Gauche >= ligne.Gauche && m.Droite <= ligne.Droite))
                continue;
            const double blanc = (m.Bas - m.Haut) * 0.6;
            if (m.Gauche <= ligne.Droite + blanc && m.Droite >= ligne.Gauche - blanc) {
                ligne.Gauche = std::min(ligne.Gauche, m.Gauche);
                ligne.Droite = std::max(ligne.Droite, m.Droite);
                etendue = true;
            }
        }
    }
    return ligne;
}

// The ink of a PostScript printer's page, whose words ghostscript cannot read back, against the
// PDF printer's: each dark pixel of either within 0.5 mm of one of the other (where each mark
// is, and every mark there), as many of them (bold still bold).
void ComparerEncre(const QString &fichier, const QString &reference, int numero)
{
    SCOPED_TRACE(numero);
    const TPagePdf page = TImpressionPdf::LirePage(fichier, numero);
    EXPECT_NEAR(page.Largeur, LargeurPageA4, 1);
    EXPECT_NEAR(page.Hauteur, HauteurPageA4, 1);
    const QImage image = TImpressionPdf::ImagePage(fichier, numero, 100);
    const QImage attendue = TImpressionPdf::ImagePage(reference, numero, 100);
    ASSERT_EQ(image.size(), attendue.size());
    const auto noir = [](const QImage &i, int x, int y) {
        return x >= 0 && y >= 0 && x < i.width() && y < i.height() && qGray(i.pixel(x, y)) < 128;
    };
    const auto seuls = [&](const QImage &a, const QImage &b, int &encre) {
        int nombre = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (!noir(a, x, y))
                    continue;
                ++encre;
                bool proche = false;
                for (int dy = -2; dy <= 2 && !proche; ++dy)
                    for (int dx = -2; dx <= 2 && !proche; ++dx)
                        proche = noir(b, x + dx, y + dy);
                nombre += !proche;
            }
        return nombre;
    };
    int encre = 0, encreAttendue = 0;
    const int seulesImprimees = seuls(image, attendue, encre);
    const int seulesAttendues = seuls(attendue, image, encreAttendue);
    ASSERT_GT(encreAttendue, 0);
    EXPECT_LT(seulesImprimees, encre / 100);
    EXPECT_LT(seulesAttendues, encreAttendue / 100);
    EXPECT_NEAR(double(encre) / encreAttendue, 1.0, 0.15);
}

// A page of the server's job against the same page printed on the PDF printer, both read in
// the print-out's orientation: the same words, each in the same place unless the PDF printer
// puts it in the queue's border, whence it comes just inside; and as much ink for each.
void ComparerPage(const QString &queue, const QString &fichier, const QString &reference, int numero,
                  QPageLayout::Orientation orientation)
{
    SCOPED_TRACE(numero);
    const bool paysage = orientation == QPageLayout::Landscape;
    TPagePdf page = TImpressionPdf::LirePage(fichier, numero);
    // The sheet is A4 upright: a landscape page is turned on it.
    EXPECT_NEAR(page.Largeur, LargeurPageA4, 1);
    EXPECT_NEAR(page.Hauteur, HauteurPageA4, 1);
    ASSERT_FALSE(page.Mots.empty());
    EXPECT_EQ(page.Tournee(), paysage);
    if (page.Tournee())
        page = page.Redressee();
    const TPagePdf attendue = TImpressionPdf::LirePage(reference, numero);
    ASSERT_EQ(page.Mots.size(), attendue.Mots.size());

    QRectF zone = TServeurCups::ZoneImprimableA4(queue);
    if (paysage) // the queues' margins are the same on opposite edges
        zone = QRectF(zone.top(), zone.left(), zone.height(), zone.width());
    const QImage encre = TImpressionPdf::ImagePage(fichier, numero, 150);
    const QImage encreAttendue = TImpressionPdf::ImagePage(reference, numero, 150);
    // The sheet turned back a quarter clockwise, as the page was drawn.
    const QImage encreDroite = paysage ? encre.transformed(QTransform().rotate(90)) : encre;
    for (const TPagePdf::TMot &a : attendue.Mots) {
        // The same word nearest to where it is expected.
        const TPagePdf::TMot *mot = nullptr;
        for (const TPagePdf::TMot &m : page.Mots)
            if (m.Texte == a.Texte && (!mot || std::hypot(m.Gauche - a.Gauche, m.Haut - a.Haut) <
                                                   std::hypot(mot->Gauche - a.Gauche, mot->Haut - a.Haut)))
                mot = &m;
        ASSERT_NE(mot, nullptr) << a.Texte.toStdString();
        const std::string nom = a.Texte.toStdString();
        EXPECT_GE(mot->Gauche, zone.left() - 0.5) << nom;
        EXPECT_GE(mot->Haut, zone.top() - 0.5) << nom;
        EXPECT_LE(mot->Droite, zone.right() + 0.5) << nom;
        EXPECT_LE(mot->Bas, zone.bottom() + 0.5) << nom;
        // Words of a text that the border cuts move with it, inward by what the text needs.
        const TPagePdf::TMot ligne = Ligne(attendue, a);
        const auto axe = [&](double place, double attendu, double debut, double fin, double bordDebut, double bordFin) {
            const double rentree = debut < bordDebut ? bordDebut - debut : fin > bordFin ? bordFin - fin : 0;
            // The line's box, which moves, starts a little before its letters' box.
            const double marge = rentree == 0 ? Precision : PresDuBord;
            EXPECT_GE(place - attendu, std::min(0.0, rentree) - marge) << nom;
            EXPECT_LE(place - attendu, std::max(0.0, rentree) + marge) << nom;
            return rentree != 0;
        };
        const bool deplace = axe(mot->Gauche, a.Gauche, ligne.Gauche, ligne.Droite, zone.left(), zone.right()) |
                             axe(mot->Haut, a.Haut, ligne.Haut, ligne.Bas, zone.top(), zone.bottom());
        // The word in the border itself comes just inside.
        if (a.Gauche < zone.left() && a.Gauche == ligne.Gauche) {
            EXPECT_LT(mot->Gauche, zone.left() + PresDuBord) << nom;
        }
        if (a.Haut < zone.top()) {
            EXPECT_LT(mot->Haut, zone.top() + PresDuBord) << nom;
        }
        // Bold stays bold, regular regular: as much ink as on the PDF printer, give or take.
        const int ref = Encre(encreAttendue, a);
        if (!deplace && ref > 40) {
            EXPECT_NEAR(double(Encre(paysage ? encreDroite : encre, *mot)) / ref, 1.0, 0.2) << nom;
        }
    }
}

// Where a print-out's marks are meant to be: its job on the PDF printer, from windows of its own.
struct TReferences {
    QString Imprimer(const TCasImpression &c)
    {
        const size_t avant = Banc.Pdf.Imprimes().size();
        {
            const TRemplacement<TSystemeImpression *> pdf(InstallerSystemeImpression, &Banc.Pdf);
            c.Imprimer(Banc);
        }
        if (Banc.Pdf.Imprimes().size() != avant + 1)
            return {};
        const QString fichier = Dossier.filePath(QString::fromUtf8(c.Nom) + QStringLiteral(".pdf"));
        QFile::copy(Banc.Pdf.Imprimes().back().Fichier, fichier);
        return fichier;
    }

    TBancCups Banc;
    QTemporaryDir Dossier;
};

} // namespace

TEST(ImpressionCups, ChaqueImpressionSurA4ParLImprimanteParDefaut)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TReferences pdf;
    TBancCups banc;
    std::vector<QString> references;
    for (const TCasImpression &c : Impressions()) {
        references.push_back(pdf.Imprimer(c));
        ASSERT_FALSE(references.back().isEmpty()) << c.Nom;
        c.Imprimer(banc);
    }
    EXPECT_TRUE(banc.Messages.Messages().empty());
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), Impressions().size());
    for (size_t i = 0; i < travaux.size(); ++i) {
        const TCasImpression &c = Impressions()[i];
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(travaux[i].Queue, TServeurCups::QueuePdf);
        EXPECT_EQ(travaux[i].Titre, c.Titre);
        EXPECT_EQ(travaux[i].Etat, QStringLiteral("completed"));
        const int pages = TImpressionPdf::NbPages(references[i]);
        ASSERT_EQ(TImpressionPdf::NbPages(travaux[i].Fichier), pages);
        for (int page = 1; page <= pages; ++page)
            ComparerPage(TServeurCups::QueuePdf, travaux[i].Fichier, references[i], page, c.Orientation);
    }
}

TEST(ImpressionCups, DeuxCopiesSurLaQueuePostScriptDuDialogue)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TReferences pdf;
    TBancCups banc;
    const TCasImpression &fiche = Impressions()[1];
    const QString reference = pdf.Imprimer(fiche);
    ASSERT_FALSE(reference.isEmpty());

    // The print dialog as the user sees it: the printer and the copies only.
    bool vu = false;
    QuandVisible<QPrintDialog>([&vu](QPrintDialog &dialogue) {
        vu = true;
        auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(imprimantes, nullptr);
        imprimantes->setCurrentIndex(imprimantes->findText(TServeurCups::QueuePostScript));
        dialogue.findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(2);
        // No page range, nor the printer's properties, where the paper and orientation are.
        for (const char *nom :
             {"printRange", "pagesRadioButton", "pagesLineEdit", "printSelection", "printCurrentPage", "properties"}) {
            const QWidget *w = dialogue.findChild<QWidget *>(QString::fromLatin1(nom));
            EXPECT_TRUE(!w || !w->isVisible()) << nom;
        }
        dialogue.accept();
    });
    banc.Adherent_.BoutonPrintSetupClick();
    ASSERT_TRUE(vu);
    ASSERT_TRUE(banc.Adherent_.ImprimanteChoisie());
    fiche.Imprimer(banc);

    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 2u);
    for (const TServeurCups::TTravail &travail : travaux) {
        EXPECT_EQ(travail.Queue, TServeurCups::QueuePostScript);
        EXPECT_EQ(travail.Titre, fiche.Titre);
        ASSERT_EQ(TImpressionPdf::NbPages(travail.Fichier), 1);
        // Its marks all lie inside the PostScript printer's margins.
        ComparerEncre(travail.Fichier, reference, 1);
    }
}

TEST(ImpressionCups, ImprimanteSansA4Refusee)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TBancCups banc;
    QuandVisible<QPrintDialog>([](QPrintDialog &dialogue) {
        auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(imprimantes, nullptr);
        imprimantes->setCurrentIndex(imprimantes->findText(TServeurCups::QueueLettre));
        dialogue.accept();
    });
    banc.Adherent_.BoutonPrintSetupClick();
    ASSERT_TRUE(banc.Adherent_.ImprimanteChoisie());
    banc.Adherent_.show();
    Bouton(banc.Adherent_, QStringLiteral("BoutonPrint"))->trigger();
    banc.Adherent_.hide();

    ASSERT_EQ(banc.Messages.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages.Messages()[0].Texte,
              QStringLiteral("L'imprimante choisie n'accepte pas le papier A4 : rien n'a été imprimé. "
                             "Choisissez une autre imprimante dans la configuration de l'imprimante."));
    EXPECT_TRUE(serveur.Travaux().empty());
    EXPECT_TRUE(banc.Historique().isEmpty());
}

TEST(ImpressionCups, SansDestinationParDefautLeMessage)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TBancCups banc;
    serveur.SupprimerQueue(TServeurCups::QueuePdf);
    banc.Compta.show();
    Bouton(banc.Compta, QStringLiteral("BoutonPrint"))->trigger();
    banc.Compta.hide();

    ASSERT_EQ(banc.Messages.Messages().size(), 1u);
    EXPECT_EQ(banc.Messages.Messages()[0].Texte, QStringLiteral("Aucune imprimante par défaut n'est installée."));
    EXPECT_TRUE(serveur.Travaux().empty());
    EXPECT_TRUE(banc.Historique().isEmpty());
}
