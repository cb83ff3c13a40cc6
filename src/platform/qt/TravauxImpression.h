#pragma once
// The print system's queues and jobs through libcups, the library every program of the desktop
// prints through: a queue's state, which the printer's checks ask for, and the mail merge's
// queues and jobs (FilesImpression).

#include "platform/FilesImpression.h"

#include <QString>
#include <optional>

// Nothing when the queue does not exist or the print system does not answer.
std::optional<TEtatQueue> EtatQueue(const QString &queue);

// The queues installed (InstallerFilesImpression), else the system's.
TFilesImpression &FilesImpression();
