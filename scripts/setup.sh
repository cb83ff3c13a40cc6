#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need; run by run.sh and test.sh.
# Further packages that one script alone needs are given as arguments (fuzz.sh: clang).
set -euo pipefail

PAQUETS=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-wine fonts-dejavu-core
  "$@"
)

manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done

if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=(sudo)
  else
    echo "Paquets manquants. Lancez :"
    echo "  sudo apt-get update && sudo apt-get install -y ${manquants[*]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq "${manquants[@]}"
fi
