#!/usr/bin/env bash
# The open of seasons through the main window in CPU time, this tree's against an older
# commit's, both built in Release and timed in turn on the same files in one run:
#   bench/comparer-ouverture.sh [commit]     (dfbc1d8, the code before the lists sorted once, by default)
# The older commit's files are taken out beside this tree, and each build goes to its own folder;
# a later run builds only what changed. An open that takes more than a minute is shown so.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="${1:-dfbc1d8}"
ancien="$racine/build-bench-$commit/sources"
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ ! -d "$ancien" ]; then
    mkdir -p "$ancien"
    git -C "$racine" archive "$commit" | tar -x -C "$ancien"
fi
# The measuring program is the same source on both sides; the older tree may not have it.
cmake -S "$racine/bench/mesure" -B "$racine/build-bench-$commit/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVANEL_SOURCES="$ancien" "${lanceur[@]}" >/dev/null
cmake --build "$racine/build-bench-$commit/build" --target korvanel_mesure_ouverture
cmake -S "$racine" -B "$racine/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEL_TESTS=OFF \
    "${lanceur[@]}" >/dev/null
cmake --build "$racine/build-bench" --target korvanel_bench

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
KORVANEL_MESURE_OUVERTURE_AVANT="$racine/build-bench-$commit/build/korvanel_mesure_ouverture" \
    "$racine/build-bench/bench/korvanel_bench" --benchmark_filter=BM_OuvertureSaison
