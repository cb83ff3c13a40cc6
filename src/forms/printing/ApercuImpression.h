#pragma once
// What every print preview shares: its pages at real size one below the other (A4 portrait,
// the renderer drawing the dotted boundaries), the printer setup and print commands, and the
// print run, one job per copy behind the progress window, journalled in the history when it
// ends, cancelled or not, and when the printer refuses it once some copies have printed; not
// when it refuses it before any. Each preview adds its objects, its renderer and its texts.

#include "platform/qt/Imprimante.h"
#include "widgets/Fenetre.h"

#include <QDialog>
#include <QString>
#include <QStyle>
#include <functional>

class QAction;
class QPainter;
class QScrollArea;
class QToolBar;
class TCanevas;
class TExercice;
class TFichePrintProgress;

// The texts of a print run: the job's title as the spooler shows it, the progress text with %1
// for the copy and %2 for the number of copies, and the history entry.
struct TTextesImpression {
    QString TitreTravail;
    QString Progression;
    QString Historique;
};

class TApercuImpression : public QDialog {
    Q_OBJECT
public:
    // Shows the preview modally; closing it answers 2, as nothing comes back from it.
    int ShowModal();

    // The user has confirmed the print dialog once: its printer and copies are used.
    bool ImprimanteChoisie() const { return FImprimanteChoisie; }
    // The pages the drawing surface was last sized for.
    int NbPages() const { return FNbPages; }

    void PaintBoxPaint(QPainter &peintre);
    void BoutonPrintSetupClick();
    void BoutonPrintClick();

protected:
    enum class TGenrePages {
        // One page, sized once; the scroll position stays where the user left it.
        Unique,
        // Counted for the current objects at every opening, shown from the top.
        Comptees,
    };

    TApercuImpression(TFenetre<TFichePrintProgress> progression, const QString &nom, const QString &titre,
                      TGenrePages pages, QWidget *parent);

    // Nothing is drawn nor printed while the object to print is not set.
    virtual bool ObjetDefini() const = 0;
    // The page count of the current objects (previews of counted pages).
    virtual int CompterPages() { return 1; }
    // The renderer: every page, printer pages when `impression`.
    virtual void Dessiner(TCanevas &canevas, bool impression) = 0;
    virtual TTextesImpression TextesImpression() const = 0;
    // The document of the objects printed: its history journals each print run.
    virtual TExercice *Exercice() const = 0;
    // At each opening of a preview of counted pages: the surface for the pages, from the top.
    virtual void FormShow();

    // A toolbar button after a separator, running `commande`; an error it raises is shown in
    // the error box, as the program shows every error that no one expects.
    void AjouterBouton(const QString &nom, const QString &bulle, QStyle::StandardPixmap image,
                       std::function<void()> commande);
    // The drawing surface: 2100 x (pages x 2970) tenths of a millimetre in screen pixels.
    void DimensionnerSurface(int nbPages);
    void Redessiner();

    void showEvent(QShowEvent *evenement) override;

private:
    TFenetre<TFichePrintProgress> FProgression;
    const TGenrePages FGenrePages;
    QToolBar *Toolbar = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QWidget *PaintBox = nullptr;
    TImprimante FImprimante;
    bool FImprimanteChoisie = false;
    int FNbPages = 1;
    bool FTaillee = false;
};
