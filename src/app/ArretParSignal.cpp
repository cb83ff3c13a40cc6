#include "app/ArretParSignal.h"

#include "forms/printing/Form_PrintProgress.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// The signal handler may do nothing but write: the event loop reads the signal from the other
// end and does the work.
int Tube[2] = {-1, -1};

void SurSignal(int signal)
{
    // The code interrupted may be reading errno.
    const int erreur = errno;
    const char octet = char(signal);
    [[maybe_unused]] const ssize_t ecrit = ::write(Tube[0], &octet, 1);
    errno = erreur;
}

void Arreter(int signal)
{
    static bool enCours = false;
    if (std::exchange(enCours, true))
        return;
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (auto *progression = qobject_cast<TFichePrintProgress *>(fenetre); progression && progression->isVisible())
            progression->BoutonAnnulerClick();
    // The print loop sees its cancel at once; each event loop, its own and the dialogs' included,
    // ends then. Asked again until the program ends, since the main loop forgets an exit asked
    // before it started.
    const auto sortir = [signal] { QCoreApplication::exit(128 + signal); };
    sortir();
    auto *minuterie = new QTimer(qApp);
    QObject::connect(minuterie, &QTimer::timeout, qApp, sortir);
    minuterie->start(100);
}

} // namespace

void ArreterSurSignal()
{
    if (Tube[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Tube) != 0)
        return;
    auto *notification = new QSocketNotifier(Tube[1], QSocketNotifier::Read, qApp);
    QObject::connect(notification, &QSocketNotifier::activated, qApp, [] {
        char octet = 0;
        while (::read(Tube[1], &octet, 1) == 1)
            Arreter(octet);
    });
    struct sigaction action = {};
    action.sa_handler = SurSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
