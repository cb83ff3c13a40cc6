#!/usr/bin/env bash
# The first start on a fresh clone: run.sh asks only for the packages of the programs and builds
# only Korvanel, Valutorbex and what they need; test.sh's set-up asks for the tests' packages too.
# Nothing is installed nor compiled: the package queries are answered and recorded, and the
# commands of the build are listed by ninja without being run.
set -euo pipefail
sources="$(cd "$1" && pwd)"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

clone="$travail/clone"
mkdir -p "$clone/build/src" "$travail/outils"
for f in CMakeLists.txt src tests bench fuzz; do
  ln -s "$sources/$f" "$clone/$f"
done
cp -r "$sources/scripts" "$clone/scripts"

cmake_reel="$(command -v cmake)"
# Every package is installed, but those named in the file "absents"; an installation is recorded,
# as root, never run.
touch "$travail/absents"
cat >"$travail/outils/dpkg-query" <<FIN
#!/usr/bin/env bash
echo "\${@: -1}" >>"$travail/paquets"
grep -qx -- "\${@: -1}" "$travail/absents" || printf 'install ok installed'
FIN
cat >"$travail/outils/apt-get" <<FIN
#!/usr/bin/env bash
echo "\$*" >>"$travail/apt"
FIN
cat >"$travail/outils/id" <<FIN
#!/usr/bin/env bash
echo 0
FIN
cat >"$travail/outils/cmake" <<FIN
#!/usr/bin/env bash
if [ "\$1" = "--build" ]; then
  exec ninja -C "\$2" -t commands all >"$travail/etapes"
fi
exec "$cmake_reel" "\$@"
FIN
cat >"$clone/build/src/Korvanel" <<FIN
#!/usr/bin/env bash
echo "\$*" >"$travail/lance"
FIN
chmod +x "$travail/outils/dpkg-query" "$travail/outils/apt-get" "$travail/outils/id" "$travail/outils/cmake" \
  "$clone/build/src/Korvanel"
export PATH="$travail/outils:$PATH"

echec=0
defaut() {
  echo "ÉCHEC : $*"
  echec=1
}

# What only the tests need, as the set-up lists it.
eval "$(sed -n '/^PAQUETS_TESTS=(/,/^)/p' "$sources/scripts/setup.sh")"
tests_seuls=("${PAQUETS_TESTS[@]}")
[ ${#tests_seuls[@]} -gt 0 ] || defaut "la liste des paquets des tests est introuvable dans scripts/setup.sh"

"$clone/scripts/run.sh" saison.kvl
[ "$(cat "$travail/lance")" = "saison.kvl" ] || defaut "run.sh n'a pas lancé Korvanel sur saison.kvl"
for p in qt6-base-dev libcups2-dev libreoffice-writer; do
  grep -qx "$p" "$travail/paquets" || defaut "run.sh ne demande pas $p"
done
for p in "${tests_seuls[@]}"; do
  ! grep -qx "$p" "$travail/paquets" || defaut "run.sh demande $p, dont seuls les tests ont besoin"
done
for programme in src/Korvanel src/Valutorbex; do
  grep -q -- "-o $programme " "$travail/etapes" || defaut "run.sh ne construit pas $programme"
done
if grep -E -- '-o (tests|bench)/' "$travail/etapes"; then
  defaut "run.sh construit des tests ou des bancs"
fi
echo "Commandes de la construction de run.sh : $(wc -l <"$travail/etapes")"
[ ! -e "$travail/apt" ] || defaut "run.sh installe alors que tout est là : $(cat "$travail/apt")"

# The account sheet's calculator: one is installed where none of those it looks for is, and only
# then.
eval "$(sed -n '/^CALCULATRICES=(/p;/^CALCULATRICE_INSTALLEE=/p' "$sources/scripts/setup.sh")"
[ ${#CALCULATRICES[@]} -gt 0 ] || defaut "la liste des calculatrices est introuvable dans scripts/setup.sh"
printf '%s\n' "${CALCULATRICES[@]}" >"$travail/absents"
"$clone/scripts/run.sh"
grep -q "^install .*$CALCULATRICE_INSTALLEE" "$travail/apt" ||
  defaut "run.sh n'installe pas de calculatrice quand il n'y en a aucune"
rm -f "$travail/apt"
printf '%s\n' "${CALCULATRICES[@]}" | grep -vx mate-calc >"$travail/absents"
"$clone/scripts/run.sh"
[ ! -e "$travail/apt" ] || defaut "run.sh installe une calculatrice alors que mate-calc est là : $(cat "$travail/apt")"
: >"$travail/absents"

: >"$travail/paquets"
"$clone/scripts/setup.sh" --tests
for p in qt6-base-dev "${tests_seuls[@]}"; do
  grep -qx "$p" "$travail/paquets" || defaut "la mise en place de test.sh ne demande pas $p"
done
exit $echec
