#pragma once
// A category's bracket at full size: the heats' places are typed over the drawing, and the
// bracket is printed whole, by page or one heat enlarged, or copied to the clipboard as a
// picture.

#include "platform/qt/Imprimante.h"
#include "widgets/Fenetre.h"

#include <QDialog>
#include <QImage>
#include <utility>

class QAbstractScrollArea;
class QAction;
class QToolBar;
class TFicheAideTouches;
class TFicheChoixImpressionCompet;
class TFichePrintProgress;
class TParentSaisieQt;
class TTableauCompet;

class TFicheTableauCompet : public QDialog {
    Q_OBJECT
public:
    TFicheTableauCompet(TFenetre<TFichePrintProgress> progression,
                        TFenetre<TFicheChoixImpressionCompet> choixImpression, TFenetre<TFicheAideTouches> aideTouches,
                        QWidget *parent = nullptr);

    // The bracket to show, set before each showing; the window never owns it.
    void SetTableau(TTableauCompet *tableau);
    TTableauCompet *Tableau() const { return FTableau; }
    int ShowModal();

    bool ImprimanteChoisie() const { return FImprimanteChoisie; }
    // The whole bracket as the window shows it, on a picture of its size in screen pixels.
    QImage ImageTableau();

    void BoutonPrintSetupClick();
    void BoutonPrintClick();
    void BoutonCopierClick();
    void BoutonAideClick();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    friend class TScrollBoxTableau;

    void AjusterDefilement();
    // The drawing's width and height in pixels; nothing when no bracket is set or it cannot be measured.
    std::pair<int, int> TailleDessin() const;
    void PaintBoxPaint(QPainter &peintre);
    void FormClick();
    void FormDblClick(QPoint point);
    void FormHide();
    // The keys of the result entry, seen before the control that has the focus; true when used.
    bool FormKeyDown(const QKeyEvent &touche);
    void SignalerErreur(const QString &texte);

    TFenetre<TFichePrintProgress> FProgression;
    TFenetre<TFicheChoixImpressionCompet> FChoixImpression;
    TFenetre<TFicheAideTouches> FAideTouches;
    QToolBar *Toolbar = nullptr;
    QAbstractScrollArea *ScrollBox = nullptr;
    TParentSaisieQt *FParentSaisie = nullptr;
    TImprimante FImprimante;
    bool FImprimanteChoisie = false;
    TTableauCompet *FTableau = nullptr;
    // A drawing that failed is not tried again on every repaint of the same bracket.
    bool FDessinEnEchec = false;
};
