#!/usr/bin/env bash
# The format check refuses another clang-format than the one .clang-format is written for, saying
# which one it found, instead of judging the sources with it.
set -euo pipefail
sources="$(cd "$1" && pwd)"
outils="$(mktemp -d)"
trap 'rm -rf "$outils"' EXIT
for version in "Debian clang-format version 15.0.6" "clang-format, a build of no version"; do
  printf '#!/bin/sh\necho "%s"\n' "$version" >"$outils/clang-format"
  chmod +x "$outils/clang-format"
  if sortie="$(PATH="$outils:$PATH" bash "$sources/tests/scripts/Formatage.sh" "$sources" 2>&1)"; then
    echo "ÉCHEC : « $version » accepté : $sortie"
    exit 1
  fi
  case "$sortie" in
    *"celui de clang-format 14"*"$outils/clang-format"*) ;;
    *) echo "ÉCHEC : message inattendu pour « $version » : $sortie"; exit 1 ;;
  esac
done
echo "une autre version de clang-format est refusée"
