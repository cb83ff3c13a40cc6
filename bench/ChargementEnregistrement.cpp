// Time to load and to save a large season: 5,000 members, 40 accounts holding 20,000 entry
// lines, 500 contacts and 20,000 history entries (about 3.5 MB); also 4 and 16 times as large,
// to show that the cost follows the size. Beside them, the reading of the file alone, and the
// memory that a process holds once it has loaded the season. And the CPU time of a load and of a
// save of the large season in a process of this build, against another build's when
// KORVANEL_MESURE_AVANT names its korvanel_mesure_saison (bench/comparer.sh).

#include "Chargement.h"
#include "Processus.h"
#include "Saisons.h"

#include "common/Utilitaires.h"
#include "document/Exercice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>

namespace {

struct TSaison {
    QTemporaryDir Dossier;
    QString Fichier = Dossier.filePath(QStringLiteral("grande.kvl"));
    QString Copie = Dossier.filePath(QStringLiteral("copie.kvl"));
    qint64 Taille = 0;
    explicit TSaison(int fois)
    {
        TExercice e;
        RemplirGrandeSaison(e, fois);
        e.Enregistrer(Fichier);
        Taille = QFileInfo(Fichier).size();
    }
};

const TSaison &Saison(int fois)
{
    static std::map<int, std::unique_ptr<TSaison>> saisons;
    std::unique_ptr<TSaison> &s = saisons[fois];
    if (!s)
        s = std::make_unique<TSaison>(fois);
    return *s;
}

void Tailles(benchmark::internal::Benchmark *b)
{
    b->ArgName("fois")->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
}

// The reference: the file read into memory, which loading does first.
void BM_LireFichier(benchmark::State &state)
{
    const TSaison &saison = Saison(int(state.range(0)));
    for (auto _ : state) {
        QFile f(saison.Fichier);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * saison.Taille);
}
BENCHMARK(BM_LireFichier)->Apply(Tailles);

void BM_Charger(benchmark::State &state)
{
    const TSaison &saison = Saison(int(state.range(0)));
    TExercice e;
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Charger(saison.Fichier));
    state.SetBytesProcessed(state.iterations() * saison.Taille);
    state.counters["adherents"] = e.Adherents().NbAdherents();
}
BENCHMARK(BM_Charger)->Apply(Tailles);

// The season written into memory: the save without the file system.
void BM_EcrireEnMemoire(benchmark::State &state)
{
    const TSaison &saison = Saison(int(state.range(0)));
    TExercice e;
    e.Charger(saison.Fichier);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        // Written over the previous copy, so that no iteration grows the array.
        tampon.seek(0);
        TWriter writer(tampon);
        e.Ecrire(writer);
        writer.FlushBuffer();
    }
    if (octets.size() != saison.Taille)
        state.SkipWithError("la saison écrite n'a pas la taille du fichier");
    state.SetBytesProcessed(state.iterations() * saison.Taille);
}
BENCHMARK(BM_EcrireEnMemoire)->Apply(Tailles);

void BM_Enregistrer(benchmark::State &state)
{
    const TSaison &saison = Saison(int(state.range(0)));
    TExercice e;
    e.Charger(saison.Fichier);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Enregistrer(saison.Copie));
    state.SetBytesProcessed(state.iterations() * saison.Taille);
}
BENCHMARK(BM_Enregistrer)->Apply(Tailles);

// Peak resident memory of a fresh process that loads the season, and of one that loads nothing.
void BM_MemoireApresChargement(benchmark::State &state)
{
    const TSaison &saison = Saison(int(state.range(0)));
    double avec = 0, sans = 0;
    for (auto _ : state) {
        avec = LancerCopie({QStringLiteral("--charger"), saison.Fichier}).Sortie.trimmed().toDouble();
        sans = LancerCopie({QStringLiteral("--charger")}).Sortie.trimmed().toDouble();
    }
    if (avec <= 0 || sans <= 0)
        state.SkipWithError("mesure de la mémoire impossible");
    state.counters["pic_Mo"] = avec / 1e6;
    state.counters["sans_saison_Mo"] = sans / 1e6;
    state.counters["saison_Mo"] = (avec - sans) / 1e6;
    state.counters["fichier_Mo"] = double(saison.Taille) / 1e6;
}
BENCHMARK(BM_MemoireApresChargement)->Apply(Tailles)->Iterations(1);

// The CPU milliseconds of the fastest load and save of `saison` by the timing program `programme`.
bool MesurerProcessus(const QString &programme, const QString &saison, double &charger, double &enregistrer)
{
    const TResultatProcessus r = Lancer(programme, {saison, QStringLiteral("10")});
    const QStringList valeurs = r.Sortie.trimmed().split(u' ');
    bool ok = r.Code == 0 && valeurs.size() == 2;
    if (ok)
        charger = valeurs[0].toDouble(&ok);
    if (ok)
        enregistrer = valeurs[1].toDouble(&ok);
    return ok;
}

// Load and save in CPU time (user and system) of a process of this build, and of another build's
// taken in turn on the same file, so that both see the same machine and caches. Each figure is the
// least of every run: what other programs do on the machine only ever adds to it.
void BM_ChargementEnregistrementProcessus(benchmark::State &state)
{
    const TSaison &saison = Saison(1);
    const QString ici = QStringLiteral(KORVANEL_MESURE_SAISON);
    const QString avant = qEnvironmentVariable("KORVANEL_MESURE_AVANT");
    const double infini = std::numeric_limits<double>::max();
    double chargerIci = infini, enregistrerIci = infini, chargerAvant = infini, enregistrerAvant = infini;
    bool avantDabord = true;
    for (auto _ : state) {
        // In turn first and second, so that neither always finds the caches warmed by the other.
        for (const bool estAvant : {avantDabord, !avantDabord}) {
            if (estAvant && avant.isEmpty())
                continue;
            double charger = 0, enregistrer = 0;
            if (!MesurerProcessus(estAvant ? avant : ici, saison.Fichier, charger, enregistrer)) {
                state.SkipWithError("mesure du chargement impossible");
                return;
            }
            double &c = estAvant ? chargerAvant : chargerIci;
            double &e = estAvant ? enregistrerAvant : enregistrerIci;
            c = std::min(c, charger);
            e = std::min(e, enregistrer);
        }
        avantDabord = !avantDabord;
    }
    state.counters["fichier_Mo"] = double(saison.Taille) / 1e6;
    state.counters["charger_ms"] = chargerIci;
    state.counters["enregistrer_ms"] = enregistrerIci;
    if (avant.isEmpty())
        return;
    state.counters["avant_charger_ms"] = chargerAvant;
    state.counters["avant_enregistrer_ms"] = enregistrerAvant;
    state.counters["rapport_charger"] = chargerIci / chargerAvant;
    state.counters["rapport_enregistrer"] = enregistrerIci / enregistrerAvant;
}
BENCHMARK(BM_ChargementEnregistrementProcessus)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

int ChargerEtMesurer(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    InitialisationUtilitaires();
    TExercice e;
    if (argc > 2 && !e.Charger(QString::fromLocal8Bit(argv[2])))
        return 1;
    std::printf("%lld\n", static_cast<long long>(PicMemoire()));
    return 0;
}
