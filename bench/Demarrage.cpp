// Time from the start of a process to its main window shown: Korvanel, and beside it a bare Qt
// main window with one menu, started the same way, so that their ratio comes from one run.
// Both are copies of this program started afresh; set QT_QPA_PLATFORM (or run under xvfb-run)
// as for the program itself.

#include "Demarrage.h"
#include "Processus.h"

#include "app/Programme.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char *const ModeKorvanel = "korvanel";
const char *const ModeFenetreNue = "fenetre-nue";

// Writes the instant at which a main window is first exposed and painted, then ends the
// process at once: what comes after the start is not measured, and nothing is written back.
class TGuetteur : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (FVu || evenement->type() != QEvent::Expose)
            return false;
        auto *fenetre = qobject_cast<QWindow *>(objet);
        if (!fenetre || !fenetre->isExposed())
            return false;
        const auto widgets = QApplication::topLevelWidgets();
        const bool principale = std::any_of(widgets.begin(), widgets.end(), [fenetre](QWidget *w) {
            return qobject_cast<QMainWindow *>(w) && w->windowHandle() == fenetre;
        });
        if (!principale)
            return false;
        FVu = true;
        // Queued: it runs once the exposure has been painted.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                std::printf("%lld\n", static_cast<long long>(InstantNs()));
                std::fflush(stdout);
                _exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool FVu = false;
};

void GuetterLaFenetrePrincipale()
{
    qApp->installEventFilter(new TGuetteur(qApp));
}

int FenetreNue(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
    fenetre.show();
    return application.exec();
}

double Mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

// Milliseconds from the start of a copy in `mode` to its main window shown.
double TempsDemarrage(const char *mode)
{
    const TResultatProcessus r = LancerCopie({QStringLiteral("--demarrer"), QString::fromLatin1(mode)});
    bool ok = false;
    const qint64 vu = r.Sortie.trimmed().toLongLong(&ok);
    if (r.Code != 0 || !ok)
        throw std::runtime_error(std::string("démarrage sans fenêtre principale: ") + mode);
    return double(vu - r.DebutNs) / 1e6;
}

void BM_Demarrage(benchmark::State &state)
{
    // The copies keep their settings and desktop files in a folder of their own; one start of
    // each first, so that the measured ones find them as on any later start.
    QTemporaryDir maison;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, maison.filePath(QString::fromLatin1(variable)).toLocal8Bit().constData(), 1);
    try {
        TempsDemarrage(ModeFenetreNue);
        TempsDemarrage(ModeKorvanel);
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<double> nue, korvanel;
    for (auto _ : state) {
        // In turn first and second, so that neither always finds the caches warmed by the other.
        const bool nueDabord = nue.size() % 2 == 0;
        if (nueDabord)
            nue.push_back(TempsDemarrage(ModeFenetreNue));
        korvanel.push_back(TempsDemarrage(ModeKorvanel));
        if (!nueDabord)
            nue.push_back(TempsDemarrage(ModeFenetreNue));
        state.SetIterationTime(korvanel.back() / 1000);
    }
    state.counters["fenetre_nue_ms"] = Mediane(nue);
    state.counters["korvanel_ms"] = Mediane(korvanel);
    state.counters["rapport"] = Mediane(korvanel) / Mediane(nue);
}
BENCHMARK(BM_Demarrage)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int Demarrer(int argc, char **argv)
{
    qAddPreRoutine(GuetterLaFenetrePrincipale);
    const char *mode = argc > 2 ? argv[2] : "";
    // The program is started without arguments, as from its menu entry.
    char *seul[] = {argv[0], nullptr};
    if (std::strcmp(mode, ModeKorvanel) == 0)
        return ExecuterKorvanel(1, seul);
    if (std::strcmp(mode, ModeFenetreNue) == 0)
        return FenetreNue(1, seul);
    return 2;
}
