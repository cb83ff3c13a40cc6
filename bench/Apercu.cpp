// The preview of the member query list of 1,200 members, from its opening to its first page
// drawn, in CPU time, in a process of this build, and of another build's taken in turn when
// KORVANEL_APERCU_AVANT names its korvanel_mesure_apercu (bench/comparer.sh).

#include "Processus.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>

namespace {

struct TOuverture {
    double Ms = std::numeric_limits<double>::max();
    int Pages = 0;
    int Longueur = 0;
};

// One opening in a process of `programme`; false when it fails.
bool Ouvrir(const QString &programme, int nbAdherents, TOuverture &meilleure)
{
    const TResultatProcessus resultat = Lancer(programme, {QString::number(nbAdherents)});
    const QStringList valeurs = resultat.Sortie.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (resultat.Code != 0 || valeurs.size() != 3)
        return false;
    meilleure.Ms = std::min(meilleure.Ms, valeurs.at(0).toDouble());
    meilleure.Pages = valeurs.at(1).toInt();
    meilleure.Longueur = valeurs.at(2).toInt();
    return true;
}

// Each figure is the least of every run: what other programs do on the machine only adds to it.
void BM_ApercuRequeteProcessus(benchmark::State &state)
{
    const int nbAdherents = int(state.range(0));
    const QString ici = QStringLiteral(KORVANEL_MESURE_APERCU);
    const QString avant = qEnvironmentVariable("KORVANEL_APERCU_AVANT");
    TOuverture ouvertureIci, ouvertureAvant;
    bool avantDabord = true;
    for (auto _ : state) {
        // In turn first and second, so that neither always finds the caches warmed by the other.
        for (const bool estAvant : {avantDabord, !avantDabord}) {
            if (estAvant && avant.isEmpty())
                continue;
            if (!Ouvrir(estAvant ? avant : ici, nbAdherents, estAvant ? ouvertureAvant : ouvertureIci)) {
                state.SkipWithError("mesure de l'aperçu impossible");
                return;
            }
        }
        avantDabord = !avantDabord;
    }
    state.counters["pages"] = ouvertureIci.Pages;
    state.counters["caracteres_ligne"] = ouvertureIci.Longueur;
    state.counters["ouverture_ms"] = ouvertureIci.Ms;
    if (avant.isEmpty())
        return;
    state.counters["avant_pages"] = ouvertureAvant.Pages;
    state.counters["avant_ouverture_ms"] = ouvertureAvant.Ms;
    state.counters["rapport"] = ouvertureIci.Ms / ouvertureAvant.Ms;
}
BENCHMARK(BM_ApercuRequeteProcessus)->Arg(1200)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
