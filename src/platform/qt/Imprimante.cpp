#include "platform/qt/Imprimante.h"

#include "common/CanevasQt.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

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

void InstallerSystemeImpression(TSystemeImpression *systeme)
{
    SystemeInstalle = systeme;
}

EImprimante::EImprimante() : std::runtime_error("Aucune imprimante par défaut n'est installée.") {}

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
    FImprimante.setPageOrientation(orientation);
}

TCanevas &TImprimante::Commencer()
{
    if (TravailEnCours())
        Abandonner();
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
