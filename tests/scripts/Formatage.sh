#!/usr/bin/env bash
# The sources keep the project's one format: clang-format (the .clang-format at the root) would change
# no file of src/, tests/, bench/ or fuzz/. Lines that it cannot wrap (raw texts) are left to the eye.
set -euo pipefail
racine="$(cd "$1" && pwd)"
cd "$racine"
# Another version of clang-format than the one .clang-format is written for lays some lines out
# otherwise: its verdict would be about the tool, not the sources.
attendue="$(sed -n 's/^# Written for clang-format \([0-9][0-9]*\).*/\1/p' .clang-format)"
[ -n "$attendue" ] || { echo "ÉCHEC : .clang-format ne dit pas pour quelle version de clang-format il est écrit"; exit 1; }
trouvee="$(clang-format --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9][0-9]*\).*/\1/p')" || true
if [ "$trouvee" != "$attendue" ]; then
  version="la version $trouvee"
  [ -n "$trouvee" ] || version="d'une version inconnue"
  echo "ÉCHEC : le format du projet est celui de clang-format $attendue ; le clang-format du PATH" \
    "($(command -v clang-format || echo absent)) est $version"
  exit 1
fi
mapfile -d '' fichiers < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#fichiers[@]} -gt 0 ] || { echo "ÉCHEC : aucune source trouvée sous $racine"; exit 1; }
if ! clang-format --dry-run --Werror "${fichiers[@]}"; then
  echo "ÉCHEC : ces sources ne suivent pas le format du projet ; clang-format -i les remet en forme"
  exit 1
fi
echo "${#fichiers[@]} sources au format du projet"
