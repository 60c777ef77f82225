#!/usr/bin/env bash
# Saves a picture of every tab of the window (offscreen, no display needed) into a folder,
# docs/screenshots unless another is given, and the first tab in English and Ukrainian
# (main-en.png, main-uk.png). The window is taken at its least size, a client area of 879 x 632,
# where its texts are the most crowded.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-docs/screenshots}"
cmake --preset default >/dev/null
cmake --build --preset default --target zelmar720
# As a Russian technician sees it: decimal commas, Russian dates; with a data folder of its own,
# so the about page shows the demo's journal, not this machine's.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A desktop's screen: on the platform's own 800 x 600 the window would fit itself into that.
echo '{"screens": [{"name": "desktop", "width": 1920, "height": 1080}]}' >"$data/screen.json"
platform="offscreen:configfile=$data/screen.json"
XDG_DATA_HOME="$data" LANG=ru_RU.UTF-8 LC_ALL= LC_NUMERIC= LC_TIME= QT_QPA_PLATFORM=$platform \
  build/default/src/Apps/Gui/zelmar720 --screenshots "$folder" \
  -qwindowgeometry 879x632
# The first tab as English and Ukrainian technicians see it, in their locales.
for locale in en_US uk_UA; do
  pictures="$data/${locale%_*}"
  XDG_DATA_HOME="$data" LANG=$locale.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= LC_NUMERIC= LC_TIME= \
    QT_QPA_PLATFORM=$platform build/default/src/Apps/Gui/zelmar720 --screenshots "$pictures" \
    -qwindowgeometry 879x632
  cp "$pictures"/01-*.png "$folder/main-${locale%_*}.png"
done
ls "$folder"
