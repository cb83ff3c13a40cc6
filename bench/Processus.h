#pragma once
// The bench starts copies of itself to measure what only a fresh process shows: the time to
// a shown main window, and the memory that a loaded season holds.

#include <QString>
#include <QStringList>
#include <cstdint>

// Nanoseconds of the monotonic clock, comparable between processes of the machine.
std::int64_t InstantNs();

struct TResultatProcessus {
    std::int64_t DebutNs = 0; // just before the copy was started
    QString Sortie; // what it wrote on its standard output
    int Code = -1;
};

// Runs `programme` with `arguments`, waits for its end, and gives what it wrote.
TResultatProcessus Lancer(const QString &programme, const QStringList &arguments);
// Runs this program again with `arguments`.
TResultatProcessus LancerCopie(const QStringList &arguments);

// The peak of the resident memory of this process, in bytes.
std::int64_t PicMemoire();
