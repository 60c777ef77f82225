#!/usr/bin/env bash
# How the command-line tool reads its arguments, before it touches a file or a unit: each
# command's --help gives its group's usage, every fault in the arguments gives that usage on the
# error stream and exit status 2, and numbers are read whole.
set -u
cli="$1"
dir=$(mktemp -d)
kept=$(mktemp -d) # a copy to compare with, outside the folder watched
trap 'rm -rf "$dir" "$kept"' EXIT
source "$(dirname "$0")/checks.sh"
export XDG_DATA_HOME="$dir/data" # backups and the journal: never the user's own
cd "$dir" || exit 1
"$cli" new car.720 && "$cli" new other.720 && "$cli" export car.720 -o car.json || exit 1
help=$("$cli" help)

# --- COMMAND --help: the usage of the command's group, whole, on the output, and 0
commands="new show set check diff dump ports info read write restore firmware register-key
  check-engine calibrate doctor backups history templates report export import provision sheet"
for command in $commands; do
  for asked in --help -h; do
    out=$("$cli" "$command" "$asked" 2>"$dir/err"); rc=$?
    check "$command $asked succeeds, saying nothing on the error stream" test "$rc|$(cat "$dir/err")" = "0|"
    check "$command $asked prints a part of the tool's help" test -n "$out" -a -z "${help##*"$out"*}"
    check "$command $asked names the command" grep -qE "^  $command( |$)" <<<"$out"
  done
done
out=$("$cli" diff --port "$dir/line" car.720 --help)
check "diff with a unit gives the usage of the jobs with a unit" grep -q "^  diff --port" <<<"$out"
out=$("$cli" show car.720 --bogus --help 2>&1); rc=$?
check "--help beside a fault is help still" test "$rc|$out" = "0|$("$cli" show --help)"
out=$("$cli" --lang en history --help)
check "--help speaks the chosen language" test -n "$out" -a "$out" != "$("$cli" history --help)" -a \
  -z "$(grep -P '[А-Яа-яЁё]' <<<"$out")"

# --- a fault in the arguments: the group's usage on the error stream, nothing else, and 2
while IFS= read -r arguments; do
  [ -z "$arguments" ] && continue
  eval "set -- $arguments"
  usage=$("$cli" "$1" --help)
  [[ "$1" == diff && " $* " == *" --port "* ]] && usage=$("$cli" diff --port x --help)
  listing=$(ls -A "$dir" "$dir"/* 2>&1)
  cp car.720 "$kept/car.720"
  out=$("$cli" "$@" 2>"$dir/err"); rc=$?
  check "$arguments: usage, exit 2" test "$rc|$out|$(cat "$dir/err")" = "2||$usage"
  check "$arguments: writes nothing" test "$(ls -A "$dir" "$dir"/* 2>&1)" = "$listing"
  check "$arguments: the file is as it was" cmp -s car.720 "$kept/car.720"
done <<'EOT'
new
new car.720 other.720
new car.720 --factory-code
new car.720 --json
show
show car.720 other.720
show car.720 --bogus
show car.720 --json --json
show car.720 --base other.720
show car.720 --changed --base
show car.720 --changed --base ''
show car.720 --changed --base other.720 --base other.720
set
check
check car.720 other.720
check car.720 --fix --fix
check car.720 --json
diff car.720
diff car.720 other.720 car.720
diff car.720 other.720 --fix
dump
dump car.720 --json
ports x
ports --port x
info
info --port
info --port ''
info --port x y
info --port x --port y
info --port x --quiet --quiet
info --port x --verify
read --port x
read --port x -o
read --port x -o ''
read --port x -o y.720 z.720
read --port x -o y.720 -o z.720
read --port x -o y.720 --no-verify
read --port x -o y.720 --verify --verify
diff --port x
diff --port x car.720 other.720
write --port x
write --port x car.720 --verify
write --port x car.720 --no-verify --no-verify
write car.720
restore
restore --port x car.720 other.720
firmware --port x
firmware --port x a.bin b.bin
register-key --port x
register-key --slot 1
register-key --port x --slot
register-key --port x --slot 1 --slot 2
register-key --port x --slot 1 y
check-engine
check-engine --port x y
calibrate --port x y
calibrate --port x -o y
doctor x
doctor --port
doctor --port ''
doctor --port x --port y
doctor --bogus
backups x
backups --json
backups --imei
backups --limit
backups --limit 5 --imei 1
backups --imei 1 --imei 2
history x
history --limit 5
history --json --json
history --imei
templates x
templates --json
report
report -o
report -o ''
report -o r.zip x
report --config car.720
report -o r.zip --config ''
report -o r.zip -o s.zip
export
export car.720
export car.720 -o
export car.720 -o ''
export -o x.json
export car.720 other.720 -o x.json
export car.720 -o x.json --base other.720
export car.720 -o x.json -o y.json
import car.json
import car.json -o y.720 --base
import car.json -o y.720 --base ''
import car.json -o y.720 -o z.720
import car.json -o y.720 --base car.720 --base other.720
sheet
sheet car.720
sheet car.720 -o
sheet car.720 -o ''
sheet -o x.pdf
sheet car.720 other.720 -o x.pdf
sheet car.720 -o x.pdf --mask-phones --mask-phones
sheet car.720 -o x.pdf --workshop
sheet car.720 -o x.pdf --technician ''
sheet car.720 -o x.pdf --base other.720
provision
provision --watch
provision --template car.720
provision --template '' --watch
provision --template car.720 --watch x
provision --template car.720 --watch --watch
provision --template car.720 --ports x --watch
provision --template car.720 --ports x --all-ports
provision --template car.720 --all-ports --watch
provision --template car.720 --ports ,
provision --template car.720 --ports ''
provision --template car.720 --watch --values
provision --template car.720 --watch --report a.csv --report b.csv
EOT

# --- numbers are read whole: a slot or a limit with anything but digits is refused, naming the
# option and the text as typed, before any unit or file is touched
for bad in 1x " 2" "2 " +2 -2 1.0 0x1 1e1 "" 0 11 100001 99999999999999999999999; do
  "$cli" register-key --port "$dir/no-such-line" --slot "$bad" >"$dir/out" 2>"$dir/err"; rc=$?
  check "--slot '$bad' is refused alone" \
    test "$rc|$(cat "$dir/out")|$(wc -l <"$dir/err")|$(grep -cF -- "--slot" "$dir/err")|$(grep -cF "\"$bad\"" "$dir/err")" = "2||1|1|1"
  [ "$bad" = 11 ] && continue # a limit, though no slot
  "$cli" backups --limit "$bad" >"$dir/out" 2>"$dir/err"; rc=$?
  check "--limit '$bad' is refused alone" \
    test "$rc|$(cat "$dir/out")|$(wc -l <"$dir/err")|$(grep -cF -- "--limit" "$dir/err")|$(test -e data/Zelmar720/backups/limit && echo kept)" = "2||1|1|"
done
for good in 1 07 10; do
  "$cli" register-key --port "$dir/no-such-line" --slot "$good" >/dev/null 2>"$dir/err"; rc=$?
  check "--slot $good is a slot (then the missing line fails it)" test "$rc|$(grep -c -- --slot "$dir/err")" = "1|0"
done
"$cli" backups --limit 0100000 >/dev/null; rc=$?
check "--limit takes its largest number, leading zero and all" test "$rc|$(cat data/Zelmar720/backups/limit)" = "0|100000"

# --- the options' other spellings, read as the library reads them
"$cli" show --json --changed -- car.720 >/dev/null; rc=$?
check "options before the file, the file after --" test $rc -eq 0
"$cli" backups --limit=3 >/dev/null; rc=$?
check "--limit=N is --limit N" test "$rc|$(cat data/Zelmar720/backups/limit)" = "0|3"
"$cli" diff --port="$dir/no-such-line" car.720 >/dev/null 2>"$dir/err"; rc=$?
check "diff --port=P is the unit's diff, not a file's" \
  test "$rc|$(grep -c no-such-line "$dir/err")|$(grep -c 'файл' "$dir/err")" = "1|1|0"
"$cli" set car.720 InputTrigger1=2 --json >/dev/null 2>"$dir/err"; rc=$?
check "set takes everything after the file as assignments" test "$rc|$(grep -c '"--json" — не ИМЯ=ЗНАЧЕНИЕ' "$dir/err")" = "2|1"

[ $failures -eq 0 ]
