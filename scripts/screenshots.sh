#!/usr/bin/env bash
# Saves a picture of every tab of the window (offscreen, no display needed) into a folder,
# docs/screenshots unless another is given, and the first tab in English and Ukrainian
# (main-en.png, main-uk.png). The window is taken at its least size, a client area of 879 x 632,
# where its texts are the most crowded.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-docs/screenshots}"
cmake --preset default >/dev/null
cmake --build --preset default --target zelmar720 zelmar720-cli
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
# The settings sheet's first page, for a configuration with a few settings and a phone changed.
cli=build/default/src/Apps/Cli/zelmar720-cli
"$cli" new "$data/car.720"
"$cli" set "$data/car.720" ExitTime=45 OutputMode2=Блокировка PhoneNumber1=+79161234567 \
  PhoneNumber2=+79169876543 Key1=0a1b2c3d4e5f Key2=112233445566 GpsMode=Непрерывный SafeSpeed=20 \
  InputMode4=Немедленный InputDelay3=15 AccDelay=60 MaxRunTime=20
XDG_DATA_HOME="$data" LANGUAGE= LC_ALL=C.UTF-8 "$cli" sheet "$data/car.720" -o "$data/sheet.pdf" \
  --workshop "Автосервис «Север»" --technician "Иванов И. И."
pdftoppm -png -r 70 -singlefile "$data/sheet.pdf" "$folder/sheet"
ls "$folder"
