#!/usr/bin/env bash
# The load and save of the bench's large season in CPU time, this tree's against an older
# commit's, both built in Release and timed in turn on the same file in one run:
#   bench/comparer-chargement.sh [commit]     (169474c, the code before the season lock, by default)
# The older commit is checked out in a worktree beside this one, and each build goes to its own
# folder; a later run builds only what changed.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="${1:-169474c}"
ancien="$racine/build-bench-$commit/sources"
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ ! -d "$ancien" ]; then
    git -C "$racine" worktree add --detach "$ancien" "$commit"
fi
cmake -S "$racine/bench/mesure" -B "$racine/build-bench-$commit/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVANEL_SOURCES="$ancien" "${lanceur[@]}" >/dev/null
cmake --build "$racine/build-bench-$commit/build" --target korvanel_mesure_saison
cmake -S "$racine" -B "$racine/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEL_TESTS=OFF \
    "${lanceur[@]}" >/dev/null
cmake --build "$racine/build-bench" --target korvanel_bench

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
KORVANEL_MESURE_AVANT="$racine/build-bench-$commit/build/korvanel_mesure_saison" \
    "$racine/build-bench/bench/korvanel_bench" --benchmark_filter=BM_ChargementEnregistrementProcessus
