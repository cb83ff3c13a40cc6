// The process that the bench times: `korvanel_mesure_ouverture FILE` starts Korvanel on the season
// FILE, as `Korvanel FILE` does, and writes the CPU time (user and system) that the process has
// spent when the main window is first shown with the season open (its caption naming the file),
// its pages refreshed: what the officer waits for. It calls only the program's entry, so that
// the same source builds against another version of the program and the bench compares both.

#include "TempsProcesseur.h"

#include "app/Programme.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

QString NomSaison;

// Writes the time at the first exposure of the main window that names the season, once it is
// painted, then has the program end as when its event loop ends.
class TGuetteur : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (FVu || evenement->type() != QEvent::Expose)
            return false;
        auto *fenetre = qobject_cast<QWindow *>(objet);
        if (!fenetre || !fenetre->isExposed() || !fenetre->title().contains(NomSaison))
            return false;
        const auto widgets = QApplication::topLevelWidgets();
        const bool principale = std::any_of(widgets.begin(), widgets.end(), [fenetre](QWidget *w) {
            return qobject_cast<QMainWindow *>(w) && w->windowHandle() == fenetre;
        });
        if (!principale)
            return false;
        FVu = true;
        QMetaObject::invokeMethod(
            qApp,
            [] {
                std::printf("%.3f\n", TempsProcesseurMs());
                std::fflush(stdout);
                // The season's lock goes with the window, as at any end of the program.
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool FVu = false;
};

void InstallerGuetteur()
{
    qApp->installEventFilter(new TGuetteur(qApp));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    NomSaison = QFileInfo(QString::fromLocal8Bit(argv[1])).fileName();
    qAddPreRoutine(InstallerGuetteur);
    return ExecuterKorvanel(argc, argv);
}
