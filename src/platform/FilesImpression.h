#pragma once
// The print system's queues and jobs as the mail merge uses them: the default queue, a queue's
// state, a PDF file printed as one job whose number the print system gives back, that job's
// state read and the job cancelled by its number. The system's own (libcups) is in place unless
// another is installed; tests install a scripted one.

#include <QString>
#include <optional>

struct TTravailImpression {
    // Inconnu: the print system no longer knows the job (its queue was removed with its jobs), so
    // nothing says it printed.
    enum TEtat { EnAttente, Retenu, EnCours, Arrete, Annule, Abandonne, Inconnu, Termine };
    // Printed, cancelled, abandoned or gone: nothing more will come of it.
    static bool Fini(TEtat etat) { return etat >= Annule; }
};

// What the print system says of a queue: whether it has it, whether it takes jobs, and whether it
// is stopped (its printer waits to be started again, the jobs it takes wait in it).
struct TEtatQueue {
    bool Existe = true;
    bool AccepteTravaux = true;
    bool Arretee = false;
};

// What came of a file handed to a queue: the job's number, or why there is none.
struct TEnvoiImpression {
    enum TRefus { Accepte, RefuseTravaux, QueueAbsente, SansReponse };
    int Travail = 0;
    TRefus Refus = Accepte;
};

class TFilesImpression {
public:
    virtual ~TFilesImpression() = default;
    // Every call gives up after a few seconds without an answer, as if the print system did not
    // answer at all.
    //
    // The queue that the user's default printer is (the user's choice, else the print system's);
    // empty when there is none, nothing when the print system does not answer.
    virtual std::optional<QString> QueueParDefaut() = 0;
    // Nothing when the print system does not answer.
    virtual std::optional<TEtatQueue> EtatQueue(const QString &queue) = 0;
    // Prints a PDF file on the queue as one job titled `titre`.
    virtual TEnvoiImpression Imprimer(const QString &queue, const QString &fichier, const QString &titre) = 0;
    // The state of one job of the queue; Inconnu when the print system no longer knows it;
    // nothing when it does not answer.
    virtual std::optional<TTravailImpression::TEtat> EtatTravail(const QString &queue, int travail) = 0;
    // Cancels one job; false when the print system refused or did not answer.
    virtual bool Annuler(const QString &queue, int travail) = 0;
};

// The one installed, or none (nullptr): the system's is used then. Answers the one in place.
TFilesImpression *InstallerFilesImpression(TFilesImpression *files);
TFilesImpression *FilesImpressionInstallees();
