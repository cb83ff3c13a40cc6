#!/usr/bin/env bash
# Fuzzes the season-file load for MINUTES minutes (default 5) with clang's libFuzzer, starting
# from the seed files of tests/fuzz/corpus; what it finds goes to build-fuzz/trouvailles/.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-5}"
"$racine/scripts/setup.sh" clang-14 libclang-rt-14-dev
construction="$racine/build-fuzz"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DKORVANEL_FUZZ=ON -DKORVANEL_TESTS=OFF -DKORVANEL_BENCH=OFF >/dev/null
cmake --build "$construction" --target fuzz_chargement
# The corpus grows in a folder of the build, the seed files stay as they are.
mkdir -p "$construction/corpus" "$construction/trouvailles"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$construction/fuzz/fuzz_chargement" -max_total_time=$((minutes * 60)) -max_len=65536 -timeout=10 \
  -artifact_prefix="$construction/trouvailles/" -print_final_stats=1 \
  "$construction/corpus" "$racine/tests/fuzz/corpus"
