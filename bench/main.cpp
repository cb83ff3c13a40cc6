/*
 * Chooses a mode from the first argument. --demarrer and --charger run their helper modes before
 * any QCoreApplication exists; any other call runs the registered Google Benchmark cases.
 */
#include "Chargement.h"
#include "Demarrage.h"

#include "common/Utilitaires.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--demarrer") == 0)
        return Demarrer(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--charger") == 0)
        return ChargerEtMesurer(argc, argv);

    QCoreApplication application(argc, argv);
    InitialisationUtilitaires();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
