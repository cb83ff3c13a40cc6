#pragma once
// The print system's queues and jobs, read through libcups, the library every program of the
// desktop prints through: the jobs of this user on one queue, which the mail merge follows and
// cancels, and a queue's state, which the mail merge and the printer's checks ask for.

#include <QString>
#include <optional>
#include <vector>

struct TTravailImpression {
    enum TEtat { EnAttente, Retenu, EnCours, Arrete, Annule, Abandonne, Termine };
    int Id = 0;
    QString Titre;
    TEtat Etat = EnAttente;
    // Printed, cancelled or abandoned: nothing more will come of it.
    bool Fini() const { return Etat >= Annule; }
};

// The queue that a program printing on the default printer prints on (the user's choice, else the
// print system's); empty when there is none.
QString QueueParDefaut();
// The highest job number the queue lists, of any user (a job made later has a higher one);
// nothing when the print system does not answer.
std::optional<int> DernierTravail(const QString &queue);
// This user's jobs on the queue, every state, in the order they were made; nothing when the
// print system does not answer.
std::optional<std::vector<TTravailImpression>> TravauxUtilisateur(const QString &queue);
// What the print system says of a queue: whether it takes jobs, and whether it is stopped (its
// printer waits to be started again, the jobs it takes wait in it).
struct TEtatQueue {
    bool AccepteTravaux = true;
    bool Arretee = false;
};
// Nothing when the queue does not exist or the print system does not answer.
std::optional<TEtatQueue> EtatQueue(const QString &queue);
// Cancels one job; false when the print system refused.
bool AnnulerTravail(const QString &queue, int id);
