#!/usr/bin/env bash
# The sources keep the project's one format: clang-format (the .clang-format at the root) would change
# no file of src/, tests/, bench/ or fuzz/. Lines that it cannot wrap (raw texts) are left to the eye.
set -euo pipefail
racine="$(cd "$1" && pwd)"
cd "$racine"
mapfile -d '' fichiers < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#fichiers[@]} -gt 0 ] || { echo "ÉCHEC : aucune source trouvée sous $racine"; exit 1; }
if ! clang-format --dry-run --Werror "${fichiers[@]}"; then
  echo "ÉCHEC : ces sources ne suivent pas le format du projet ; clang-format -i les remet en forme"
  exit 1
fi
echo "${#fichiers[@]} sources au format du projet"
