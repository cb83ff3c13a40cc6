#pragma once
// Where the mail merge's PDFs go, and what becomes of them. On a printer, each goes to the queue
// that was the default printer at the run's first letter, as one job titled with the copy's name,
// and the run follows that job by the number the print system gave it: printed once the job is
// completed, not printed once it is cancelled or abandoned, cancelled at the run's end while it
// waits. Printing to files, each is a PDF file of the copy's name in a folder, printed once written.

#include "platform/TraitementTexte.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

class TSuiviTravaux {
public:
    // Empty: the copies go to the default printer.
    explicit TSuiviTravaux(const QString &dossierImpression);

    // Checked before a copy is written, so that no member's data is left behind a refusal: the
    // run's queue, or the folder and the copy's file there. Why the copy cannot be printed, else
    // empty.
    QString Preparer(const QString &titre);
    // Hands a copy's PDF over, to the run's queue or to its file; why it could not, else empty.
    QString Remettre(const QString &pdf, const QString &titre);
    // Reads the state of the run's jobs; a while since the last reading, or `maintenant`.
    void Suivre(bool maintenant);
    // Where the copies stand, `aRemettre` of them not handed over yet.
    TEtatCopies Etat(int aRemettre) const;
    // The run's jobs still waiting in the queue are cancelled, now or once the print system
    // answers again; the one the printer is printing is finished.
    void Annuler();

private:
    struct TTravail {
        QString Titre;
        int Numero = 0; // in the print system
    };

    QString Sortie(const QString &titre) const;

    QString FDossierImpression; // absolute; empty: the default printer
    QString FQueue; // printing on the default printer: the queue it was at the first letter
    std::vector<TTravail> FEnFile; // on the run's queue, not done
    int FImprimees = 0;
    QStringList FNonImprimees; // ended in the print system without printing
    bool FArretee = false; // the queue is stopped, as last read
    bool FMuet = false; // the print system did not answer when last asked
    QElapsedTimer FLecture; // since the queue was last read
};
