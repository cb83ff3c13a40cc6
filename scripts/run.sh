#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Korvanel, optionally on a season file.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/scripts/setup.sh"
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build"
exec "$racine/build/src/Korvanel" "$@"
