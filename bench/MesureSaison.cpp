// The process that the bench times: `korvanel_mesure_saison FILE N` loads the season FILE N times,
// then saves it N times over one copy in a folder of its own, and writes the CPU time (user and
// system) of its fastest load and of its fastest save, in milliseconds. It uses only the
// document's load and save, so that the same source builds against another version of the
// program and the bench compares both on one file.

#include "TempsProcesseur.h"

#include "common/Utilitaires.h"
#include "document/Exercice.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

// The fastest of `n` runs of `etape`; negative when one fails.
double Meilleur(int n, const std::function<bool()> &etape)
{
    double meilleur = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i) {
        const double debut = TempsProcesseurMs();
        if (!etape())
            return -1;
        meilleur = std::min(meilleur, TempsProcesseurMs() - debut);
    }
    return meilleur;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    InitialisationUtilitaires();
    if (argc < 3)
        return 2;
    const QString saison = QString::fromLocal8Bit(argv[1]);
    const int n = std::max(1, std::atoi(argv[2]));
    TExercice exercice;
    const double charger = Meilleur(n, [&] { return exercice.Charger(saison); });
    // Each save after the first replaces the file that the one before wrote, as a season saved
    // again in the same session does.
    const QTemporaryDir dossier;
    const QString copie = QDir(dossier.path()).filePath(QStringLiteral("copie.kvl"));
    const double enregistrer = Meilleur(n, [&] { return exercice.Enregistrer(copie); });
    if (charger < 0 || enregistrer < 0)
        return 1;
    std::printf("%.3f %.3f\n", charger, enregistrer);
    return 0;
}
