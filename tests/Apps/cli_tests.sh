#!/usr/bin/env bash
# Runs the command-line tool as a technician would and checks what it prints, returns and writes.
set -u
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() { # name, command...
  local name="$1"; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

car="$dir/car.720"
"$cli" new "$car"; rc=$?
check "new succeeds" test $rc -eq 0
check "new writes 8192 bytes" test "$(stat -c %s "$car")" -eq 8192
check "input 1 defaults to mode 8" test "$(byte "$car" 4810)" -eq 8

out=$("$cli" show "$car"); rc=$?
check "show succeeds" test $rc -eq 0
check "show names the mode item" grep -qx 'InputMode1 = 8 (Зажигание/запрет постановки)' <<<"$out"
check "show marks disabled settings" grep -qx 'InputDelay1 = 10.0 \[disabled\]' <<<"$out"

"$cli" set "$car" InputTrigger1=1.5 InputMode1="С задержкой" InputDelay1=3 BoardVoltageControl=off; rc=$?
check "set succeeds" test $rc -eq 0
check "set stores the trigger in tenths" test "$(byte "$car" 4811)" -eq 15
check "set stores a mode given by its text" test "$(byte "$car" 4810)" -eq 2
check "set reaches a setting enabled by an earlier one" test "$(byte "$car" 5016)" -eq 30
check "set switches a flag off" test "$(byte "$car" 4833)" -eq 0

"$cli" set "$car" InputTrigger2=0.25 InputTrigger3=0.35
check "a typed tie goes to the even tenth" test "$(byte "$car" 4815)" -eq 2
check "and upwards when that is even" test "$(byte "$car" 4819)" -eq 4

cp "$car" "$dir/before.720"
for bad in nan inf 1e20 abc ""; do
  "$cli" set "$car" InputTrigger1="$bad" AccelerometerWarning=3 2>/dev/null; rc=$?
  check "\"$bad\" is no value" test $rc -eq 1
done
"$cli" set "$car" AccelerometerWarning=1e20 2>/dev/null; rc=$?
check "a huge position is refused" test $rc -eq 1
check "refused values save nothing" cmp -s "$car" "$dir/before.720"
err=$("$cli" set "$car" InputTrigger2=0.5 InputTrigger1=30 2>&1); rc=$?
check "out-of-range value is refused" test $rc -eq 1
check "refusal says why" grep -q 'InputTrigger1: 30 is outside 0.1..25.5' <<<"$err"
check "a refused set saves nothing" cmp -s "$car" "$dir/before.720"
err=$("$cli" set "$car" BoardVoltageFault=12 2>&1); rc=$?
check "disabled setting is refused" grep -q 'disabled' <<<"$err"
err=$("$cli" set "$car" NoSuchThing=1 2>&1); rc=$?
check "unknown setting is refused" test $rc -eq 1

"$cli" check "$car" >/dev/null; rc=$?
check "check passes a sound file" test $rc -eq 0
printf '\x00' | dd of="$car" bs=1 seek=5017 conv=notrunc status=none
out=$("$cli" check "$car"); rc=$?
check "check reports corrections with exit code 3" test $rc -eq 3
check "check names the address" grep -qx '5017: 0 would become 10' <<<"$out"
check "check leaves the file alone" test "$(byte "$car" 5017)" -eq 0
err=$("$cli" set "$car" 2>&1 >/dev/null); rc=$?
check "set with no changes saves the corrected file" test "$(byte "$car" 5017)" -eq 10
check "the correction is told" grep -q 'Конфигурация была исправлена' <<<"$err"

out=$("$cli" dump "$car"); rc=$?
check "dump prints 512 rows" test "$(printf '%s\n' "$out" | wc -l)" -eq 512
check "dump numbers rows in decimal" grep -q '^4800  ' <<<"$out"

head -c 100 /dev/zero >"$dir/short.720"
err=$("$cli" show "$dir/short.720" 2>&1 >/dev/null); rc=$?
check "short file is refused" test $rc -eq 1
check "short file error names the size" grep -q '100 байт вместо 8192' <<<"$err"
err=$("$cli" show "$dir/missing.720" 2>&1 >/dev/null); rc=$?
check "missing file error says why" grep -q 'No such file' <<<"$err"
"$cli" bogus >/dev/null 2>&1; rc=$?
check "unknown command is a usage error" test $rc -eq 2

[ $failures -eq 0 ]
