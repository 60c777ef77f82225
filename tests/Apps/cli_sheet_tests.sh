#!/usr/bin/env bash
# The settings sheet from the command line: a PDF whose text (read back with pdftotext) holds
# the changed settings, the key slots and the phone, in the chosen language, and never a key
# code, the password or the VALET code; a failed write leaves no file.
set -u
cli="$1"
if ! command -v pdftotext >/dev/null; then
  echo "SKIPPED: pdftotext (poppler-utils) is not installed"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/checks.sh"
export XDG_DATA_HOME="$dir/data"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM # the tool needs no display
text() { pdftotext -layout "$1" - 2>/dev/null; }
has() { text "$1" | grep -qF -- "$2"; }

car="$dir/car.720"
"$cli" new "$car"
"$cli" set "$car" ExitTime=45 OutputMode2=Блокировка PhoneNumber1=+79161234567 \
  Key3=0a1b2c3d4e5f ValetCode=8642 PasswordRequest="Включен всегда" Password=9753
"$cli" export "$car" -o "$dir/car.json"

for input in car.720 car.json; do
  pdf="$dir/$input.pdf"
  check "$input: sheet made" "$cli" sheet "$dir/$input" -o "$pdf" --workshop "Автосервис Север" \
    --technician "Иванов И."
  for present in "Лист настроек Zelmar720" "Автосервис Север" "Иванов И." "Время на выход" \
    "45 с" "Выход2.Режим" "Блокировка" "Ключ 3" "+79161234567"; do
    check "$input: \"$present\" is there" has "$pdf" "$present"
  done
  for secret in 0A-1B-2C-3D-4E-5F 0A1B2C 8642 9753; do
    check "$input: no \"$secret\"" not has "$pdf" "$secret"
  done
  check "$input: one A4 page" sh -c "pdfinfo '$pdf' | grep -q '^Pages: *1\$' && pdfinfo '$pdf' | grep -q 'A4'"
done

# A root without a session (CI, a service) has no runtime folder: Qt's word on it is no error.
env -u XDG_RUNTIME_DIR "$cli" sheet "$car" -o "$dir/quiet.pdf" 2>"$dir/err"
check "no runtime folder: made without a word on the error stream" \
  sh -c "test -s '$dir/quiet.pdf' && ! test -s '$dir/err'"

pdf="$dir/masked.pdf"
"$cli" sheet "$car" -o "$pdf" --mask-phones
check "--mask-phones: the number is gone" not has "$pdf" "+79161234567"
check "--mask-phones: its last two digits stay" has "$pdf" "67"
check "--mask-phones: the other settings stay" has "$pdf" "Время на выход"

pdf="$dir/en.pdf"
"$cli" --lang en sheet "$car" -o "$pdf"
for present in "Zelmar720 settings sheet" "Exit time" "Output 2: Mode" "Immobilizer" "Key 3" \
  "Phone numbers"; do
  check "--lang en: \"$present\" is there" has "$pdf" "$present"
done
check "--lang en: no Russian caption" not has "$pdf" "Время на выход"

# Refused: a name that is no PDF's (the configuration itself), a folder that is not there.
"$cli" sheet "$car" -o "$car" 2>"$dir/err"
check "an output not named .pdf is a usage error" test $? -eq 2
check "...said" grep -q "\.pdf" "$dir/err"
check "...and the configuration is kept" sh -c "\"$cli\" show \"$car\" | grep -q \"ExitTime = 45\""
cp "$car" "$dir/car-as.pdf"
"$cli" sheet "$dir/car-as.pdf" -o "$dir/car-as.pdf" 2>"$dir/err"
check "the input as the output fails" test $? -eq 1
check "...and the input is kept" cmp -s "$car" "$dir/car-as.pdf"
"$cli" sheet "$car" -o "$dir/missing/car.pdf" 2>"$dir/err"
check "a missing folder fails" test $? -eq 1
check "...said with the file's name" grep -q "missing/car.pdf" "$dir/err"
check "...and no file left" test ! -e "$dir/missing/car.pdf"
"$cli" sheet "$dir/none.720" -o "$dir/none.pdf" 2>"$dir/err"
check "a missing input fails" test $? -eq 1
check "...and writes nothing" test ! -e "$dir/none.pdf"

[ "$failures" -eq 0 ]
