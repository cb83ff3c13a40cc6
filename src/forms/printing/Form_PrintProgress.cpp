/*
 * Shows a print loop's progress and runs that loop. ImprimerCopies holds the window in a
 * TAffichageProgression, so the window is up for the whole loop and hidden however the loop ends.
 * The showing calls FormShow, which resets the bar, the status and the cancel flag, so the loop
 * sets its range only after the window is up. For each copy the loop sets the status and draws the
 * copy, then asks EstAnnule whether to finish the job and move the bar or to abort it. No event
 * loop runs meanwhile: Redessiner paints at once, and EstAnnule runs the pending events that carry
 * a click on Annuler.
 */
#include "forms/printing/Form_PrintProgress.h"

#include "common/Canevas.h"
#include "platform/qt/Imprimante.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <stdexcept>

TFichePrintProgress::TFichePrintProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FichePrintProgress"));
    setWindowTitle(QStringLiteral("Impression en cours..."));
    // Shown over a modal preview, it must take the clicks on its own button.
    setWindowModality(Qt::ApplicationModal);

    LabelStatus = new QLabel(QStringLiteral("Impression du document en cours..."), this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setAlignment(Qt::AlignCenter);
    LabelStatus->setWordWrap(true);
    LabelStatus->setMinimumHeight(3 * LabelStatus->fontMetrics().height());

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);

    BoutonAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    // Not auto-default, so pressing Enter while printing does not cancel.
    BoutonAnnuler->setAutoDefault(false);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &TFichePrintProgress::BoutonAnnulerClick);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonAnnuler);
    boutons->addStretch();
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(LabelStatus);
    disposition->addWidget(ProgressBar);
    disposition->addLayout(boutons);
    // This is the height with the three-line label; FormShow returns to it, undoing whatever
    // AfficherEtat added.
    FHauteurInitiale = sizeHint().height();
    resize(320, FHauteurInitiale);
}

void TFichePrintProgress::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

void TFichePrintProgress::FormShow()
{
    LabelStatus->clear();
    resize(width(), FHauteurInitiale);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    // A cancel from an earlier run must not stop the next one.
    FAnnule = false;
    Redessiner();
}

void TFichePrintProgress::DefinirIntervalle(int min, int max)
{
    const auto valide = [](int v) { return v >= 0 && v <= 65535; };
    if (!valide(min) || !valide(max))
        throw std::out_of_range("Intervalle de progression hors des bornes 0..65535");
    ProgressBar->setRange(min, max);
    // The bar starts on its first step rather than before it.
    if (ProgressBar->value() < ProgressBar->minimum())
        ProgressBar->setValue(ProgressBar->minimum());
}

void TFichePrintProgress::AfficherEtat(const QString &texte)
{
    LabelStatus->setText(texte);
    // The status wraps at the window's width, which the window's own minimum ignores: the window
    // grows to hold every line of it.
    const int hauteur = layout()->totalHeightForWidth(width());
    // The window only grows: a shorter status keeps the taller window until the next showing.
    if (hauteur > height())
        resize(width(), hauteur);
    Redessiner();
}

void TFichePrintProgress::Avancer()
{
    // With DefinirIntervalle(1, 3) the bar reads 1 at the start, then 2 and 3 after the first two
    // copies, and std::min holds it at 3 after the third.
    ProgressBar->setValue(std::min(ProgressBar->value() + 1, ProgressBar->maximum()));
    Redessiner();
}

bool TFichePrintProgress::EstAnnule()
{
    QCoreApplication::processEvents();
    return FAnnule;
}

void TFichePrintProgress::BoutonAnnulerClick()
{
    FAnnule = true;
}

void TFichePrintProgress::Redessiner()
{
    // repaint draws now, where update would wait for the event loop that the print loop keeps
    // busy.
    if (isVisible())
        repaint();
}

TAffichageProgression::TAffichageProgression(TFichePrintProgress &fiche) : FFiche(fiche)
{
    FFiche.show();
}

TAffichageProgression::~TAffichageProgression()
{
    FFiche.hide();
}

int ImprimerCopies(TFichePrintProgress &fiche, TImprimante &imprimante, const QString &progression,
                   const std::function<void(TCanevas &)> &dessiner)
{
    const int copies = imprimante.Copies();
    imprimante.MettreEnPage();
    TAffichageProgression affichage(fiche);
    // This runs only once the window is shown, since FormShow resets the range to 0..100.
    fiche.DefinirIntervalle(1, copies);
    int imprimees = 0;
    try {
        for (int copie = 1; copie <= copies; ++copie) {
            fiche.AfficherEtat(progression.arg(copie).arg(copies));
            TCanevas &canevas = imprimante.Commencer();
            try {
                dessiner(canevas);
            } catch (...) {
                imprimante.Abandonner();
                throw;
            }
            // Polled once the copy is drawn: a click during the drawing aborts that very copy,
            // which is then not counted.
            if (fiche.EstAnnule()) {
                imprimante.Abandonner();
                break;
            }
            imprimante.Terminer();
            // Counted only after Terminer returns, so a refusal thrown by Terminer reports the
            // copies before it.
            ++imprimees;
            fiche.Avancer();
        }
    } catch (const ETravailRefuse &refus) {
        // The copies already printed are on paper: the message says so.
        throw ETravailRefuse(refus, imprimees, copies);
    }
    return imprimees;
}
