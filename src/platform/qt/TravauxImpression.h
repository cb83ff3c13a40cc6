#pragma once
// The print system's queues and jobs through libcups, the library every program of the desktop
// prints through: a queue's state and the default destination, which the printer's checks ask
// for, and the mail merge's queues and jobs (FilesImpression). Every request goes on a
// connection of its own and gives up after DelaiReponseCupsMs without an answer.

#include "platform/FilesImpression.h"

#include <QString>
#include <optional>
#include <vector>

// How long the print server is given to take a connection, and to answer each request.
constexpr int DelaiReponseCupsMs = 5000;

// Nothing when the print system does not answer.
std::optional<TEtatQueue> EtatQueue(const QString &queue);
// The user's default destination, else the print system's; empty when there is none, nothing
// when the print system does not answer.
std::optional<QString> DestinationParDefaut();

// The queues installed (InstallerFilesImpression), else the system's.
TFilesImpression &FilesImpression();

struct TTravailAAnnuler {
    QString Queue;
    int Travail = 0;
};

// Cancels the jobs, in order, but those that have ended and the one being printed, which
// finishes; answers those it could not cancel, the print system not answering: it is asked no
// further once it has not answered.
std::vector<TTravailAAnnuler> AnnulerTravauxEnFile(TFilesImpression &files, std::vector<TTravailAAnnuler> travaux);
// Jobs that must not print, which the print system did not answer for: they are cancelled once it
// answers again, as long as the program runs, from a thread of their own on the system's print
// system (its requests would hold the windows), else between two events.
void AnnulerDesQuePossible(std::vector<TTravailAAnnuler> travaux);
// How many of them are not cancelled yet: they may still print.
int TravauxNonAnnules();
