#include "platform/qt/Imprimante.h"

#include "common/CanevasCadre.h"
#include "platform/qt/TravauxImpression.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <cups/cups.h>
#include <optional>
#include <utility>

namespace {

// Qt's print dialog gives back, each time it shows, the print system's own page ranges and its
// odd or even pages, which setOption does not withdraw: every copy holds every page, so they go
// once it is shown, with the choice of all pages that is then the only one. So do the collating
// and the reverse order, which its print engine never hands to the print system: every copy is a
// job of its own, printed first page first. It only chooses the printer and the copies, the
// window's print command prints: its confirming button says OK, not Qt's "Imprimer".
class TDialogueImpression : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char *nom : {"gbPrintRange", "collate", "reverse"})
            if (auto *option = findChild<QWidget *>(QString::fromLatin1(nom)))
                option->hide();
        if (auto *boutons = findChild<QDialogButtonBox *>())
            if (QPushButton *ok = boutons->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
    }
};

class TSystemeQt : public TSystemeImpression {
public:
    bool ChoisirImprimanteParDefaut(QPrinter &imprimante) override
    {
        // Asked first with a time limit: Qt's own requests wait for minutes on a silent server.
        const std::optional<QString> destination = DestinationParDefaut();
        if (!destination)
            throw ESansReponse();
        if (destination->isEmpty())
            return false;
        const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
        if (defaut.isNull())
            return false;
        imprimante.setOutputFormat(QPrinter::NativeFormat);
        imprimante.setPrinterName(defaut.printerName());
        return true;
    }

    bool ExecuterDialogue(QPrinter &imprimante, QWidget *parent) override
    {
        TDialogueImpression dialogue(&imprimante, parent);
        dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // The printer's properties set the paper, the orientation, the margins and the pages per
        // sheet, which every print job sets for itself (MettreEnPageA4): they are not offered.
        dialogue.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
        if (auto *proprietes = dialogue.findChild<QWidget *>(QStringLiteral("properties")))
            proprietes->hide();
        return dialogue.exec() == QDialog::Accepted;
    }
};

TSystemeQt SystemeQt;
TSystemeImpression *SystemeInstalle = nullptr;

} // namespace

TSystemeImpression &SystemeImpression()
{
    return SystemeInstalle ? *SystemeInstalle : SystemeQt;
}

TSystemeImpression *InstallerSystemeImpression(TSystemeImpression *systeme)
{
    return std::exchange(SystemeInstalle, systeme);
}

EImprimante::EImprimante() : std::runtime_error("Aucune imprimante par défaut n'est installée.")
{
}

EPapierA4::EPapierA4()
    : std::runtime_error("L'imprimante choisie n'accepte pas le papier A4 : rien n'a été imprimé. "
                         "Choisissez une autre imprimante dans la configuration de l'imprimante.")
{
}

ESansReponse::ESansReponse() : std::runtime_error("Le système d'impression ne répond pas : rien n'a été imprimé.")
{
}

ETravailRefuse::ETravailRefuse(const QString &imprimante, const QString &raison)
    : std::runtime_error(
          QStringLiteral("L'imprimante « %1 » %2 : rien n'a été imprimé.").arg(imprimante, raison).toStdString()),
      FImprimante(imprimante), FRaison(raison)
{
}

static std::string MessageApresCopies(const QString &imprimante, const QString &raison, int imprimees, int copies)
{
    const QString dites = imprimees > 1 ? QStringLiteral("%1 copies sur %2 ont été imprimées")
                                        : QStringLiteral("%1 copie sur %2 a été imprimée");
    return QStringLiteral("L'imprimante « %1 » %2 : %3.")
        .arg(imprimante, raison, dites.arg(imprimees).arg(copies))
        .toStdString();
}

ETravailRefuse::ETravailRefuse(const ETravailRefuse &refus, int imprimees, int copies)
    : std::runtime_error(imprimees > 0 ? MessageApresCopies(refus.FImprimante, refus.FRaison, imprimees, copies)
                                       : std::string(refus.what())),
      FImprimante(refus.FImprimante), FRaison(refus.FRaison), FImprimees(std::max(imprimees, 0))
{
}

namespace {

// The queue's name for CUPS, without the instance that may follow it.
QString NomQueue(const QPrinter &imprimante)
{
    return imprimante.printerName().section(u'/', 0, 0);
}

bool Succes(ipp_status_t statut)
{
    return statut < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// What the user is told of a queue that cannot take the job now, as its server says, or of a
// server that does not answer.
std::optional<ETravailRefuse> Refus(const QPrinter &imprimante, const std::optional<TEtatQueue> &etat)
{
    const QString nom = imprimante.printerName();
    if (!etat)
        return ETravailRefuse(nom, QStringLiteral("ne répond pas"));
    if (!etat->Existe)
        return ETravailRefuse(nom, QStringLiteral("n'existe plus"));
    if (!etat->AccepteTravaux)
        return ETravailRefuse(nom, QStringLiteral("n'accepte pas de travaux"));
    return std::nullopt;
}

// What the user is told of an answer of the print system that is not a success; libcups answers
// alike a printer gone and a server that does not answer, whose connection it lost: the server
// is asked why.
ETravailRefuse Refus(const QPrinter &imprimante, ipp_status_t statut)
{
    if (statut == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return {imprimante.printerName(), QStringLiteral("n'accepte pas de travaux")};
    if (std::optional<ETravailRefuse> refus = Refus(imprimante, EtatQueue(NomQueue(imprimante))))
        return *refus;
    return {imprimante.printerName(), QStringLiteral("n'a pas reçu le travail")};
}

// A queue that does not take jobs now, as its server says, is reported before anything is drawn,
// and so is a server that does not answer; a PDF file takes every job.
void VerifierAccepteTravaux(const QPrinter &imprimante)
{
    if (imprimante.outputFormat() != QPrinter::NativeFormat)
        return;
    if (std::optional<ETravailRefuse> refus = Refus(imprimante, EtatQueue(NomQueue(imprimante))))
        throw *refus;
}

// A printer takes the paper sizes of its own list, so that A4 set on a printer without it is
// not printed shrunk on another paper; a PDF file takes any.
bool PrendA4(const QPrinter &imprimante)
{
    if (imprimante.outputFormat() != QPrinter::NativeFormat)
        return true;
    const QPrinterInfo imprimanteSysteme(imprimante);
    const QPageSize a4(QPageSize::A4);
    const QList<QPageSize> papiers = imprimanteSysteme.supportedPageSizes();
    if (std::any_of(papiers.begin(), papiers.end(), [&](const QPageSize &p) { return p.isEquivalentTo(a4); }))
        return true;
    const QSizeF taille = a4.size(QPageSize::Point);
    const QSizeF min = imprimanteSysteme.minimumPhysicalPageSize().size(QPageSize::Point);
    const QSizeF max = imprimanteSysteme.maximumPhysicalPageSize().size(QPageSize::Point);
    return imprimanteSysteme.supportsCustomPageSizes() && min.width() <= taille.width() &&
           min.height() <= taille.height() && taille.width() <= max.width() && taille.height() <= max.height();
}

} // namespace

void MettreEnPageA4(QPrinter &imprimante, QPageLayout::Orientation orientation)
{
    const QPageSize a4(QPageSize::A4);
    if (!PrendA4(imprimante))
        throw EPapierA4();
    // The whole sheet first: a printer refuses margins smaller than its own otherwise.
    imprimante.setFullPage(true);
    imprimante.setPageSize(a4);
    imprimante.setPageOrientation(orientation);
    imprimante.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QPageLayout page = imprimante.pageLayout();
    if (!page.pageSize().isEquivalentTo(a4) || page.orientation() != orientation)
        throw EPapierA4();
}

QRectF ZoneImprimable(const QPrinter &imprimante)
{
    QPageLayout page = imprimante.pageLayout();
    page.setUnits(QPageLayout::Point);
    // The printer's margins are those of the sheet upright; a landscape page is printed turned
    // a quarter anticlockwise, its left edge along the sheet's bottom.
    const QMarginsF m = page.minimumMargins();
    const QMarginsF marges =
        page.orientation() == QPageLayout::Landscape ? QMarginsF(m.bottom(), m.left(), m.top(), m.right()) : m;
    const QSizeF feuille = page.fullRect().size();
    const double pixelsParPoint = imprimante.resolution() / 72.0;
    return {marges.left() * pixelsParPoint, marges.top() * pixelsParPoint,
            (feuille.width() - marges.left() - marges.right()) * pixelsParPoint,
            (feuille.height() - marges.top() - marges.bottom()) * pixelsParPoint};
}

TImprimante::TImprimante() : FImprimante(QPrinter::HighResolution)
{
    FImprimante.setCopyCount(1);
}

TImprimante::~TImprimante()
{
    if (TravailEnCours())
        Abandonner();
}

bool TImprimante::Configurer(QWidget *parent)
{
    FImprimante.setCopyCount(FCopies);
    const bool confirme = SystemeImpression().ExecuterDialogue(FImprimante, parent);
    if (confirme)
        FCopies = FImprimante.copyCount();
    FImprimante.setCopyCount(1);
    return confirme;
}

void TImprimante::ChoisirImprimanteParDefaut()
{
    if (!SystemeImpression().ChoisirImprimanteParDefaut(FImprimante))
        throw EImprimante();
}

void TImprimante::SetTitre(const QString &titre)
{
    FImprimante.setDocName(titre);
}

void TImprimante::SetOrientation(QPageLayout::Orientation orientation)
{
    FOrientation = orientation;
}

void TImprimante::MettreEnPage()
{
    VerifierAccepteTravaux(FImprimante);
    MettreEnPageA4(FImprimante, FOrientation);
}

TCanevas &TImprimante::Commencer()
{
    if (TravailEnCours())
        Abandonner();
    MettreEnPage();
    SystemeImpression().DebutTravail(FImprimante);
    // A printer that prints the whole sheet, a PDF file, gets every page as laid out.
    const bool bord = !FImprimante.pageLayout().minimumMargins().isNull();
    FCanevas = std::make_unique<TCanevasCadre>(FImprimante.logicalDpiX(), FImprimante.logicalDpiY(),
                                               FImprimante.pageLayout().fullRectPixels(FImprimante.resolution()),
                                               bord ? ZoneImprimable(FImprimante) : QRectF());
    return *FCanevas;
}

void TImprimante::Terminer()
{
    if (!TravailEnCours())
        return;
    // The printer's painter opens only now, on a job whole: Qt's engine hands to the print system
    // whatever a painter drew on it, even if aborted.
    const std::unique_ptr<TCanevasCadre> canevas = std::move(FCanevas);
    // Asked again with a time limit right before Qt's print engine hands the job over: its own
    // requests wait for minutes on a server that stopped answering while the job was drawn.
    try {
        VerifierAccepteTravaux(FImprimante);
    } catch (...) {
        SystemeImpression().FinTravail(FImprimante, false);
        throw;
    }
    QPainter peintre;
    if (!peintre.begin(&FImprimante)) {
        SystemeImpression().FinTravail(FImprimante, false);
        throw std::runtime_error("L'impression n'a pas pu commencer sur l'imprimante choisie.");
    }
    canevas->Imprimer(peintre);
    const bool fini = peintre.end();
    // Qt's print engine hands the job to CUPS as the painter ends and drops CUPS's answer, which
    // libcups keeps for the thread: a job that CUPS did not create has printed nothing.
    const ipp_status_t statut = FImprimante.outputFormat() == QPrinter::NativeFormat ? cupsLastError() : IPP_STATUS_OK;
    const bool cree = fini && Succes(statut);
    SystemeImpression().FinTravail(FImprimante, cree);
    if (!cree)
        throw Refus(FImprimante, Succes(statut) ? IPP_STATUS_ERROR_INTERNAL : statut);
}

void TImprimante::Abandonner()
{
    if (!TravailEnCours())
        return;
    // Nothing was drawn on the printer: the print system never hears of the job.
    FCanevas.reset();
    SystemeImpression().FinTravail(FImprimante, false);
}
