#!/usr/bin/env bash
# Installs what the programs and the tests need, builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-test/ and runs every test.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/scripts/setup.sh" --tests
cmake -S "$racine" -B "$racine/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANEL_SANITIZE=ON >/dev/null
cmake --build "$racine/build-test"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$racine/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$racine/build-test"
# Every test has its own time limit; this one only stands for a test that would come without.
ctest --output-on-failure --timeout 300 -j "$(nproc)"
