// The print-outs on a real print server, whose queues come with Letter paper and the margins of
// their hardware: every job on A4 in its orientation, each page the laid-out page moved, and
// reduced when it must be, as a whole into what the queue prints, its bold still bold, its title
// in the server's list; a printer without A4, a queue that refuses jobs and a server gone are
// refused with a message, and nothing of theirs goes to the history.

#include "Apercus.h"
#include "common/Remplacement.h"
#include "competition/Outils.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/TravauxImpression.h"
#include "support/ServeurCups.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// 0.5 mm: what pdftotext's boxes vary by between two renderings of one page.
constexpr double Precision = 5;
// How far inside its line's box, which the page is placed by, pdftotext puts a word's box.
constexpr double Jeu = 15;

// Every preview of the season and the bracket window; they print on the print server, or on
// the bench's PDF printers once these are put back (InstallerSystemeImpression).
struct TBancCups : TBancApercus {
    TBancCups()
    {
        for (TCompetition *c : {&Tableau64, &Tableau24a40}) {
            c->Compet->SetDateDebut(EncoderDate(2024, 6, 1));
            c->Compet->SetDateFin(EncoderDate(2024, 6, 2));
            c->Tableau().PlacerPremierTour();
        }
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
    TCompetition Tableau64{60, 6};
    TCompetition Tableau24a40{30, 5};
};

// A birthplace and a town of 40 characters on the member sheet, which run to the paper's edge.
void ValeursLongues(TBancCups &banc)
{
    banc.Adherent()->SetLieuNaissance(QStringLiteral("Saint-Martin-de-Ré, Charente-Maritime 17"));
    banc.Adherent()->SetVille(QStringLiteral("Saint-Georges-de-Didonne (Charente-Mar.)"));
    EXPECT_EQ(banc.Adherent()->LieuNaissance().size(), 40);
    EXPECT_EQ(banc.Adherent()->Ville().size(), 40);
}

struct TCasImpression {
    const char *Nom;
    QString Titre;
    QPageLayout::Orientation Orientation;
    std::function<void(TBancCups &)> Imprimer;
};

// A preview printing from its print command, as the user clicks it.
void ImprimerApercu(TApercuImpression &apercu)
{
    apercu.show();
    Bouton(apercu, QStringLiteral("BoutonPrint"))->trigger();
    apercu.hide();
}

// The bracket window printing a bracket as the competition sheet opens it (the window lets its
// bracket go when it closes), the choice of what to print made in its dialog.
void ImprimerTableau(TBancCups &b, TCompetition &competition, const QString &choix, bool paysage)
{
    ASSERT_EQ(competition.Tableau().TableauPaysage(), paysage);
    b.Tableau.SetTableau(&competition.Tableau());
    b.Tableau.show();
    QuandVisible<TFicheChoixImpressionCompet>([choix](TFicheChoixImpressionCompet &f) {
        auto *liste = f.findChild<QComboBox *>(QStringLiteral("ComboBox"));
        ASSERT_GE(liste->findText(choix), 0) << choix.toStdString();
        liste->setCurrentIndex(liste->findText(choix));
        f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
    });
    Bouton(b.Tableau, QStringLiteral("BoutonPrint"))->trigger();
    b.Tableau.hide();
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
        // Its two halves, one on each sheet.
        {"tableau de 64 places", QStringLiteral("Tableau de compétition"), QPageLayout::Portrait,
         [](TBancCups &b) { ImprimerTableau(b, b.Tableau64, QStringLiteral("Tableau entier"), false); }},
        {"tableau de 24 à 40", QStringLiteral("Tableau de compétition"), QPageLayout::Landscape,
         [](TBancCups &b) { ImprimerTableau(b, b.Tableau24a40, QStringLiteral("Tableau entier"), true); }},
    };
    return cas;
}

// The dark pixels of a box on a page rendered at 150 dpi.
int Encre(const QImage &image, const QRectF &boite)
{
    const double pixels = 150 / 254.0;
    int n = 0;
    for (int y = std::max(0, int(boite.top() * pixels)); y <= int(boite.bottom() * pixels) && y < image.height(); ++y)
        for (int x = std::max(0, int(boite.left() * pixels)); x <= int(boite.right() * pixels) && x < image.width();
             ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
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
    // The A4 page of the stand-in's sheet.
    const QImage attendue = TImpressionPdf::ImagePage(reference, numero, 100).copy(QRect(QPoint(), image.size()));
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

// A mark of a page: a word's box or a stroke's, its pen included, in 0.1 mm.
struct TMarque {
    QString Nom;
    QRectF Boite;
};

QRectF Boite(const TPagePdf::TMot &m)
{
    return QRectF(QPointF(m.Gauche, m.Haut), QPointF(m.Droite, m.Bas));
}

QRectF Boite(const TPagePdf::TTrait &t)
{
    const double demi = t.Largeur / 2;
    return QRectF(t.Debut, t.Fin).normalized().adjusted(-demi, -demi, demi, demi);
}

// How far two boxes run into each other along the axis where they do the least; below 0, how far
// apart they lie.
double Recouvrement(const QRectF &a, const QRectF &b)
{
    return std::min(std::min(a.right(), b.right()) - std::max(a.left(), b.left()),
                    std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()));
}

// One scale and one shift for a whole page: a point p of the laid-out page is printed at
// p x Echelle + Decalage.
struct TCadrage {
    double Echelle = 1;
    QPointF Decalage;

    QPointF operator()(QPointF p) const { return p * Echelle + Decalage; }
    QRectF operator()(const QRectF &r) const { return {(*this)(r.topLeft()), (*this)(r.bottomRight())}; }
};

// The scale and shift that carry the first boxes of the pairs the nearest onto the second ones,
// by least squares on their corners.
TCadrage Ajuster(const std::vector<std::pair<QRectF, QRectF>> &paires)
{
    std::vector<std::pair<QPointF, QPointF>> points;
    for (const auto &[de, vers] : paires) {
        points.emplace_back(de.topLeft(), vers.topLeft());
        points.emplace_back(de.bottomRight(), vers.bottomRight());
    }
    QPointF moyenneDe, moyenneVers;
    for (const auto &[de, vers] : points) {
        moyenneDe += de / double(points.size());
        moyenneVers += vers / double(points.size());
    }
    double produit = 0, carre = 0;
    for (const auto &[de, vers] : points) {
        produit += QPointF::dotProduct(de - moyenneDe, vers - moyenneVers);
        carre += QPointF::dotProduct(de - moyenneDe, de - moyenneDe);
    }
    TCadrage c;
    c.Echelle = carre > 0 ? produit / carre : 1;
    c.Decalage = moyenneVers - moyenneDe * c.Echelle;
    return c;
}

double Ecart(const QRectF &a, const QRectF &b)
{
    return std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()), std::abs(a.right() - b.right()),
                     std::abs(a.bottom() - b.bottom())});
}

double Ecart(const TPagePdf::TTrait &a, const TPagePdf::TTrait &b)
{
    const auto d = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); };
    return std::min(std::max(d(a.Debut, b.Debut), d(a.Fin, b.Fin)), std::max(d(a.Debut, b.Fin), d(a.Fin, b.Debut)));
}

// The page's scale and shift, from the words found once on each page, then from those that it
// carries where they are printed.
TCadrage CadrageDesMots(const TPagePdf &page, const TPagePdf &attendue)
{
    std::map<QString, int> nombres;
    for (const TPagePdf::TMot &m : page.Mots)
        ++nombres[m.Texte];
    for (const TPagePdf::TMot &m : attendue.Mots)
        nombres[m.Texte] += 1000;
    std::vector<std::pair<QRectF, QRectF>> paires;
    for (const TPagePdf::TMot &a : attendue.Mots)
        if (nombres[a.Texte] == 1001)
            for (const TPagePdf::TMot &m : page.Mots)
                if (m.Texte == a.Texte)
                    paires.emplace_back(Boite(a), Boite(m));
    TCadrage cadrage = Ajuster(paires);
    std::vector<std::pair<QRectF, QRectF>> justes;
    for (const auto &p : paires)
        if (Ecart(cadrage(p.first), p.second) < 2 * Jeu)
            justes.push_back(p);
    return justes.size() >= 2 ? Ajuster(justes) : cadrage;
}

// The same page printed on the stand-in, the layout's own: its words and strokes, its ink.
struct TPageAttendue {
    TPagePdf Page;
    QImage Encre;
};

// A page as the queue printed it, read in the print-out's orientation, in 0.1 mm: its scale and
// shift, the sheet, what the queue prints on it, where its marks are and where the stand-in has
// them.
struct TPageImprimee {
    TCadrage Cadrage;
    QSizeF Feuille;
    QRectF Zone;
    QRectF Etendue;
    QRectF Prevue;
};

// A page of the server's job against the same page of the stand-in, the PDF printer, both read
// in the print-out's orientation: every word and stroke where the stand-in has it under one scale
// and one shift for the whole page, and inside what the queue prints; nothing printed over another
// mark that the stand-in keeps apart from it; and, on the PDF queue, as much ink for each word
// (bold still bold).
TPageImprimee ComparerPage(const QString &queue, const QString &fichier, const TPageAttendue &reference, int numero,
                           QPageLayout::Orientation orientation)
{
    SCOPED_TRACE(numero);
    const bool paysage = orientation == QPageLayout::Landscape;
    TPagePdf page = TImpressionPdf::LirePage(fichier, numero);
    page.Traits = TImpressionPdf::LireTraits(fichier, numero);
    const QSizeF feuille(page.Largeur, page.Hauteur);
    // The sheet is A4 upright: a landscape page is turned on it, its left edge along the sheet's
    // bottom, its top along the sheet's left edge.
    EXPECT_NEAR(page.Largeur, LargeurPageA4, 1);
    EXPECT_NEAR(page.Hauteur, HauteurPageA4, 1);
    EXPECT_EQ(page.Tournee(), paysage);
    QRectF zone = TServeurCups::ZoneImprimableA4(queue);
    if (paysage) {
        zone = QRectF(QPointF(page.Hauteur - zone.bottom(), zone.left()),
                      QPointF(page.Hauteur - zone.top(), zone.right()));
        page = page.Redressee();
    }
    const TPagePdf &attendue = reference.Page;
    EXPECT_EQ(page.Mots.size(), attendue.Mots.size());
    EXPECT_EQ(page.Traits.size(), attendue.Traits.size());
    const TCadrage cadrage = CadrageDesMots(page, attendue);

    // Each word of the stand-in and what it is printed as, the same word nearest to where the
    // page's scale and shift put it.
    std::vector<TMarque> imprimees, prevues;
    std::vector<bool> pris(page.Mots.size());
    for (const TPagePdf::TMot &a : attendue.Mots) {
        const QRectF prevue = cadrage(Boite(a));
        int plusPres = -1;
        for (size_t i = 0; i < page.Mots.size(); ++i)
            if (!pris[i] && page.Mots[i].Texte == a.Texte &&
                (plusPres < 0 || Ecart(Boite(page.Mots[i]), prevue) < Ecart(Boite(page.Mots[plusPres]), prevue)))
                plusPres = int(i);
        if (plusPres < 0) {
            ADD_FAILURE() << "« " << a.Texte.toStdString() << " » n'est pas imprimé";
            continue;
        }
        pris[plusPres] = true;
        const TPagePdf::TMot &m = page.Mots[plusPres];
        EXPECT_LT(Ecart(Boite(m), prevue), Precision) << a.Texte.toStdString();
        imprimees.push_back({m.Texte, Boite(m)});
        prevues.push_back({a.Texte, Boite(a)});
    }
    const auto prevuDe = [&](const TPagePdf::TTrait &t) {
        TPagePdf::TTrait p{cadrage(t.Debut), cadrage(t.Fin), t.Largeur * cadrage.Echelle};
        return p;
    };
    // Each stroke printed where the stand-in has one, and each of the stand-in's printed.
    for (const TPagePdf::TTrait &t : page.Traits) {
        const TPagePdf::TTrait *plusPres = nullptr;
        for (const TPagePdf::TTrait &a : attendue.Traits)
            if (!plusPres || Ecart(prevuDe(a), t) < Ecart(prevuDe(*plusPres), t))
                plusPres = &a;
        if (!plusPres)
            continue;
        EXPECT_LT(Ecart(prevuDe(*plusPres), t), Precision)
            << "trait de " << t.Debut.x() << "," << t.Debut.y() << " à " << t.Fin.x() << "," << t.Fin.y();
        imprimees.push_back({QStringLiteral("trait"), Boite(t)});
        prevues.push_back({QStringLiteral("trait"), Boite(*plusPres)});
    }
    for (const TPagePdf::TTrait &a : attendue.Traits) {
        double plusPres = std::numeric_limits<double>::max();
        for (const TPagePdf::TTrait &t : page.Traits)
            plusPres = std::min(plusPres, Ecart(prevuDe(a), t));
        EXPECT_LT(plusPres, Precision) << "trait de " << a.Debut.x() << "," << a.Debut.y() << " à " << a.Fin.x() << ","
                                       << a.Fin.y() << " absent";
    }

    // Nothing lies over another mark that it keeps apart from on the stand-in.
    for (size_t i = 0; i < imprimees.size(); ++i)
        for (size_t j = i + 1; j < imprimees.size(); ++j)
            if (Recouvrement(imprimees[i].Boite, imprimees[j].Boite) > 0.5 &&
                Recouvrement(prevues[i].Boite, prevues[j].Boite) < -3)
                ADD_FAILURE() << "« " << imprimees[i].Nom.toStdString() << " » recouvre « "
                              << imprimees[j].Nom.toStdString() << " »";

    // Every mark inside what the queue prints.
    TPageImprimee imprimee{cadrage, feuille, zone, {}, {}};
    for (size_t i = 0; i < imprimees.size(); ++i) {
        const QRectF &b = imprimees[i].Boite;
        EXPECT_TRUE(zone.adjusted(-3, -3, 3, 3).contains(b)) << imprimees[i].Nom.toStdString() << " hors de la zone";
        imprimee.Etendue |= b;
        imprimee.Prevue |= prevues[i].Boite;
    }

    // Bold stays bold, regular regular: as much ink as on the stand-in for the size it has.
    if (queue == TServeurCups::QueuePdf) {
        QImage encre = TImpressionPdf::ImagePage(fichier, numero, 150);
        // The sheet turned back a quarter clockwise, as the page was drawn.
        if (paysage)
            encre = encre.transformed(QTransform().rotate(90));
        // The words that the stand-in's rendered part holds whole.
        const QRectF rendue(0, 0, reference.Encre.width() * 254 / 150.0, reference.Encre.height() * 254 / 150.0);
        for (size_t i = 0; i < prevues.size() && prevues[i].Nom != u"trait"; ++i) {
            const int avant = Encre(reference.Encre, prevues[i].Boite);
            if (rendue.contains(prevues[i].Boite) && avant > 100) {
                EXPECT_NEAR(Encre(encre, imprimees[i].Boite) / (avant * cadrage.Echelle * cadrage.Echelle), 1.0, 0.25)
                    << prevues[i].Nom.toStdString();
            }
        }
    }
    return imprimee;
}

// The pages of one job under one scale and one shift, those of its first page, moved and reduced no
// more than the marks of all its pages together need.
void VerifierCadrageDuTravail(const std::vector<TPageImprimee> &pages)
{
    ASSERT_FALSE(pages.empty());
    const TCadrage &cadrage = pages.front().Cadrage;
    QRectF etendue, prevue;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(pages[i].Cadrage.Echelle, cadrage.Echelle, 0.002);
        EXPECT_NEAR(pages[i].Cadrage.Decalage.x(), cadrage.Decalage.x(), Precision);
        EXPECT_NEAR(pages[i].Cadrage.Decalage.y(), cadrage.Decalage.y(), Precision);
        etendue |= pages[i].Etendue;
        prevue |= pages[i].Prevue;
    }
    const QRectF &zone = pages.front().Zone;
    EXPECT_LE(cadrage.Echelle, 1.001);
    if (prevue.width() + 2 * Jeu < zone.width() && prevue.height() + 2 * Jeu < zone.height()) {
        EXPECT_NEAR(cadrage.Echelle, 1, 0.001) << "réduite sans qu'il le faille";
    } else if (cadrage.Echelle < 0.999) {
        EXPECT_TRUE(etendue.width() > zone.width() - 2 * Jeu || etendue.height() > zone.height() - 2 * Jeu)
            << "réduite plus qu'il ne le faut";
    }
    const auto auBord = [](double decalage, double debut, double fin, double zoneDebut, double zoneFin) {
        return std::abs(decalage) < 1 || (decalage > 0 ? debut < zoneDebut + Jeu : fin > zoneFin - Jeu);
    };
    EXPECT_TRUE(auBord(cadrage.Decalage.x(), etendue.left(), etendue.right(), zone.left(), zone.right()))
        << "déplacée de " << cadrage.Decalage.x() << " plus loin qu'il ne le faut";
    EXPECT_TRUE(auBord(cadrage.Decalage.y(), etendue.top(), etendue.bottom(), zone.top(), zone.bottom()))
        << "déplacée de " << cadrage.Decalage.y() << " plus loin qu'il ne le faut";
}

// The PDF printer on a sheet wider and taller than A4, the page's corner at the sheet's: a mark
// that the page puts beyond A4's edges is read where the page puts it.
class TFeuilleSansBord : public TImprimantesPdf {
public:
    void DebutTravail(QPrinter &imprimante) override
    {
        TImprimantesPdf::DebutTravail(imprimante);
        imprimante.setPageSize(QPageSize(QSizeF(320, 320), QPageSize::Millimeter));
    }
};

// Where a print-out's marks are meant to be, the stand-in: its job on that printer, from windows
// of its own.
struct TReferences {
    QString Imprimer(const TCasImpression &c)
    {
        const size_t avant = Feuille.Imprimes().size();
        {
            const TRemplacement<TSystemeImpression *> pdf(InstallerSystemeImpression, &Feuille);
            c.Imprimer(Banc);
        }
        if (Feuille.Imprimes().size() != avant + 1)
            return {};
        const QString fichier = Dossier.filePath(QString::fromUtf8(c.Nom) + QStringLiteral(".pdf"));
        QFile::copy(Feuille.Imprimes().back().Fichier, fichier);
        return fichier;
    }

    TBancCups Banc;
    TFeuilleSansBord Feuille;
    QTemporaryDir Dossier;
};

} // namespace

// Each print-out on the default queue and on those with wider margins, the marks of each of its
// pages where the stand-in has them under one scale and one shift for the whole print-out: the
// pages of the participant list alike, the two halves of the bracket joining.
TEST(ImpressionCups, ChaquePageRentreEnBlocDansCeQueChaqueQueueImprime)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TReferences pdf;
    ValeursLongues(pdf.Banc);
    std::vector<QString> references;
    for (const TCasImpression &c : Impressions()) {
        references.push_back(pdf.Imprimer(c));
        ASSERT_FALSE(references.back().isEmpty()) << c.Nom;
    }
    TBancCups banc;
    ValeursLongues(banc);
    const QString queues[] = {TServeurCups::QueuePdf, TServeurCups::QueueMarges20, TServeurCups::QueueJet};
    for (const QString &queue : queues) {
        // The windows print on the system's default printer.
        serveur.Administrer(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
        for (const TCasImpression &c : Impressions())
            c.Imprimer(banc);
    }
    EXPECT_TRUE(banc.Messages.Messages().empty());
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), std::size(queues) * Impressions().size());
    std::map<std::pair<size_t, int>, TPageAttendue> attendues;
    for (size_t i = 0; i < travaux.size(); ++i) {
        const QString &queue = queues[i / Impressions().size()];
        const size_t n = i % Impressions().size();
        const TCasImpression &c = Impressions()[n];
        SCOPED_TRACE(queue.toStdString() + " : " + c.Nom);
        EXPECT_EQ(travaux[i].Queue, queue);
        EXPECT_EQ(travaux[i].Titre, c.Titre);
        EXPECT_EQ(travaux[i].Etat, QStringLiteral("completed"));
        const int pages = TImpressionPdf::NbPages(references[n]);
        ASSERT_EQ(TImpressionPdf::NbPages(travaux[i].Fichier), pages);
        std::vector<TPageImprimee> imprimees;
        for (int page = 1; page <= pages; ++page) {
            TPageAttendue &attendue = attendues[{n, page}];
            if (attendue.Page.Mots.empty()) {
                attendue.Page = TImpressionPdf::LirePage(references[n], page);
                attendue.Page.Traits = TImpressionPdf::LireTraits(references[n], page);
                // Its A4 page, where the ink of the words is compared.
                const QSizeF a4 = c.Orientation == QPageLayout::Portrait ? QSizeF(LargeurPageA4, HauteurPageA4)
                                                                         : QSizeF(HauteurPageA4, LargeurPageA4);
                attendue.Encre = TImpressionPdf::ImagePage(references[n], page, 150, a4);
            }
            imprimees.push_back(ComparerPage(queue, travaux[i].Fichier, attendue, page, c.Orientation));
            const TPageImprimee &p = imprimees.back();
            std::printf("%s, %s, page %d : feuille %.0f x %.0f mm, échelle %.4f, décalage %.2f, %.2f mm\n",
                        queue.toUtf8().constData(), c.Nom, page, p.Feuille.width() / 10, p.Feuille.height() / 10,
                        p.Cadrage.Echelle, p.Cadrage.Decalage.x() / 10, p.Cadrage.Decalage.y() / 10);
        }
        VerifierCadrageDuTravail(imprimees);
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
        // It chooses, the window prints: its confirming button does not say it prints.
        auto *boutons = dialogue.findChild<QDialogButtonBox *>();
        ASSERT_NE(boutons, nullptr);
        ASSERT_NE(boutons->button(QDialogButtonBox::Ok), nullptr);
        EXPECT_EQ(boutons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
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

namespace {

// The queue and the copies chosen in the window's print dialog, as the user does.
void ChoisirQueue(QWidget &fenetre, const QString &queue, int copies = 1)
{
    bool vu = false;
    QuandVisible<QPrintDialog>([&vu, queue, copies](QPrintDialog &dialogue) {
        vu = true;
        auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(imprimantes, nullptr);
        imprimantes->setCurrentIndex(imprimantes->findText(queue));
        dialogue.findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(copies);
        dialogue.accept();
    });
    Bouton(fenetre, QStringLiteral("BoutonPrintSetup"))->trigger();
    EXPECT_TRUE(vu);
}

// A preview and the bracket window, each printing from its print command.
struct TFenetreImprimante {
    const char *Nom;
    std::function<QWidget &(TBancCups &)> Fenetre;
    std::function<void(TBancCups &)> Imprimer;
    bool Historique; // whether a print run goes to the history
};

const std::vector<TFenetreImprimante> &FenetresImprimantes()
{
    static const std::vector<TFenetreImprimante> fenetres = {
        {"aperçu du compte d'exploitation", [](TBancCups &b) -> QWidget & { return b.Compta; },
         [](TBancCups &b) { Impressions()[0].Imprimer(b); }, true},
        {"fenêtre du tableau", [](TBancCups &b) -> QWidget & { return b.Tableau; },
         [](TBancCups &b) { Impressions()[4].Imprimer(b); }, false},
    };
    return fenetres;
}

} // namespace

TEST(ImpressionCups, QueueQuiRefuseLesTravauxRienNiDansLHistorique)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Administrer(QStringLiteral("cupsreject"), {TServeurCups::QueueMarges20});
    for (const TFenetreImprimante &f : FenetresImprimantes()) {
        SCOPED_TRACE(f.Nom);
        TBancCups banc;
        ChoisirQueue(f.Fenetre(banc), TServeurCups::QueueMarges20);
        f.Imprimer(banc);
        ASSERT_EQ(banc.Messages.Messages().size(), 1u);
        EXPECT_EQ(banc.Messages.Messages()[0].Texte,
                  QStringLiteral("L'imprimante « Korvanel_20mm » n'accepte pas de travaux : rien n'a été imprimé."));
        EXPECT_TRUE(banc.Historique().isEmpty());
    }
    EXPECT_TRUE(serveur.Travaux().empty());
}

// A queue that stops taking jobs while a copy of three is drawn: the message counts the copies
// that printed, and the run that printed them goes to the history.
TEST(ImpressionCups, QueueQuiRefuseEnCoursDeRouteLesCopiesImprimeesDites)
{
    struct TCas {
        const TFenetreImprimante &Fenetre;
        int Copie; // the copy being drawn when the queue stops taking jobs
        QString Message;
    };
    const TCas cas[] = {
        {FenetresImprimantes()[0], 2,
         QStringLiteral("L'imprimante « Korvanel_PDF » n'accepte pas de travaux : 1 copie sur 3 a été imprimée.")},
        {FenetresImprimantes()[1], 3,
         QStringLiteral("L'imprimante « Korvanel_PDF » n'accepte pas de travaux : 2 copies sur 3 ont été imprimées.")},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Fenetre.Nom);
        TServeurCups serveur;
        ASSERT_TRUE(serveur.Demarre());
        TBancCups banc;
        ChoisirQueue(c.Fenetre.Fenetre(banc), TServeurCups::QueuePdf, 3);
        // The progress window looks at its cancel button once each copy is drawn; its bar stands
        // on the copy being drawn.
        bool refuse = false;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            const TFichePrintProgress *progression = FenetreVisible<TFichePrintProgress>();
            if (!refuse && progression && progression->findChild<QProgressBar *>()->value() == c.Copie) {
                refuse = true;
                serveur.Administrer(QStringLiteral("cupsreject"), {TServeurCups::QueuePdf});
            }
        });
        guet.start(0);
        c.Fenetre.Imprimer(banc);
        guet.stop();

        ASSERT_TRUE(refuse);
        ASSERT_EQ(banc.Messages.Messages().size(), 1u);
        EXPECT_EQ(banc.Messages.Messages()[0].Texte, c.Message);
        EXPECT_EQ(banc.Historique().size(), c.Fenetre.Historique ? 1 : 0);
        const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
        EXPECT_EQ(int(travaux.size()), c.Copie - 1);
        for (const TServeurCups::TTravail &travail : travaux)
            EXPECT_EQ(travail.Etat, QStringLiteral("completed"));
    }
}

// The server stopped or hung (it takes connections and answers nothing) once the printer is
// chosen, before the print command or while the job is drawn, or hung before the default printer
// is asked for: a message within the time limit of the print system's requests, and nothing in
// the history.
TEST(ImpressionCups, ServeurArreteLeMessageEtRienDansLHistorique)
{
    const QString neRepondPas = QStringLiteral("L'imprimante « Korvanel_PDF » ne répond pas : rien n'a été imprimé.");
    struct TCas {
        const char *Nom;
        bool Suspendu;
        bool PendantLeTravail;
        bool Choisie;
        QString Message;
    };
    const TCas cas[] = {
        {"arrêté avant l'impression", false, false, true, neRepondPas},
        {"arrêté pendant le travail", false, true, true, neRepondPas},
        {"suspendu avant l'impression", true, false, true, neRepondPas},
        {"suspendu pendant le travail", true, true, true, neRepondPas},
        {"suspendu, l'imprimante par défaut", true, false, false,
         QStringLiteral("Le système d'impression ne répond pas : rien n'a été imprimé.")},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        TServeurCups serveur;
        ASSERT_TRUE(serveur.Demarre());
        TBancCups banc;
        if (c.Choisie)
            ChoisirQueue(banc.Compta, TServeurCups::QueuePdf);
        const auto panne = [&serveur, &c] { c.Suspendu ? serveur.Suspendre() : serveur.Arreter(); };
        if (c.PendantLeTravail)
            QuandVisible<TFichePrintProgress>([&panne](TFichePrintProgress &) { panne(); });
        else
            panne();
        QElapsedTimer chrono;
        chrono.start();
        Impressions()[0].Imprimer(banc);
        EXPECT_LT(chrono.elapsed(), 2 * DelaiReponseCupsMs + 2000);
        ASSERT_EQ(banc.Messages.Messages().size(), 1u);
        EXPECT_EQ(banc.Messages.Messages()[0].Texte, c.Message);
        EXPECT_TRUE(banc.Historique().isEmpty());
    }
}

// A copy cancelled from the progress window as it is drawn, or whose drawing fails, never reaches
// the print server; a copy printed after them is its only job.
TEST(ImpressionCups, UneCopieAbandonneeNArrivePasALImprimante)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    TBancCups banc;
    ChoisirQueue(banc.Compta, TServeurCups::QueuePdf, 2);
    QuandVisible<TFichePrintProgress>(
        [](TFichePrintProgress &f) { f.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler"))->click(); });
    Impressions()[0].Imprimer(banc);
    EXPECT_TRUE(banc.Messages.Messages().empty());

    TImprimante imprimante;
    imprimante.ChoisirImprimanteParDefaut();
    const auto ecrire = [](TCanevas &c, const QString &texte) {
        c.SetModeMapping(MM_LOMETRIC);
        c.EcrireTexte(300, -300, texte);
    };
    EXPECT_THROW(ImprimerCopies(banc.Progression, imprimante, QStringLiteral("(%1/%2)"),
                                [&](TCanevas &c) {
                                    ecrire(c, QStringLiteral("Abandonnée"));
                                    throw std::overflow_error("débordement");
                                }),
                 std::overflow_error);
    EXPECT_EQ(ImprimerCopies(banc.Progression, imprimante, QStringLiteral("(%1/%2)"),
                             [&](TCanevas &c) { ecrire(c, QStringLiteral("Imprimée")); }),
              1);

    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 1u);
    EXPECT_EQ(travaux[0].Etat, QStringLiteral("completed"));
    EXPECT_TRUE(TImpressionPdf::TextePage(travaux[0].Fichier, 1).contains(QStringLiteral("Imprimée")));
}

// The message of a print run that failed once its progress window closed, in the program's own
// message box: it belongs to the window that printed, the preview or the bracket window, each time.
TEST(ImpressionCups, LeMessageApresLImpressionAppartientALaFenetreQuiImprime)
{
    for (const TFenetreImprimante &f : FenetresImprimantes()) {
        SCOPED_TRACE(f.Nom);
        TBancCups banc;
        const TRemplacement<TAfficheurMessages> boites(InstallerAfficheurMessages, AfficherBoiteMessage);
        QWidget &fenetre = f.Fenetre(banc);
        for (int fois = 1; fois <= 2; ++fois) {
            SCOPED_TRACE(fois);
            TServeurCups serveur;
            ASSERT_TRUE(serveur.Demarre());
            if (fois == 1)
                ChoisirQueue(fenetre, TServeurCups::QueuePdf);
            // The server stops while the job is drawn; the box shows once the progress window has closed.
            QWidget *proprietaire = nullptr;
            QString texte;
            QTimer guet;
            QObject::connect(&guet, &QTimer::timeout, [&] {
                if (serveur.Demarre() && FenetreVisible<TFichePrintProgress>())
                    serveur.Arreter();
                if (QMessageBox *boite = FenetreVisible<QMessageBox>()) {
                    guet.stop();
                    proprietaire = boite->parentWidget();
                    texte = boite->text();
                    boite->button(QMessageBox::Ok)->click();
                }
            });
            guet.start(0);
            f.Imprimer(banc);
            guet.stop();
            EXPECT_EQ(texte, QStringLiteral("L'imprimante « Korvanel_PDF » ne répond pas : rien n'a été imprimé."));
            EXPECT_EQ(proprietaire, &fenetre);
        }
    }
}

// A stopped queue keeps the job, as the print system does, and prints it once started again.
TEST(ImpressionCups, QueueArreteeImprimeUneFoisRemiseEnRoute)
{
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    serveur.Administrer(QStringLiteral("cupsdisable"), {TServeurCups::QueuePdf});
    TBancCups banc;
    Impressions()[0].Imprimer(banc);
    EXPECT_TRUE(banc.Messages.Messages().empty());
    EXPECT_EQ(banc.Historique().size(), 1);
    serveur.Administrer(QStringLiteral("cupsenable"), {TServeurCups::QueuePdf});
    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux();
    ASSERT_EQ(travaux.size(), 1u);
    EXPECT_EQ(travaux[0].Etat, QStringLiteral("completed"));
    EXPECT_EQ(TImpressionPdf::NbPages(travaux[0].Fichier), 1);
    EXPECT_TRUE(TImpressionPdf::TextePage(travaux[0].Fichier, 1).contains(QStringLiteral("CHARGES")));
}
