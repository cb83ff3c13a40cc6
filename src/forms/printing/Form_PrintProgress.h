#pragma once
// The window shown while a print loop runs (the previews, the bracket window, the mail merge):
// what is being printed, a bar that moves one step per copy or record, and a cancel button that
// the loop looks at between two of them.

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class TCanevas;
class TImprimante;

class TFichePrintProgress : public QDialog {
    Q_OBJECT
public:
    explicit TFichePrintProgress(QWidget *parent = nullptr);

    // Both lie in 0..65535; a value outside throws std::out_of_range.
    void DefinirIntervalle(int min, int max);
    void AfficherEtat(const QString &texte);
    void Avancer();
    // Lets the pending events run, so that a click on Annuler is seen, then answers it.
    bool EstAnnule();
    void BoutonAnnulerClick();

    bool Annule() const { return FAnnule; }

protected:
    // Showing the window starts it afresh.
    void showEvent(QShowEvent *evenement) override;

private:
    void FormShow();
    void Redessiner();

    QLabel *LabelStatus = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *BoutonAnnuler = nullptr;
    bool FAnnule = false;
    int FHauteurInitiale = 0;
};

// Keeps the progress window on screen for the lifetime of a print loop, whatever ends it.
class TAffichageProgression {
public:
    explicit TAffichageProgression(TFichePrintProgress &fiche);
    ~TAffichageProgression();
    TAffichageProgression(const TAffichageProgression &) = delete;
    TAffichageProgression &operator=(const TAffichageProgression &) = delete;

private:
    TFichePrintProgress &FFiche;
};

// The print loop of the windows that print copies: one job per copy on `imprimante` behind the
// progress window, `progression` (holding %1 for the copy and %2 for the count) as its status.
// `dessiner` draws one copy, printing. The cancel button is looked at once a copy is drawn: a
// cancelled copy is aborted and no further one starts. A printer that cannot take the A4 page
// (EPapierA4) or that does not take jobs (ETravailRefuse) throws before the progress window
// shows; a copy that the print system did not take throws ETravailRefuse, which counts the
// copies printed before it. Answers the copies printed.
int ImprimerCopies(TFichePrintProgress &fiche, TImprimante &imprimante, const QString &progression,
                   const std::function<void(TCanevas &)> &dessiner);
