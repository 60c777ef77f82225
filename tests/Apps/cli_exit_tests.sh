#!/usr/bin/env bash
# How the command-line tool ends a job with the unit: every way out gives the line back as it
# was found, Ctrl-C stops what it should (and tells what it cannot), and a key registration
# stopped by Ctrl-C tells the unit so before the tool lets the line go.
set -u
cli="$1"
sim="$2"
line_state="$3"
dir=$(mktemp -d)
export XDG_DATA_HOME="$dir/data" # backups and the journal: never the user's own
source "$(dirname "$0")/checks.sh"
trap 'exec 9>&- 2>/dev/null; kill "$sim_pid" 2>/dev/null; rm -rf "$dir"' EXIT
source "$(dirname "$0")/stand_in.sh"

# The stand-in reads its numbers whole, as the tool does: a space or a sign is refused.
for bad in "--group= 2" "--group=+2" "--error=4x=1" "--error= 4=1"; do
  "$sim" --link "$dir/bad-link" "${bad%%=*}" "${bad#*=}" </dev/null >/dev/null 2>&1; rc=$?
  check "the stand-in refuses $bad" test "$rc|$(test -e "$dir/bad-link" && echo made)" = "2|"
done

# Held to one core, the tool's own thread may run to the end of the process before the
# framework's threads have let go of the line: the way a port used to stay held.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

# The tool in the background, its keyboard $input (none: nothing to read), its error stream in
# $dir/err; $job is its process.
start_job() {
  : >"$dir/err"
  "${pin[@]}" "$cli" "$@" --port "$dir/line" <"${input:-/dev/null}" >"$dir/out" 2>"$dir/err" &
  job=$!
}
# Whether the job still runs (an ended one stays a zombie until it is waited for).
running() { local state; state=$(cut -d' ' -f3 "/proc/$job/stat" 2>/dev/null) && [ "$state" != Z ]; }
# Waits for the job's end (a minute at most, a safety net: then it is killed); $rc is its exit
# status.
finish_job() {
  for _ in $(seq 1200); do running || break; sleep 0.05; done
  kill -KILL "$job" 2>/dev/null
  wait "$job"; rc=$?
}
# Ctrl-C to the job once FILE holds TEXT (COUNT times), unless it has ended before; then waits
# for its end.
interrupt_when() { # file, text[, count]
  local file="$1" text="$2" count="${3:-1}"
  for _ in $(seq 1200); do
    [ "$(grep -c -- "$text" "$file" 2>/dev/null)" -ge "$count" ] && break
    running || break
    sleep 0.05
  done
  kill -INT "$job" 2>/dev/null
  finish_job
}

# --- every way out gives the line back as it was found
runs=25
start_unit --error 81=4
"$line_state" save "$dir/line" "$dir/kept"
left=0
registrations=0
for run in $(seq $runs); do
  "${pin[@]}" "$cli" info --port "$dir/line" >/dev/null 2>&1
  "$line_state" check "$dir/line" "$dir/kept" >>"$dir/left" || left=$((left + 1))
  "${pin[@]}" "$cli" check-engine --port "$dir/line" >/dev/null 2>&1 # refused by the unit
  "$line_state" check "$dir/line" "$dir/kept" >>"$dir/left" || left=$((left + 1))
  start_job register-key --slot 1
  registrations=$((registrations + 1))
  interrupt_when "$dir/sim.err" "key registration waits" $registrations
  "$line_state" check "$dir/line" "$dir/kept" >>"$dir/left" || left=$((left + 1))
done
check "no way out leaves the line held or changed ($left of $((3 * runs)) did)" test $left -eq 0
[ $left -eq 0 ] || sort "$dir/left" | uniq -c

# --- Ctrl-C during register-key: the stop request reaches the unit every time
check "Ctrl-C ends register-key with exit status 1" test $rc -eq 1
check "Ctrl-C during register-key says it was interrupted" \
  grep -q 'Выполнение команды прервано' "$dir/err"
wait_for "$dir/sim.err" "key registration stopped" $registrations
check "every key registration interrupted was stopped at the unit" \
  test "$(grep -c 'key registration stopped' "$dir/sim.err")" -eq $registrations
"$cli" read --port "$dir/line" -o "$dir/after.720" --quiet >/dev/null 2>"$dir/err"; rc=$?
check "the unit takes the next command" test $rc -eq 0
stop_unit

# --- Ctrl-C at calibrate's prompt, and during a step
mkfifo "$dir/keys"
start_unit --accel-delay 60000
exec 8<>"$dir/keys" # the tool's keyboard: open, nothing typed
input="$dir/keys" start_job calibrate
interrupt_when "$dir/err" "шаг 1 из 6"
check "Ctrl-C at the first prompt ends calibrate with exit status 1" test $rc -eq 1
check "Ctrl-C at the first prompt says it was interrupted" \
  grep -q 'Выполнение команды прервано' "$dir/err"
check "Ctrl-C at the first prompt sends no orientation" \
  test "$(grep -c 'calibration: orientation' "$dir/sim.err")" -eq 0
input="$dir/keys" start_job calibrate
wait_for "$dir/err" "шаг 1 из 6" && echo >&8
interrupt_when "$dir/sim.err" "calibration: orientation 1"
check "Ctrl-C during a step ends calibrate with exit status 1" test $rc -eq 1
check "Ctrl-C during a step says it was interrupted" \
  grep -q 'Выполнение команды прервано' "$dir/err"
check "Ctrl-C during a step sends no further orientation" \
  test "$(grep -c 'calibration: orientation' "$dir/sim.err")" -eq 1
exec 8>&-
stop_unit

start_unit --accel-delay 0
exec 8<>"$dir/keys"
input="$dir/keys" start_job calibrate
wait_for "$dir/err" "шаг 1 из 6" && echo >&8
interrupt_when "$dir/err" "шаг 2 из 6"
check "Ctrl-C at a later prompt says it was interrupted" \
  grep -q 'Выполнение команды прервано' "$dir/err"
check "Ctrl-C at a later prompt sends nothing more" \
  test "$(grep -c 'calibration: orientation' "$dir/sim.err")" -eq 1
check "Ctrl-C at a later prompt is journalled as failed with its reason" \
  test "$(tail -n 1 "$XDG_DATA_HOME/Zelmar720/journal.log" | cut -f5,6,9,10)" = \
  "$(printf 'calibration\tfailed\tDevice\tВыполнение команды прервано')"
exec 8>&-
stop_unit

# --- a line lost between two calibration steps is told as such
start_unit --accel-delay 0
exec 8<>"$dir/keys"
input="$dir/keys" start_job calibrate
wait_for "$dir/err" "шаг 1 из 6" && echo >&8
wait_for "$dir/err" "шаг 2 из 6" && echo hangup >&9
wait_for "$dir/sim.out" "line hung up" && echo >&8
finish_job
check "a line lost between calibration steps ends calibrate with exit status 1" test $rc -eq 1
check "a line lost between calibration steps is told as such" \
  grep -q 'Канал связи более недоступен' "$dir/err"
check "a line lost between calibration steps is no port failure" \
  not grep -q 'Ошибка инициализации порта' "$dir/err"
check "a line lost between calibration steps is journalled with its reason" \
  test "$(tail -n 1 "$XDG_DATA_HOME/Zelmar720/journal.log" | cut -f6,9,10)" = \
  "$(printf 'failed\tJobs\tКанал связи более недоступен')"
exec 8>&- 9>&-
wait "$sim_pid" # the unit has gone with its line

# --- Ctrl-C during diff's read of the unit: a failed read, never a difference
start_unit --reply-delay 3000 --debug-every 50 # the read lasts long past the first debug text
"$cli" new "$dir/car.720"
start_job diff "$dir/car.720"
# Once the unit has the request: the debug texts it sent before the line was open come first.
interrupt_when "$dir/sim.err" "first request"
check "Ctrl-C during diff's read ends it with exit status 1 and prints nothing" \
  test "$rc|$(wc -c <"$dir/out")" = "1|0"
check "Ctrl-C during diff's read is journalled as a read interrupted" \
  test "$(tail -n 1 "$XDG_DATA_HOME/Zelmar720/journal.log" | cut -f5,6,9,10)" = \
  "$(printf 'read\tfailed\tDevice\tВыполнение команды прервано')"
stop_unit

# --- Ctrl-C during the firmware check: the check goes on, and the tool says so
start_unit --check-delay 5000 # time enough for the Ctrl-C to come during the check
head -c 300 /dev/urandom >"$dir/fw.bin"
start_job firmware "$dir/fw.bin" --quiet
interrupt_when "$dir/err" "проверка контрольной суммы"
check "the firmware check interrupted still ends in success" test $rc -eq 0
check "Ctrl-C during the firmware check says the check goes on" \
  grep -q 'Проверка контрольной суммы продолжается' "$dir/err"
stop_unit

[ $failures -eq 0 ]
