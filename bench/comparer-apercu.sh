#!/usr/bin/env bash
# The opening of the member query list's preview in CPU time, this tree's against an older
# commit's, both built in Release and timed in turn in one run:
#   bench/comparer-apercu.sh [commit]     (dfbc1d8, the code that laid every line out four times, by default)
# As bench/comparer-chargement.sh: the older commit in a worktree beside this one, a build folder each.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="${1:-dfbc1d8}"
ancien="$racine/build-bench-$commit/sources"

if [ ! -d "$ancien" ]; then
    git -C "$racine" worktree add --detach "$ancien" "$commit"
fi
cmake -S "$racine/bench/mesure" -B "$racine/build-bench-$commit/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVANEL_SOURCES="$ancien" >/dev/null
cmake --build "$racine/build-bench-$commit/build" --target korvanel_mesure_apercu
cmake -S "$racine" -B "$racine/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEL_TESTS=OFF >/dev/null
cmake --build "$racine/build-bench" --target korvanel_bench

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
KORVANEL_APERCU_AVANT="$racine/build-bench-$commit/build/korvanel_mesure_apercu" \
    "$racine/build-bench/bench/korvanel_bench" --benchmark_filter=BM_ApercuRequeteProcessus
