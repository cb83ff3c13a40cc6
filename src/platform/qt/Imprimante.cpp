#include "platform/qt/Imprimante.h"

#include "common/CanevasQt.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <utility>

namespace {

class TSystemeQt : public TSystemeImpression {
public:
    bool ChoisirImprimanteParDefaut(QPrinter &imprimante) override
    {
        const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
        if (defaut.isNull())
            return false;
        imprimante.setOutputFormat(QPrinter::NativeFormat);
        imprimante.setPrinterName(defaut.printerName());
        return true;
    }

    bool ExecuterDialogue(QPrinter &imprimante, QWidget *parent) override
    {
        QPrintDialog dialogue(&imprimante, parent);
        dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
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

EImprimante::EImprimante() : std::runtime_error("Aucune imprimante par défaut n'est installée.") {}

EPapierA4::EPapierA4()
    : std::runtime_error("L'imprimante choisie n'accepte pas le papier A4 : rien n'a été imprimé. "
                         "Choisissez une autre imprimante dans la configuration de l'imprimante.")
{
}

void MettreEnPageA4(QPrinter &imprimante, QPageLayout::Orientation orientation)
{
    const QPageSize a4(QPageSize::A4);
    // The whole sheet first: a printer refuses margins smaller than its own otherwise.
    imprimante.setFullPage(true);
    imprimante.setPageSize(a4);
    imprimante.setPageOrientation(orientation);
    imprimante.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QPageLayout page = imprimante.pageLayout();
    if (!page.pageSize().isEquivalentTo(a4) || page.orientation() != orientation)
        throw EPapierA4();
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
    MettreEnPageA4(FImprimante, FOrientation);
}

TCanevas &TImprimante::Commencer()
{
    if (TravailEnCours())
        Abandonner();
    MettreEnPage();
    SystemeImpression().DebutTravail(FImprimante);
    FPeintre = std::make_unique<QPainter>();
    if (!FPeintre->begin(&FImprimante)) {
        FPeintre.reset();
        SystemeImpression().FinTravail(FImprimante, false);
        throw std::runtime_error("L'impression n'a pas pu commencer sur l'imprimante choisie.");
    }
    FCanevas = std::make_unique<TCanevasQt>(*FPeintre);
    return *FCanevas;
}

void TImprimante::Terminer()
{
    Fermer(true);
}

void TImprimante::Abandonner()
{
    if (TravailEnCours())
        FImprimante.abort();
    Fermer(false);
}

void TImprimante::Fermer(bool imprime)
{
    if (!TravailEnCours())
        return;
    FCanevas.reset();
    FPeintre->end();
    FPeintre.reset();
    SystemeImpression().FinTravail(FImprimante, imprime);
}
