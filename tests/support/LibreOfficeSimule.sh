#!/bin/sh
# A program that behaves as LibreOffice does on the command line, for the mail merge's tests
# that need no real LibreOffice. The tests copy it into a folder of their own under the name
# "soffice"; what it writes and the files that steer it are named after that copy ($0):
# - $0.journal: "conversion" for each conversion; for each start that makes PDFs, one block
#   written at its end: "demarrage", "existe <text>" for each copy of the run already on disk
#   when it started, "imprime <text>" for each PDF made; then "fait".
# - $0.pid: the process id of a start told to hang, so that the test can see it ended.
# Each flag is an empty file beside the copy:
# - $0.conversion-lente: the conversion hangs;
# - $0.lent: a start for copies hangs;
# - $0.ensemble: a start for copies waits until another one has made its PDFs, and fails after
#   20 s: the start that makes the copy whose text the file holds, or, the file empty, the first
#   start to get there (whichever of two started at once the system runs first);
# - $0.unefois: the program removes itself once it has made its PDFs, so that it cannot be
#   started again.
journal="$0.journal"

# The profile's folder (the run's own folder, which holds its copies), the format to convert to,
# the output folder, and the files, one a line.
dossier=""; sortie=""; format=""; fichiers=""
while [ $# -gt 0 ]; do
  case "$1" in
    -env:UserInstallation=file://*) dossier="$(dirname "${1#-env:UserInstallation=file://}")";;
    --convert-to) shift; format="$1";;
    --outdir) shift; sortie="$1";;
    --headless) ;;
    *) fichiers="$fichiers$1
";;
  esac
  shift
done

# A copy's text: its one paragraph.
texte() { sed -n 's/.*<text:p>\([^<]*\)<\/text:p>.*/\1/p' "$1"; }

# The letter converted to a flat document whose one paragraph is the keyword NomAdhérent.
if [ "$format" = fodt ]; then
  echo conversion >> "$journal"
  if [ -e "$0.conversion-lente" ]; then echo $$ > "$0.pid"; exec sleep 30; fi
  printf '%s\n' "$fichiers" | while IFS= read -r f; do
    [ -n "$f" ] || continue
    nom="$(basename "$f")"
    printf '%s' '<?xml version="1.0" encoding="UTF-8"?><office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text><text:p>NomAdhérent</text:p></office:text></office:body></office:document>' > "$sortie/${nom%.*}.fodt"
  done
  exit 0
fi

# A start for copies: its block is kept aside, so that two starts at once do not mix their lines.
bloc="$0.$$"
echo demarrage > "$bloc"
find "$dossier/copies" -name '*.fodt' | while IFS= read -r f; do echo "existe $(texte "$f")"; done >> "$bloc"
if [ -e "$0.lent" ]; then echo $$ > "$0.pid"; exec sleep 30; fi
# The start told to wait waits for another's end, 400 times 50 ms at most.
attend=false
if [ -e "$0.ensemble" ]; then
  voulue="$(cat "$0.ensemble")"
  if [ -n "$voulue" ]; then
    printf '%s\n' "$fichiers" | while IFS= read -r f; do
      [ -z "$f" ] || texte "$f"
    done | grep -qxF "$voulue" && attend=true
  else
    mkdir "$0.premier" 2>/dev/null && attend=true
  fi
fi
if $attend; then
  n=0
  until grep -q '^fait' "$journal"; do
    n=$((n + 1)); [ $n -le 400 ] || exit 1
    sleep 0.05
  done
fi

# A PDF of each copy, which holds the copy's text.
mkdir -p "$sortie"
printf '%s\n' "$fichiers" | while IFS= read -r f; do
  [ -n "$f" ] || continue
  nom="${f##*/}"
  echo "imprime $(texte "$f")" >> "$bloc"
  echo "%PDF-1.4 $(texte "$f")" > "$sortie/${nom%.fodt}.pdf"
done
cat "$bloc" >> "$journal"; rm -f "$bloc"
echo fait >> "$journal"
[ -e "$0.unefois" ] && rm -f "$0"
exit 0
