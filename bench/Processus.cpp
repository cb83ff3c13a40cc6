/*
 * Starts child processes with posix_spawn, capturing their standard output through a pipe and
 * their exit status, and reads the monotonic clock and this process's peak resident memory.
 * LancerCopie finds this program's own path through /proc/self/exe and hands it to Lancer, so the
 * bench can run itself in another mode. DebutNs is taken just before the spawn, so a child that
 * prints InstantNs can be subtracted from it.
 */
#include "Processus.h"

#include <QByteArray>
#include <QFile>
#include <array>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

std::int64_t InstantNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

TResultatProcessus LancerCopie(const QStringList &arguments)
{
    std::array<char, 4096> chemin{};
    // readlink writes no terminating zero, so the length n, not the zero-filled array, bounds the
    // path.
    const ssize_t n = readlink("/proc/self/exe", chemin.data(), chemin.size() - 1);
    if (n <= 0)
        throw std::runtime_error("programme introuvable");
    return Lancer(QString::fromLocal8Bit(chemin.data(), n), arguments);
}

TResultatProcessus Lancer(const QString &programme, const QStringList &arguments)
{
    std::vector<std::string> textes{programme.toStdString()};
    for (const QString &a : arguments)
        textes.push_back(a.toStdString());
    std::vector<char *> argv;
    for (std::string &t : textes)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    int tube[2];
    if (pipe(tube) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addclose(&actions, tube[1]);

    TResultatProcessus resultat;
    pid_t pid = 0;
    resultat.DebutNs = InstantNs();
    // argv[0] is used as a path as given, without a PATH search; the child's standard output
    // becomes the pipe's write end.
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or read never sees end of file.
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        throw std::runtime_error("posix_spawn");
    }
    QByteArray sortie;
    char morceau[512];
    // A negative read is skipped and tried again; only end of file stops the loop.
    for (ssize_t lus; (lus = read(tube[0], morceau, sizeof morceau)) != 0;)
        if (lus > 0)
            sortie.append(morceau, lus);
    close(tube[0]);
    int etat = 0;
    waitpid(pid, &etat, 0);
    // A child ended by a signal gives -1.
    resultat.Code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    resultat.Sortie = QString::fromLocal8Bit(sortie);
    return resultat;
}

std::int64_t PicMemoire()
{
    // VmHWM belongs to this program's memory since its start; the resource usage's peak would
    // also count the process that started it.
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : etat.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
