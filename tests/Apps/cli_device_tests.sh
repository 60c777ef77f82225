#!/usr/bin/env bash
# Runs the command-line tool's jobs with the unit against the stand-in unit, as a technician
# would, and checks what it prints, returns and writes.
set -u
cli="$1"
sim="$2"
dir=$(mktemp -d)
failures=0
check() { # name, command...
  local name="$1"; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

# A stand-in unit on $dir/line, controlled through the fifo $dir/control.
start_unit() { # options...
  mkfifo "$dir/control"
  "$sim" --link "$dir/line" "$@" <"$dir/control" >"$dir/sim.out" 2>"$dir/sim.err" &
  sim_pid=$!
  exec 9>"$dir/control"
  for _ in $(seq 600); do [ -e "$dir/line" ] && break; sleep 0.1; done
}
stop_unit() {
  echo quit >&9
  exec 9>&-
  wait "$sim_pid"
  rm -f "$dir/control"
}
trap 'exec 9>&- 2>/dev/null; kill "$sim_pid" 2>/dev/null; rm -rf "$dir"' EXIT

head -c 8192 /dev/urandom >"$dir/unit.img"
start_unit --config "$dir/unit.img" --imei 123456789012345 --key 0A1B2C3D4E5F --key-delay 50

out=$("$cli" info --port "$dir/line"); rc=$?
check "info succeeds" test $rc -eq 0
check "info shows the version" grep -qx 'Версия ПО: 01.05.00.12' <<<"$out"
check "info shows the IMEI" grep -qx 'IMEI: 123456789012345' <<<"$out"

"$cli" read --port "$dir/line" -o "$dir/read.720" --quiet >/dev/null; rc=$?
check "read succeeds" test $rc -eq 0
check "read writes the unit's bytes" cmp -s "$dir/read.720" "$dir/unit.img"

"$cli" new "$dir/new.720" 2>/dev/null
"$cli" write --port "$dir/line" "$dir/new.720" --quiet >/dev/null; rc=$?
check "write succeeds" test $rc -eq 0
check "the unit keeps what was written" cmp -s "$dir/new.720" "$dir/unit.img"

head -c 1000 /dev/urandom >"$dir/fw.bin"
"$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet >/dev/null 2>&1; rc=$?
check "firmware succeeds" test $rc -eq 0
: >"$dir/empty.bin"
"$cli" firmware --port "$dir/line" "$dir/empty.bin" >/dev/null 2>&1; rc=$?
check "an empty firmware is refused" test $rc -eq 1

out=$("$cli" register-key --port "$dir/line" --slot 3 2>/dev/null); rc=$?
check "register-key succeeds" test $rc -eq 0
check "register-key prints the code" test "$out" = 0A1B2C3D4E5F

out=$("$cli" check-engine --port "$dir/line"); rc=$?
check "check-engine succeeds" test $rc -eq 0

echo arm >&9
for _ in $(seq 600); do grep -q armed "$dir/sim.out" && break; sleep 0.1; done
err=$("$cli" read --port "$dir/line" -o "$dir/armed.720" 2>&1 >/dev/null); rc=$?
check "a refused read fails" test $rc -eq 1
check "a refused read says why" grep -q 'под охраной' <<<"$err"
check "a refused read writes no file" test ! -e "$dir/armed.720"
stop_unit

# A unit that drops 2 % of its answers: the chunks whose answers are lost come again and are
# answered as before, and the unit ends up with exactly what was sent. The seeds are chosen so
# that the answers to a middle chunk and to the last one, which commits the write, are dropped;
# should timing bring another order, a late answer is resent for as well.
head -c 8192 /dev/urandom >"$dir/lossy.img"
start_unit --config "$dir/lossy.img" --drop-rate 0.02 --seed 37
"$cli" write --port "$dir/line" "$dir/new.720" --quiet >/dev/null 2>&1; rc=$?
check "write succeeds with lost answers" test $rc -eq 0
check "the unit keeps exactly what was written" cmp -s "$dir/new.720" "$dir/lossy.img"
stop_unit
check "write chunks were sent again" grep -q '^chunk 58 at .* sent again' "$dir/sim.err"

start_unit --firmware "$dir/lossy.bin" --drop-rate 0.02 --seed 42 --check-delay 10
"$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet >/dev/null 2>&1; rc=$?
check "firmware succeeds with lost answers" test $rc -eq 0
check "the unit keeps exactly the firmware sent" cmp -s "$dir/fw.bin" "$dir/lossy.bin"
stop_unit
check "firmware chunks were sent again" grep -q '^chunk 59 at .* sent again' "$dir/sim.err"

start_unit --silent
err=$("$cli" info --port "$dir/line" 2>&1 >/dev/null); rc=$?
check "a silent unit fails" test $rc -eq 1
check "a silent unit is no connection" grep -q 'Нет связи с устройством' <<<"$err"
stop_unit

"$cli" info --port nosuchport >/dev/null 2>&1; rc=$?
check "an unknown port fails" test $rc -eq 1
"$cli" read --port "$dir/line" >/dev/null 2>&1; rc=$?
check "read without -o is a usage error" test $rc -eq 2

[ $failures -eq 0 ]
