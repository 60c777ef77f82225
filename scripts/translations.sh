#!/usr/bin/env bash
# Brings translations/*.ts in step with the sources: new Russian texts get entries (unfinished,
# for a translator), texts no longer used are dropped. Run after adding or changing user texts.
#   scripts/translations.sh [BUILD_DIR]     (default build/default; it must be configured)
# The texts the pages make at run time come from zelmar720-texts, which is built first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

cmake --build "$build" --target zelmar720-texts >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/src/Apps/Texts/zelmar720-texts" >"$work/PageTexts.cpp"

# Tr and TrQ take (context, text) like QCoreApplication::translate; TrNoop only marks a text.
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU \
  -tr-function-alias translate+=Tr,translate+=TrQ,QT_TRANSLATE_NOOP+=TrNoop \
  -extensions cpp,h "$root/src" "$work/PageTexts.cpp" \
  -ts "$root/translations/zelmar720_en.ts" "$root/translations/zelmar720_uk.ts"
