#!/usr/bin/env bash
# Installs the Debian packages that the programs need to build and run; run by run.sh.
# --tests adds what only the tests and the benches need (test.sh). Further packages that one
# script alone needs are given as arguments (fuzz.sh: clang).
set -euo pipefail

tests=false
if [ "${1:-}" = "--tests" ]; then
  tests=true
  shift
fi

PAQUETS=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  # libcups: the printer's checks, and the mail merge following and cancelling its jobs.
  libcups2-dev
  # xxHash: the hash of a season's content that tells whether another program wrote its file.
  libxxhash-dev
  fonts-wine fonts-dejavu-core
  qt6-translations-l10n hicolor-icon-theme desktop-file-utils xdg-utils shared-mime-info
  libfile-mimeinfo-perl
  fonts-crosextra-carlito fonts-crosextra-caladea
  "$@"
)
PAQUETS_TESTS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  # The check that every source keeps the project's format (Debian 12's clang-format, 14).
  clang-format
  # The tests' own print server: cupsd with the system's filters and backends, lpadmin, ipptool
  # for its job list, ghostscript to read back what a PostScript printer gets.
  cups cups-client cups-filters cups-ipp-utils ghostscript
  # Where the windows open under a real window manager: a screen of the tests' own, openbox,
  # xprop to see it started.
  xvfb openbox x11-utils
)
if $tests; then
  PAQUETS+=("${PAQUETS_TESTS[@]}")
fi
# Installed without their recommends: LibreOffice Writer alone, for the mail merge (never the
# -nogui variant, which cannot print and would replace the user's own Writer).
PAQUETS_SANS_RECOMMANDES=(
  libreoffice-writer
)

# The account sheet's Calculette starts the first of the calculators it looks for (gnome-calculator,
# kcalc, galculator, mate-calc, xcalc), here by their packages; without any, galculator is installed.
CALCULATRICES=(gnome-calculator kcalc galculator mate-calc x11-apps)
CALCULATRICE_INSTALLEE=galculator

installe() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
manquants=()
for p in "${PAQUETS[@]}"; do
  installe "$p" || manquants+=("$p")
done
calculatrice=false
for p in "${CALCULATRICES[@]}"; do
  if installe "$p"; then
    calculatrice=true
    break
  fi
done
$calculatrice || manquants+=("$CALCULATRICE_INSTALLEE")
manquants_sans_recommandes=()
for p in "${PAQUETS_SANS_RECOMMANDES[@]}"; do
  installe "$p" || manquants_sans_recommandes+=("$p")
done

if [ ${#manquants[@]} -gt 0 ] || [ ${#manquants_sans_recommandes[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=(sudo)
  else
    ligne="sudo apt-get update"
    [ ${#manquants[@]} -gt 0 ] && ligne+=" && sudo apt-get install -y ${manquants[*]}"
    [ ${#manquants_sans_recommandes[@]} -gt 0 ] &&
      ligne+=" && sudo apt-get install -y --no-install-recommends ${manquants_sans_recommandes[*]}"
    echo "Paquets manquants. Lancez :"
    echo "  $ligne"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  if [ ${#manquants[@]} -gt 0 ]; then
    "${SUDO[@]}" apt-get install -y -qq "${manquants[@]}"
  fi
  if [ ${#manquants_sans_recommandes[@]} -gt 0 ]; then
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${manquants_sans_recommandes[@]}"
  fi
fi
