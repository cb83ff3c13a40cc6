#pragma once
// The printer of a window that prints: the one chosen in its print dialog, or else the system's
// default printer, and one print job at a time with the canvas to draw it on. A window prints
// several copies as several jobs, so the printer's own copy count stays at 1.
//
// What depends on the machine (which printer is the default, the print dialog, what becomes of
// a finished job) goes through TSystemeImpression: the system's printers in the program, PDF
// files in a folder in the tests.

#include <QPageLayout>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <memory>
#include <stdexcept>

class QWidget;
class TCanevas;
class TCanevasCadre;

class TSystemeImpression {
public:
    virtual ~TSystemeImpression() = default;
    // Points the printer at the system's default printer; false when there is none, ESansReponse
    // when the print system does not answer.
    virtual bool ChoisirImprimanteParDefaut(QPrinter &imprimante) = 0;
    // The print dialog on the printer, without page ranges or selection: every copy holds
    // every page. True when the user confirmed it; the printer then holds the choice.
    virtual bool ExecuterDialogue(QPrinter &imprimante, QWidget *parent) = 0;
    // Just before a job starts, and once it has gone to the printer (`imprime`) or been aborted.
    virtual void DebutTravail(QPrinter &) {}
    virtual void FinTravail(QPrinter &, bool /*imprime*/) {}
};

// The system in use; the system's printers until another is installed. The installed object
// stays its caller's; nullptr puts the system's printers back. Answers the one that was
// installed (nullptr for the system's).
TSystemeImpression &SystemeImpression();
TSystemeImpression *InstallerSystemeImpression(TSystemeImpression *systeme);

// Printing asked while no printer is installed nor chosen.
class EImprimante : public std::runtime_error {
public:
    EImprimante();
};

// The print system did not answer in time when asked for the default printer.
class ESansReponse : public std::runtime_error {
public:
    ESansReponse();
};

// The chosen printer cannot take A4 paper: nothing is printed rather than rows cut off.
class EPapierA4 : public std::runtime_error {
public:
    EPapierA4();
};

// The printer does not take the job: a queue that refuses jobs, a print server that does not
// answer, a job that the print system did not create. Nothing of that job was printed; the
// copies of the run before it were.
class ETravailRefuse : public std::runtime_error {
public:
    // `raison` completes "L'imprimante « X » ...".
    ETravailRefuse(const QString &imprimante, const QString &raison);
    // The same refusal once `imprimees` of the run's `copies` have printed, which it says.
    ETravailRefuse(const ETravailRefuse &refus, int imprimees, int copies);

    int CopiesImprimees() const { return FImprimees; }

private:
    QString FImprimante;
    QString FRaison;
    int FImprimees = 0;
};

// The page of every print job, set on the printer as the system or the print dialog hands it
// over, whatever paper and margins it comes with: A4 in the print-out's orientation, the whole
// sheet, the drawing's origin at the paper's corner, where the print-outs' coordinates start.
// Throws EPapierA4 when the printer keeps another paper or does not list A4 among its own.
void MettreEnPageA4(QPrinter &imprimante, QPageLayout::Orientation orientation);
// Where the printer prints on that page, in its device pixels from the paper's corner: the
// whole page but the printer's own margins.
QRectF ZoneImprimable(const QPrinter &imprimante);

class TImprimante {
public:
    TImprimante();
    ~TImprimante(); // a job still open is aborted
    TImprimante(const TImprimante &) = delete;
    TImprimante &operator=(const TImprimante &) = delete;

    // The print dialog, showing the copies asked last. True when confirmed: its printer and
    // its number of copies are then used.
    bool Configurer(QWidget *parent);
    int Copies() const { return FCopies; }
    // Throws EImprimante when the system has no default printer, ESansReponse when it does not answer.
    void ChoisirImprimanteParDefaut();
    void SetTitre(const QString &titre);
    void SetOrientation(QPageLayout::Orientation orientation);

    // The A4 page of the jobs to come (MettreEnPageA4) on the printer in use: a print run asks
    // for it before it starts, so that a printer without A4, or one that does not take jobs
    // (ETravailRefuse), is reported before anything else.
    void MettreEnPage();
    // A new job on that page; its canvas lasts until the job is ended or aborted, and keeps what
    // is drawn until the job ends. On a printer that does not print up to the paper's edges, the
    // pages are moved, and reduced if they must be, all alike into what the printer prints
    // (TCanevasCadre).
    TCanevas &Commencer();
    // The job goes to the printer; throws ETravailRefuse when the print system did not take it.
    void Terminer();
    // The job is dropped: it never reaches the print system.
    void Abandonner();
    bool TravailEnCours() const { return FCanevas != nullptr; }

private:
    QPrinter FImprimante;
    QPageLayout::Orientation FOrientation = QPageLayout::Portrait;
    int FCopies = 1;
    std::unique_ptr<TCanevasCadre> FCanevas;
};
