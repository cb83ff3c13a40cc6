/*
 * Shows one category's bracket in a scrolled view, where the user types heat places over it,
 * prints it or copies it. SetTableau hands the window a bracket before each showing.
 * TScrollBoxTableau forwards paints, clicks and resizes to the window, which draws the bracket
 * shifted by the scroll positions and keeps the scroll ranges sized to the drawing. While the
 * window is shown it filters every key press of the application, so the entry keys act before the
 * focused control. Hiding it ends any entry and forgets the bracket.
 */
#include "forms/competitions/Form_TableauCompet.h"

#include "common/CanevasQt.h"
#include "common/Dessin.h"
#include "common/Utilitaires.h"
#include "competition/TableauCompet.h"
#include "components/EditCompet.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/printing/Form_PrintProgress.h"
#include "widgets/BarreOutils.h"
#include "widgets/FicheModale.h"
#include "widgets/Gestionnaires.h"
#include "widgets/PositionFenetre.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

namespace {

// A length of the drawing in screen pixels; 0 when there is no screen to ask.
int EnPixels(int longueur)
{
    // The call is used only as a yes or no: when it holds, the length comes back unchanged, so a
    // width of 500 stays 500; otherwise it becomes 0.
    return LongueurLogiqueVersPixels(longueur) ? longueur : 0;
}

// The page being printed on, cleared whatever ends the drawing.
class TPageImprimee {
public:
    explicit TPageImprimee(TTableauCompet &tableau) : FTableau(tableau)
    {
        // A landscape A4 page in 0.1 mm, whatever the printer's orientation. A bracket too
        // large to be placed on it keeps no page.
        try {
            // A constructor that throws never runs its destructor, so the catch clears the page
            // itself before passing the error on.
            FTableau.SetRectPage({0, 0, 2970, 2100});
        } catch (...) {
            FTableau.SetRectPage({});
            throw;
        }
    }
    // Clears the page however the drawing ends, normally or by an exception from Dessiner, so a
    // later drawing on screen finds no page set.
    ~TPageImprimee() { FTableau.SetRectPage({}); }
    TPageImprimee(const TPageImprimee &) = delete;
    TPageImprimee &operator=(const TPageImprimee &) = delete;

private:
    TTableauCompet &FTableau;
};

} // namespace

// The view of the bracket: its viewport is the paint box, which stays where it is while the
// drawing is shifted by the scroll positions.
class TScrollBoxTableau : public QAbstractScrollArea {
public:
    // The scroll box is a child of the window it refers to, so the reference stays valid for the
    // scroll box's whole life.
    TScrollBoxTableau(TFicheTableauCompet &fiche, QWidget *parent) : QAbstractScrollArea(parent), FFiche(fiche)
    {
        setObjectName(QStringLiteral("ScrollBox"));
        setFrameShape(QFrame::NoFrame);
        viewport()->setObjectName(QStringLiteral("PaintBox"));
        viewport()->setBackgroundRole(QPalette::Window);
        PeindreEnBlanc(*viewport());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(viewport());
        // A QAbstractScrollArea paints on its viewport, not on itself, so the painter is opened
        // there.
        FFiche.PaintBoxPaint(peintre);
    }
    // Ending or placing an entry measures the heats, whose geometry may be beyond any size.
    void mousePressEvent(QMouseEvent *evenement) override
    {
        // A double click also sends this press first, so FormDblClick always runs after FormClick
        // has ended any entry in progress.
        if (evenement->button() == Qt::LeftButton)
            ExecuterGestionnaire([this] { FFiche.FormClick(); });
    }
    void mouseDoubleClickEvent(QMouseEvent *evenement) override
    {
        if (evenement->button() == Qt::LeftButton)
            ExecuterGestionnaire([this, point = evenement->position().toPoint()] { FFiche.FormDblClick(point); });
    }
    void resizeEvent(QResizeEvent *evenement) override
    {
        QAbstractScrollArea::resizeEvent(evenement);
        // A new view size changes how far the drawing can scroll: a drawing 1200 pixels wide
        // scrolls up to 580 in a 620-pixel view, and up to 200 in a 1000-pixel one.
        FFiche.AjusterDefilement();
    }
    // The paint reads the scroll bar values itself, so a repaint is all a scroll needs; nothing is
    // moved on screen.
    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    TFicheTableauCompet &FFiche;
};

TFicheTableauCompet::TFicheTableauCompet(TFenetre<TFichePrintProgress> progression,
                                         TFenetre<TFicheChoixImpressionCompet> choixImpression,
                                         TFenetre<TFicheAideTouches> aideTouches, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FProgression(progression), FChoixImpression(choixImpression), FAideTouches(aideTouches)
{
    setObjectName(QStringLiteral("FicheTableauCompet"));
    setWindowTitle(QStringLiteral("Tableau de compétition"));
    setModal(true);
    PeindreEnBlanc(*this);

    const TBarreOutils barre = CreerBarreOutils(this);
    Toolbar = barre.Toolbar;
    AjouterCommandesImpression(
        Toolbar, [this] { BoutonPrintSetupClick(); }, [this] { BoutonPrintClick(); });
    Toolbar->addSeparator()->setObjectName(QStringLiteral("ToolbarSep971"));
    AjouterCommande(Toolbar, QStringLiteral("BoutonCopier"),
                    QStringLiteral("Copie le tableau dans le presse papier..."), QStyle::SP_FileDialogContentsView,
                    [this] { BoutonCopierClick(); });
    Toolbar->addSeparator()->setObjectName(QStringLiteral("ToolbarSep972"));
    AjouterCommande(Toolbar, QStringLiteral("BoutonAide"), QStringLiteral("Aide..."), QStyle::SP_MessageBoxQuestion,
                    [this] { BoutonAideClick(); });

    ScrollBox = new TScrollBoxTableau(*this, this);
    // Every entry call receives this wrapper around the scroll box as its parent.
    FParentSaisie = new TParentSaisieQt(*ScrollBox);

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(barre.DockBar);
    disposition->addWidget(ScrollBox, 1);
    resize(620, 400);
    // Starts with no bracket: the scroll bars are hidden and the paint draws nothing until
    // SetTableau is given one.
    SetTableau(nullptr);
}

void TFicheTableauCompet::SignalerErreur(const QString &texte)
{
    AfficherMessage(texte, QStringLiteral("Erreur"), Mb::Erreur);
}

int TFicheTableauCompet::ShowModal()
{
    // Maps the dialog's outcome onto the modal forms' result codes, so callers test it as they
    // test a TFicheModale.
    return exec() == QDialog::Accepted ? TFicheModale::ResultatOk : TFicheModale::ResultatAnnuler;
}

void TFicheTableauCompet::SetTableau(TTableauCompet *tableau)
{
    FTableau = tableau;
    // A new bracket gets a fresh chance to draw, even after the previous one failed.
    FDessinEnEchec = false;
    const Qt::ScrollBarPolicy barres = FTableau ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    ScrollBox->setHorizontalScrollBarPolicy(barres);
    ScrollBox->setVerticalScrollBarPolicy(barres);
    AjusterDefilement();
    // The ranges are set first, so that the value 0 puts the view at the top-left corner of each
    // new bracket; the bracket's origin is reset to match.
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
    if (FTableau)
        FTableau->SetOrigine(0, 0);
    ScrollBox->viewport()->update();
}

std::pair<int, int> TFicheTableauCompet::TailleDessin() const
{
    try {
        if (FTableau)
            return {EnPixels(FTableau->GetLargeur()), EnPixels(FTableau->GetHauteur())};
    } catch (const std::exception &) {
        // Geometry beyond any size: nothing to scroll, and the paint says what is wrong.
    }
    return {0, 0};
}

void TFicheTableauCompet::AjusterDefilement()
{
    // The scroll ranges cover the drawing beyond what the view shows of it.
    const auto [largeur, hauteur] = TailleDessin();
    const QSize vue = ScrollBox->viewport()->size();
    QScrollBar *h = ScrollBox->horizontalScrollBar();
    QScrollBar *v = ScrollBox->verticalScrollBar();
    // A drawing 1500 pixels wide in a 600-pixel view gives a range of 0 to 900; a drawing narrower
    // than the view gives 0 to 0, with nothing to scroll.
    h->setRange(0, qMax(0, largeur - vue.width()));
    // At least 1, so the page step stays valid while the view has no width yet, before it is laid
    // out.
    h->setPageStep(qMax(1, vue.width()));
    h->setSingleStep(16);
    v->setRange(0, qMax(0, hauteur - vue.height()));
    v->setPageStep(qMax(1, vue.height()));
    v->setSingleStep(16);
}

void TFicheTableauCompet::PaintBoxPaint(QPainter &peintre)
{
    // After a failure nothing is drawn until SetTableau is called again, and the viewport shows
    // only its background.
    if (!FTableau || FDessinEnEchec)
        return;
    TCanevasQt canevas(peintre);
    EtatApercu etat;
    // The scroll positions go to DebutDessinApercu, so the bracket always draws from its own
    // origin while the view shows the part scrolled to.
    DebutDessinApercu(canevas, ScrollBox->horizontalScrollBar()->value(), ScrollBox->verticalScrollBar()->value(),
                      etat);
    try {
        FTableau->Dessiner(canevas, 0, false);
    } catch (const std::exception &e) {
        // A bracket whose geometry cannot be drawn: said once, after the paint has ended.
        FDessinEnEchec = true;
        // The text is copied out now, because the exception no longer exists once the catch block
        // ends.
        const QString texte = QString::fromUtf8(e.what());
        QTimer::singleShot(0, this, [this, texte] { SignalerErreur(texte); });
    }
    // Runs after a failure too, ending what DebutDessinApercu began with the state it saved in
    // etat.
    FinDessinApercu(canevas, etat);
}

void TFicheTableauCompet::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    // Each opening shows a bracket of its own: the window takes its whole width where the screen allows.
    if (!evenement->spontaneous())
        TaillerSurEcran(this, TailleDessin().first);
    // Installing the filter again on a later showing adds no second one; Qt moves the existing
    // filter to the front.
    qApp->installEventFilter(this);
}

void TFicheTableauCompet::hideEvent(QHideEvent *evenement)
{
    QDialog::hideEvent(evenement);
    // A spontaneous hide, such as minimizing, keeps both the filter and the bracket, so the entry
    // in progress survives it.
    if (evenement->spontaneous())
        return;
    qApp->removeEventFilter(this);
    FormHide();
}

void TFicheTableauCompet::FormHide()
{
    if (!FTableau)
        return;
    // Ends the entry with true here, where the Escape key and the click both pass false.
    FTableau->TerminerSaisie(*FParentSaisie, true);
    // The bracket belongs to a category that may be freed once the window is gone.
    FTableau = nullptr;
}

bool TFicheTableauCompet::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const auto *controle = qobject_cast<QWidget *>(objet);
    // Keys meant for other windows, such as the print choice or help dialogs opened from this one,
    // pass through untouched. So do objects that are not widgets, so each key is handled once.
    if (!controle || controle->window() != this)
        return false;
    // A key whose command fails is taken all the same.
    bool prise = true;
    // Returning true keeps the key from the focused control; false lets it go on as usual.
    ExecuterGestionnaire([&] { prise = FormKeyDown(*static_cast<QKeyEvent *>(evenement)); });
    return prise;
}

bool TFicheTableauCompet::FormKeyDown(const QKeyEvent &touche)
{
    if (!FTableau)
        return false;
    switch (touche.key()) {
    case Qt::Key_F2:
        FTableau->CommencerSaisie(*FParentSaisie);
        return true;
    case Qt::Key_Escape:
        // Ends the entry; the window itself stays open.
        FTableau->TerminerSaisie(*FParentSaisie, false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Alt+Tab and Ctrl+Tab are left to Qt and the system.
        if (touche.modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            return false;
        // Tab moves along the places, never the focus.
        if (touche.key() == Qt::Key_Backtab || (touche.modifiers() & Qt::ShiftModifier))
            FTableau->LignePrecedente(*FParentSaisie);
        else
            FTableau->LigneSuivante(*FParentSaisie);
        return true;
    default:
        return false;
    }
}

void TFicheTableauCompet::FormClick()
{
    if (FTableau)
        FTableau->TerminerSaisie(*FParentSaisie, false);
}

void TFicheTableauCompet::FormDblClick(QPoint point)
{
    if (!FTableau)
        return;
    // The click that came before has ended the entry in progress.
    FTableau->SaisirAuPoint(*FParentSaisie, {point.x(), point.y()});
}

void TFicheTableauCompet::BoutonPrintSetupClick()
{
    // Once set, the flag stays true for the window's life, so later prints use the printer picked
    // in setup instead of the default one.
    if (FImprimante.Configurer(this))
        FImprimanteChoisie = true;
}

void TFicheTableauCompet::BoutonPrintClick()
{
    if (!FTableau)
        return;
    FChoixImpression->SetTableau(FTableau);
    if (FChoixImpression->ShowModal() != TFicheModale::ResultatOk)
        return;
    const int page = FChoixImpression->GetPage();
    // Without a setup in this window, each print goes to the default printer.
    if (!FImprimanteChoisie)
        FImprimante.ChoisirImprimanteParDefaut();
    FImprimante.SetTitre(QStringLiteral("Tableau de compétition"));
    // Page 0 takes the whole bracket's orientation; any page above 0 takes the orientation of the
    // heat.
    const bool paysage = page > 0 ? FTableau->SeriePaysage() : FTableau->TableauPaysage();
    FImprimante.SetOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    TTableauCompet &tableau = *FTableau;
    ImprimerCopies(*FProgression, FImprimante, QStringLiteral("Impression tableau de compétition (%1/%2)..."),
                   [&tableau, page](TCanevas &canevas) {
                       // Each drawing of a copy sets the page for its own length and clears it
                       // afterwards, even when Dessiner throws.
                       TPageImprimee pageImprimee(tableau);
                       tableau.Dessiner(canevas, page, true);
                   });
}

QImage TFicheTableauCompet::ImageTableau()
{
    if (!FTableau)
        return {};
    // Uses the same pixel sizes as the scroll ranges, but unlike TailleDessin, a measurement that
    // throws is not caught here.
    const int largeur = EnPixels(FTableau->GetLargeur());
    const int hauteur = EnPixels(FTableau->GetHauteur());
    // An empty or unmeasurable drawing (a size of 0) gives a null image, which BoutonCopierClick
    // leaves off the clipboard.
    if (largeur <= 0 || hauteur <= 0)
        return {};
    QImage image = ImageEcran(largeur, hauteur);
    {
        QPainter peintre(&image);
        TCanevasQt canevas(peintre);
        // No DebutDessinApercu here, so there is no scroll shift, and the picture holds the whole
        // bracket whatever part the view shows. The painter ends with the block, before the image
        // is returned.
        FTableau->Dessiner(canevas, 0, false);
    }
    return image;
}

void TFicheTableauCompet::BoutonCopierClick()
{
    const QImage image = ImageTableau();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

void TFicheTableauCompet::BoutonAideClick()
{
    FAideTouches->ShowModal();
}
