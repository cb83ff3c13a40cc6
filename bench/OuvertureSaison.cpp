// The open of a season through the real main window, from the command to the refreshed pages,
// in CPU time: seasons of 1,000 to 8,000 members, of 5,000 contacts, the big season and an empty
// one, each opened by a fresh process (korvanel_mesure_ouverture) of this build, and of another
// build's when KORVANEL_MESURE_OUVERTURE_AVANT names its korvanel_mesure_ouverture
// (bench/comparer.sh), taken in turn on the same files in one run. It prints every
// figure and the ratios that show how the cost grows: the 8,000-member open against the 1,000
// one (linear growth gives 8), the big season's against the empty one's.

#include "Saisons.h"

#include "document/Exercice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// An open that takes longer is not waited for: the old quadratic code needs minutes at 8,000 members.
constexpr int AttenteMaxMs = 60000;
// Each figure is the least of this many opens (one only beyond a few seconds); what other
// programs do on the machine only ever adds to it.
constexpr int Essais = 3;
constexpr double OuvertureLongueMs = 5000;

struct TSaisonOuverte {
    const char *Nom;
    std::function<void(TExercice &)> Remplir;
    QString Fichier = {};
    double Ici = -1; // CPU ms; negative: not measured, or longer than AttenteMaxMs
    double Avant = -1;
};

// The CPU milliseconds of one open of `fichier` by `programme`, or -1 when it failed or took too long.
double Ouvrir(const QString &programme, const QString &fichier)
{
    QProcess processus;
    processus.start(programme, {fichier});
    if (!processus.waitForFinished(AttenteMaxMs)) {
        processus.kill();
        processus.waitForFinished();
        return -1;
    }
    bool ok = false;
    const double ms = QString::fromLocal8Bit(processus.readAllStandardOutput()).trimmed().toDouble(&ok);
    return processus.exitCode() == 0 && ok ? ms : -1;
}

double Meilleur(const QString &programme, const QString &fichier)
{
    double meilleur = std::numeric_limits<double>::max();
    for (int i = 0; i < Essais; ++i) {
        const double ms = Ouvrir(programme, fichier);
        if (ms < 0)
            return -1;
        meilleur = std::min(meilleur, ms);
        if (ms > OuvertureLongueMs)
            break;
    }
    return meilleur;
}

std::string Texte(double ms)
{
    if (ms < 0)
        return "> 60 s";
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.0f ms", ms);
    return texte;
}

std::string Rapport(double a, double b)
{
    if (a < 0 || b <= 0)
        return "-";
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.2f", a / b);
    return texte;
}

void BM_OuvertureSaison(benchmark::State &state)
{
    // The copies keep their settings and desktop files in a folder of their own, written by a
    // first start, so that the measured ones find them as on any later start.
    QTemporaryDir dossier;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, dossier.filePath(QString::fromLatin1(variable)).toLocal8Bit().constData(), 1);
    const auto adherents = [](int n) { return [n](TExercice &e) { AjouterAdherents(e, n); }; };
    std::vector<TSaisonOuverte> saisons{
        {"vide", [](TExercice &) {}},
        {"1000 adherents", adherents(1000)},
        {"2000 adherents", adherents(2000)},
        {"4000 adherents", adherents(4000)},
        {"8000 adherents", adherents(8000)},
        {"5000 correspondants", [](TExercice &e) { AjouterCorrespondants(e, 5000); }},
        {"grande saison", [](TExercice &e) { RemplirGrandeSaison(e, 1); }},
    };
    for (TSaisonOuverte &s : saisons) {
        TExercice e;
        s.Remplir(e);
        s.Fichier = dossier.filePath(QString::fromLatin1(s.Nom).replace(u' ', u'_') + QStringLiteral(".kvl"));
        if (!e.Enregistrer(s.Fichier)) {
            state.SkipWithError("saison non écrite");
            return;
        }
    }
    const QString ici = QStringLiteral(KORVANEL_MESURE_OUVERTURE);
    const QString avant = qEnvironmentVariable("KORVANEL_MESURE_OUVERTURE_AVANT");
    for (const QString &programme : {ici, avant})
        if (!programme.isEmpty() && Ouvrir(programme, saisons.front().Fichier) < 0) {
            state.SkipWithError("ouverture impossible");
            return;
        }
    for (auto _ : state)
        for (TSaisonOuverte &s : saisons) {
            if (!avant.isEmpty())
                s.Avant = Meilleur(avant, s.Fichier);
            s.Ici = Meilleur(ici, s.Fichier);
        }

    std::printf("\n%-22s %12s %12s\n", "ouverture (CPU)", avant.isEmpty() ? "" : "avant", "maintenant");
    for (const TSaisonOuverte &s : saisons)
        std::printf("%-22s %12s %12s\n", s.Nom, avant.isEmpty() ? "" : Texte(s.Avant).c_str(), Texte(s.Ici).c_str());
    const TSaisonOuverte &vide = saisons[0], &mille = saisons[1], &huitMille = saisons[4], &grande = saisons[6];
    std::printf("%-22s %12s %12s   (au plus 10)\n", "8000 / 1000 adherents",
                avant.isEmpty() ? "" : Rapport(huitMille.Avant, mille.Avant).c_str(),
                Rapport(huitMille.Ici, mille.Ici).c_str());
    std::printf("%-22s %12s %12s   (au plus 3)\n\n", "grande saison / vide",
                avant.isEmpty() ? "" : Rapport(grande.Avant, vide.Avant).c_str(),
                Rapport(grande.Ici, vide.Ici).c_str());
    std::fflush(stdout);
    for (const TSaisonOuverte &s : saisons)
        state.counters[std::string(s.Nom)] = s.Ici;
    state.counters["rapport_8000_1000"] = huitMille.Ici / mille.Ici;
    state.counters["rapport_grande_vide"] = grande.Ici / vide.Ici;
}
BENCHMARK(BM_OuvertureSaison)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
