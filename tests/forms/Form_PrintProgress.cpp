#include "forms/printing/Form_PrintProgress.h"
#include "common/Canevas.h"
#include "support/ImprimantesPdf.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QLabel *Etat(TFichePrintProgress &f)
{
    return f.findChild<QLabel *>(QStringLiteral("LabelStatus"));
}
QProgressBar *Barre(TFichePrintProgress &f)
{
    return f.findChild<QProgressBar *>(QStringLiteral("ProgressBar"));
}
QPushButton *Annuler(TFichePrintProgress &f)
{
    return f.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler"));
}

// A click on Annuler waiting in the event queue, as when the user clicks during a drawing.
void CliquerPlusTard(TFichePrintProgress &f)
{
    QMetaObject::invokeMethod(Annuler(f), &QPushButton::click, Qt::QueuedConnection);
}

// One page with the copy's own text on it.
void DessinerPage(TCanevas &canevas, int &copie)
{
    canevas.SetModeMapping(MM_LOMETRIC);
    canevas.EcrireTexte(200, -200, QStringLiteral("Copie %1").arg(++copie));
}

} // namespace

TEST(FichePrintProgress, Fenetre)
{
    TFichePrintProgress f;
    EXPECT_EQ(f.objectName(), QStringLiteral("FichePrintProgress"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Impression en cours..."));
    EXPECT_EQ(Etat(f)->text(), QStringLiteral("Impression du document en cours..."));
    EXPECT_EQ(Annuler(f)->text(), QStringLiteral("&Annuler"));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(FichePrintProgress, ChaqueAffichageRepartDeZero)
{
    TFichePrintProgress f;
    f.show();
    f.DefinirIntervalle(1, 3);
    EXPECT_EQ(Barre(f)->value(), 1); // the bar starts on its first step
    f.AfficherEtat(QStringLiteral("Impression (1/3)..."));
    f.Avancer();
    f.Avancer();
    f.Avancer(); // never beyond the end
    EXPECT_EQ(Barre(f)->value(), 3);
    QTest::mouseClick(Annuler(f), Qt::LeftButton);
    EXPECT_TRUE(f.EstAnnule());
    f.hide();

    f.show();
    EXPECT_TRUE(Etat(f)->text().isEmpty());
    EXPECT_EQ(Barre(f)->minimum(), 0);
    EXPECT_EQ(Barre(f)->maximum(), 100);
    EXPECT_EQ(Barre(f)->value(), 0);
    EXPECT_FALSE(f.EstAnnule());
    f.hide();
}

// A status of four lines, the last one wrapping at the window's width, as the mail merge shows when
// the printer stops: every line of it in sight above the bar, each time the window is used.
TEST(FichePrintProgress, LaFenetreGranditASonTexte)
{
    const QString texte = QStringLiteral("Impression des lettres...\nLettres préparées : 3 sur 12, imprimées : 1\n"
                                         "L'imprimante est arrêtée : les lettres attendent qu'elle soit remise en "
                                         "route.");
    TFichePrintProgress f;
    const int premiere = f.height();
    for (int usage = 1; usage <= 2; ++usage) {
        SCOPED_TRACE(usage);
        f.show();
        // Each use starts at the window's first height, whatever the last status grew it to.
        const int hauteur = f.height();
        EXPECT_EQ(hauteur, premiere);
        f.AfficherEtat(QStringLiteral("Impression (1/3)..."));
        EXPECT_EQ(f.height(), hauteur);
        f.AfficherEtat(texte);
        QLabel *etat = Etat(f);
        EXPECT_GE(etat->height(), etat->heightForWidth(etat->width()));
        EXPECT_GE(etat->heightForWidth(etat->width()), 4 * etat->fontMetrics().height());
        EXPECT_LE(etat->geometry().bottom(), Barre(f)->geometry().top());
        EXPECT_TRUE(f.rect().contains(Annuler(f)->geometry()));
        f.hide();
    }
}

TEST(FichePrintProgress, IntervalleDansLesBornes)
{
    TFichePrintProgress f;
    EXPECT_NO_THROW(f.DefinirIntervalle(0, 65535));
    EXPECT_THROW(f.DefinirIntervalle(-1, 10), std::out_of_range);
    EXPECT_THROW(f.DefinirIntervalle(1, 65536), std::out_of_range);
}

TEST(FichePrintProgress, EstAnnuleVoitLeClicEnAttente)
{
    TFichePrintProgress f;
    f.show();
    CliquerPlusTard(f);
    EXPECT_FALSE(f.Annule());
    EXPECT_TRUE(f.EstAnnule());
    f.hide();
}

// The loop every window prints its copies with: one job per copy, the printer's own copy count
// at 1, the cancel seen once a copy is drawn.
TEST(ImprimerCopies, UnTravailParCopieEtAnnulationEntreDeux)
{
    const struct {
        int copies;
        int annuleeAuTravail; // 0: never
        int imprimees;
    } cas[] = {{3, 0, 3}, {3, 2, 1}, {3, 1, 0}, {1, 0, 1}};
    for (const auto &c : cas) {
        TImprimantesPdf pdf;
        pdf.CopiesSaisies = c.copies;
        TFichePrintProgress fiche;
        TImprimante imprimante;
        ASSERT_TRUE(imprimante.Configurer(nullptr));
        std::vector<QString> etats;
        pdf.AuDebutTravail = [&](int travail) {
            EXPECT_TRUE(fiche.isVisible());
            etats.push_back(Etat(fiche)->text());
            if (travail == c.annuleeAuTravail)
                CliquerPlusTard(fiche);
        };
        int dessinees = 0;
        const int imprimees = ImprimerCopies(fiche, imprimante, QStringLiteral("Copie (%1/%2)..."),
                                             [&dessinees](TCanevas &canevas) { DessinerPage(canevas, dessinees); });

        EXPECT_EQ(imprimees, c.imprimees) << c.copies << " " << c.annuleeAuTravail;
        EXPECT_FALSE(fiche.isVisible());
        EXPECT_EQ(Barre(fiche)->minimum(), 1);
        EXPECT_EQ(Barre(fiche)->maximum(), c.copies);
        // No copy starts after the cancelled one.
        const std::size_t commences = c.annuleeAuTravail ? std::size_t(c.annuleeAuTravail) : std::size_t(c.copies);
        ASSERT_EQ(pdf.Travaux.size(), commences);
        ASSERT_EQ(pdf.Imprimes().size(), std::size_t(c.imprimees));
        for (std::size_t i = 0; i < pdf.Travaux.size(); ++i) {
            EXPECT_EQ(etats[i], QStringLiteral("Copie (%1/%2)...").arg(i + 1).arg(c.copies));
            EXPECT_EQ(pdf.Travaux[i].CopiesImprimante, 1);
            EXPECT_EQ(pdf.Travaux[i].Imprime, int(i) + 1 != c.annuleeAuTravail);
        }
        for (const auto &travail : pdf.Imprimes()) {
            EXPECT_EQ(TImprimantesPdf::NbPages(travail), 1);
            EXPECT_TRUE(QFile::exists(travail.Fichier));
        }
        if (!pdf.Imprimes().empty()) {
            EXPECT_TRUE(TImprimantesPdf::TextePage(pdf.Imprimes().back(), 1)
                            .contains(QStringLiteral("Copie %1").arg(c.imprimees)));
        }
    }
}

TEST(ImprimerCopies, UneErreurDeDessinAbandonneLeTravailEtFermeLaFenetre)
{
    TImprimantesPdf pdf;
    TFichePrintProgress fiche;
    TImprimante imprimante;
    imprimante.ChoisirImprimanteParDefaut();
    EXPECT_THROW(ImprimerCopies(fiche, imprimante, QStringLiteral("(%1/%2)"),
                                [](TCanevas &) { throw std::overflow_error("débordement"); }),
                 std::overflow_error);
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_FALSE(imprimante.TravailEnCours());
    ASSERT_EQ(pdf.Travaux.size(), 1u);
    EXPECT_FALSE(pdf.Travaux[0].Imprime);
}

TEST(Imprimante, DialogueEtImprimanteParDefaut)
{
    TImprimantesPdf pdf;
    TImprimante imprimante;
    EXPECT_EQ(imprimante.Copies(), 1);

    // A cancelled dialog changes nothing; a confirmed one gives its copies, shown again next time.
    EXPECT_FALSE(imprimante.Configurer(nullptr));
    EXPECT_EQ(imprimante.Copies(), 1);
    pdf.CopiesSaisies = 4;
    EXPECT_TRUE(imprimante.Configurer(nullptr));
    EXPECT_EQ(imprimante.Copies(), 4);
    pdf.CopiesSaisies.reset();
    EXPECT_FALSE(imprimante.Configurer(nullptr));
    EXPECT_EQ(imprimante.Copies(), 4);
    EXPECT_EQ(pdf.CopiesMontrees, (std::vector<int>{1, 1, 4}));

    pdf.ImprimanteParDefaut = false;
    EXPECT_THROW(imprimante.ChoisirImprimanteParDefaut(), EImprimante);
}
