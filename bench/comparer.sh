#!/usr/bin/env bash
# What the officer waits for, in CPU time, this tree's against an older commit's, both built in
# Release and timed in turn in one run: the load and save of the big season, the open of seasons
# through the main window, the opening of the member query list's preview.
#   bench/comparer.sh [commit] [benchmark filter]
# (dfbc1d8 by default, the code before the lists sorted once and the lines broken in linear time;
# all three comparisons unless a filter such as BM_ChargementEnregistrementProcessus is given).
# The older commit's files are taken out beside this tree, and each build goes to its own folder;
# a later run builds only what changed. The measuring programs are this tree's on both sides.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="${1:-dfbc1d8}"
filtre="${2:-BM_ChargementEnregistrementProcessus|BM_OuvertureSaison|BM_ApercuRequeteProcessus}"
ancien="$racine/build-bench-$commit/sources"
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ ! -d "$ancien" ]; then
    mkdir -p "$ancien"
    git -C "$racine" archive "$commit" | tar -x -C "$ancien"
fi
avant="$racine/build-bench-$commit/build"
cmake -S "$racine/bench/mesure" -B "$avant" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVANEL_SOURCES="$ancien" "${lanceur[@]}" >/dev/null
cmake --build "$avant" --target korvanel_mesure_saison korvanel_mesure_ouverture korvanel_mesure_apercu
cmake -S "$racine" -B "$racine/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEL_TESTS=OFF \
    "${lanceur[@]}" >/dev/null
cmake --build "$racine/build-bench" --target korvanel_bench

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
KORVANEL_MESURE_AVANT="$avant/korvanel_mesure_saison" \
    KORVANEL_MESURE_OUVERTURE_AVANT="$avant/korvanel_mesure_ouverture" \
    KORVANEL_APERCU_AVANT="$avant/korvanel_mesure_apercu" \
    "$racine/build-bench/bench/korvanel_bench" --benchmark_filter="$filtre"
