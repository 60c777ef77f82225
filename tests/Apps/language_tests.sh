#!/usr/bin/env bash
# The language of the tool and the window: chosen by the locale, overridden by --lang; the data
# the tool prints for programs stays the same in every language.
set -u
cli="$1"
gui="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/checks.sh"
export XDG_DATA_HOME="$dir/data" QT_QPA_PLATFORM=offscreen
# A locale as a user's session sets it: only the variables given.
in_locale() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@"; }
first_line() { "$@" 2>&1 | head -n 1; }

ru="Использование: zelmar720-cli КОМАНДА [АРГУМЕНТЫ]"
uk="Використання: zelmar720-cli КОМАНДА [АРГУМЕНТИ]"
en="Usage: zelmar720-cli COMMAND [ARGUMENTS]"

# --- the tool: --lang, then the locale
for case in "ru|$ru" "uk|$uk" "en|$en"; do
  check "--lang ${case%%|*} speaks it" test "$(first_line "$cli" --lang "${case%%|*}" help)" = "${case#*|}"
done
check "--lang=en as one argument, after the command" test "$(first_line "$cli" help --lang=en)" = "$en"
check "LANG=en_US.UTF-8 gives English" test "$(first_line in_locale LANG=en_US.UTF-8 "$cli" help)" = "$en"
check "LANG=uk_UA.UTF-8 gives Ukrainian" test "$(first_line in_locale LANG=uk_UA.UTF-8 "$cli" help)" = "$uk"
check "LC_MESSAGES comes before LANG" \
  test "$(first_line in_locale LANG=en_US.UTF-8 LC_MESSAGES=uk_UA.UTF-8 "$cli" help)" = "$uk"
check "LANGUAGE=de:en takes the first language spoken" \
  test "$(first_line in_locale LANGUAGE=de:en LANG=de_DE.UTF-8 "$cli" help)" = "$en"
check "the C locale gives Russian" test "$(first_line in_locale LC_ALL=C "$cli" help)" = "$ru"
check "another language gives Russian" test "$(first_line in_locale LANG=de_DE.UTF-8 "$cli" help)" = "$ru"
check "--lang beats the locale" test "$(first_line in_locale LANG=en_US.UTF-8 "$cli" --lang uk help)" = "$uk"
for bad in "--lang de" "--lang" "--lang=" "--lang EN"; do
  # shellcheck disable=SC2086 # the words of $bad are the arguments
  out=$("$cli" help $bad 2>"$dir/err"); rc=$?
  check "'$bad' is a usage error" test "$rc|$out|$(grep -c 'ru, uk, en' "$dir/err")" = "2||1"
done

# --- data for programs is the same whatever the language; 'set' takes back what 'show' printed
car="$dir/car.720"
"$cli" new "$car"
"$cli" --lang ru show "$car" --json --secrets >"$dir/ru.json"
for lang in uk en; do
  "$cli" --lang $lang show "$car" --json --secrets >"$dir/$lang.json"
  check "show --json in '$lang' is the Russian one" cmp -s "$dir/ru.json" "$dir/$lang.json"
done
check "show names the pages in English" grep -q '^== Inputs ==$' <("$cli" --lang en show "$car")
value() { "$cli" --lang "$1" show "$car" | sed -n "s/^$2 = \\(.*\\)  «.*»\$/\\1/p"; }
for lang in ru uk en; do
  for setting in RoamingAllowed InputMode1 Coordinates; do
    cp "$car" "$dir/before.720"
    shown=$(value $lang $setting)
    "$cli" --lang $lang set "$car" "$setting=$shown"; rc=$?
    check "$lang: '$setting = $shown' goes back in unchanged" test "$rc|$(cmp -s "$car" "$dir/before.720" && echo same)" = "0|same"
  done
  # A changed value too: what show prints after the change is taken back to the same image.
  "$cli" set "$car" RoamingAllowed=да
  shown=$(value $lang RoamingAllowed)
  "$cli" set "$car" RoamingAllowed=нет
  "$cli" --lang $lang set "$car" "RoamingAllowed=$shown"; rc=$?
  check "$lang: a flag set by its shown text '$shown'" test "$rc|$(value ru RoamingAllowed)" = "0|да"
done

# --- the window: --lang, then the locale, in its help
check "the window's --lang en" grep -q 'Zelmar720 configurator' <("$gui" --lang en --help 2>&1)
check "the window's --lang uk" grep -q 'Конфігуратор Zelmar720' <("$gui" --lang uk --help 2>&1)
check "the window in LANG=en_US.UTF-8" grep -q 'Zelmar720 configurator' \
  <(in_locale LANG=en_US.UTF-8 "$gui" --help 2>&1)
check "the window in the C locale" grep -q 'Конфигуратор Zelmar720' <(in_locale LC_ALL=C "$gui" --help 2>&1)
"$gui" --lang xx >/dev/null 2>"$dir/err"; rc=$?
check "the window's bad --lang is a usage error" test "$rc|$(grep -c 'ru, uk, en' "$dir/err")" = "2|1"
# A number is read whole: a space or a sign is no number of milliseconds (the window never opens).
for bad in " 5" "+5" "5x"; do
  QT_QPA_PLATFORM=offscreen "$gui" --quit-after-ms "$bad" >/dev/null 2>"$dir/err"; rc=$?
  check "the window's --quit-after-ms '$bad' is a usage error" test "$rc|$(grep -c quit-after-ms "$dir/err")" = "2|1"
done

[ "$failures" -eq 0 ]
