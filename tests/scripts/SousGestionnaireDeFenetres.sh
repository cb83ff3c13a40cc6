#!/usr/bin/env bash
# Runs tests of a test program on a screen of their own under a real window manager (Xvfb and
# openbox): there the desktop frames a window once it is shown, and places it by rules of its own,
# which the offscreen platform does not show of where the windows open.
#   SousGestionnaireDeFenetres.sh PROGRAMME FILTRE
set -euo pipefail
programme=$1
filtre=$2
for outil in Xvfb openbox xprop; do
  if ! command -v "$outil" >/dev/null; then
    echo "$outil manque : scripts/setup.sh --tests l'installe." >&2
    exit 1
  fi
done
dossier=$(mktemp -d)
serveur=
gestionnaire=
fin() {
  [ -n "$gestionnaire" ] && kill "$gestionnaire" 2>/dev/null
  [ -n "$serveur" ] && kill "$serveur" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dossier"
}
trap fin EXIT
# The window manager's settings and caches go to the run's folder, never to the user's.
export XDG_CONFIG_HOME="$dossier" XDG_CACHE_HOME="$dossier" XDG_RUNTIME_DIR="$dossier"
# The first free display, as the server tells it once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/xvfb.log" &
serveur=$!
for _ in $(seq 100); do
  [ -s "$dossier/ecran" ] && break
  sleep 0.1
done
if [ ! -s "$dossier/ecran" ]; then
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dossier/ecran")"
openbox --sm-disable 2>"$dossier/openbox.log" &
gestionnaire=$!
# The window manager is there once it has named itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  cat "$dossier/openbox.log" >&2
  exit 1
fi
# The keyboard library under Qt's X11 support copies strings with strndup from buffers without
# a final null, which strict string checks of the sanitizer take for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
KORVANEL_TESTS_ECRAN=1 QT_QPA_PLATFORM=xcb "$programme" --gtest_filter="$filtre"
