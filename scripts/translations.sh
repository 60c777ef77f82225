#!/usr/bin/env bash
# Brings translations/*.ts in step with the sources: new Russian texts get entries (unfinished,
# for a translator), texts no longer used are dropped. Run after adding or changing user texts.
#   scripts/translations.sh [BUILD_DIR]          update (BUILD_DIR default build/default)
#   scripts/translations.sh --check TEXTS_TOOL   only tell whether the files are in step (exit 1
#                                                and the difference when not); changes nothing
# The texts the pages make at run time come from zelmar720-texts, which is built first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check=false
if [ "${1:-}" = --check ]; then
  check=true
  texts=$2
else
  build=${1:-$root/build/default}
  cmake --build "$build" --target zelmar720-texts >/dev/null
  texts=$build/src/Tools/Texts/zelmar720-texts
fi
"$texts" >"$work/PageTexts.cpp"

# Every language but Russian has its file, translations/zelmar720_<code>.ts.
languages=()
for file in "$root"/translations/zelmar720_*.ts; do
  language=${file##*/zelmar720_}
  languages+=("${language%.ts}")
done

files=()
for language in "${languages[@]}"; do
  if $check; then
    cp "$root/translations/zelmar720_$language.ts" "$work/"
    files+=("$work/zelmar720_$language.ts")
  else
    files+=("$root/translations/zelmar720_$language.ts")
  fi
done

# Tr and TrQ take (context, text) like QCoreApplication::translate; TrNoop only marks a text.
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU \
  -tr-function-alias translate+=Tr,translate+=TrQ,QT_TRANSLATE_NOOP+=TrNoop \
  -extensions cpp,h "$root/src" "$work/PageTexts.cpp" -ts "${files[@]}"

if $check; then
  status=0
  for language in "${languages[@]}"; do
    if ! diff -u "$root/translations/zelmar720_$language.ts" "$work/zelmar720_$language.ts"; then
      echo "translations/zelmar720_$language.ts is not in step with the sources:" \
        "run scripts/translations.sh and translate the new texts" >&2
      status=1
    fi
  done
  exit $status
fi
