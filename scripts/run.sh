#!/usr/bin/env bash
# Installs what the programs need, builds Korvanel and Valutorbex into build/ and starts Korvanel,
# optionally on a season file.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/scripts/setup.sh"
# Only the two programs: the tests and the benches are test.sh's.
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEL_TESTS=OFF -DKORVANEL_BENCH=OFF \
  >/dev/null
cmake --build "$racine/build"
exec "$racine/build/src/Korvanel" "$@"
