#!/usr/bin/env bash
# Fuzzes one target for MINUTES minutes (default 5) with clang's libFuzzer, starting from its seed
# files: "chargement" (default), the season-file load, from tests/fuzz/corpus; "document", the mail
# merge's reader of flat text documents, from tests/fuzz/corpus-document. What it finds goes to
# build-fuzz/trouvailles-TARGET/.
#   scripts/fuzz.sh [chargement|document] [MINUTES]
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cible="chargement"
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then
  cible="$1"
  shift
fi
minutes="${1:-5}"
case "$cible" in
  chargement) graines="$racine/tests/fuzz/corpus"; longueur=65536 ;;
  document) graines="$racine/tests/fuzz/corpus-document"; longueur=16384 ;;
  *) echo "cible inconnue : $cible (chargement ou document)" >&2; exit 2 ;;
esac
"$racine/scripts/setup.sh" clang-14 libclang-rt-14-dev
construction="$racine/build-fuzz"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DKORVANEL_FUZZ=ON -DKORVANEL_TESTS=OFF -DKORVANEL_BENCH=OFF >/dev/null
cmake --build "$construction" --target "fuzz_$cible"
# The corpus grows in a folder of the build, the seed files stay as they are.
mkdir -p "$construction/corpus-$cible" "$construction/trouvailles-$cible"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$construction/fuzz/fuzz_$cible" -max_total_time=$((minutes * 60)) -max_len=$longueur -timeout=10 \
  -artifact_prefix="$construction/trouvailles-$cible/" -print_final_stats=1 \
  "$construction/corpus-$cible" "$graines"
