#!/usr/bin/env bash
# Provisions several stand-in units at once from a template and a table, as a workshop would, and
# checks what the tool prints, returns, writes to each unit and reports.
set -u
cli="$1"
sim="$2"
dir=$(mktemp -d)
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/stand_in.sh" # wait_for
export XDG_DATA_HOME="$dir/data" # the backups and the journal of these runs only
pids=()
trap 'for fd in 11 12 13; do eval "exec $fd>&-"; done 2>/dev/null; kill "${pids[@]}" 2>/dev/null; rm -rf "$dir"' EXIT

# start_units OPTIONS...: three stand-ins u1..u3 (IMEI 10000000000000N, memory uN.img, zeros),
# each quitting when its control line closes.
start_units() {
  for fd in 11 12 13; do eval "exec $fd>&-"; done 2>/dev/null
  [ ${#pids[@]} -gt 0 ] && wait "${pids[@]}" 2>/dev/null
  pids=()
  for i in 1 2 3; do
    rm -f "$dir/u$i" "$dir/c$i"
    head -c 8192 /dev/zero >"$dir/u$i.img"
    mkfifo "$dir/c$i"
    "$sim" --link "$dir/u$i" --imei "10000000000000$i" --config "$dir/u$i.img" "$@" \
      <"$dir/c$i" >/dev/null 2>"$dir/sim$i.err" &
    pids+=($!)
    eval "exec 1$i>\"$dir/c$i\""
  done
  for i in 1 2 3; do for _ in $(seq 600); do [ -e "$dir/u$i" ] && break; sleep 0.1; done; done
}
untouched() { for i in 1 2 3; do cmp -s "$dir/u$i.img" <(head -c 8192 /dev/zero) || return 1; done; }
ports="$dir/u1,$dir/u2,$dir/u3"

"$cli" new "$dir/template.720"
"$cli" set "$dir/template.720" InputTrigger1=2
# What each unit should get: the template with its row entered as set enters it.
for i in 1 2; do
  cp "$dir/template.720" "$dir/want$i.720"
  "$cli" set "$dir/want$i.720" PhoneNumber1=+7916000000$i ValetCode=$i$i$i$i
done
printf 'IMEI,PhoneNumber1,ValetCode\n100000000000001,+79160000001,1111\n100000000000002,+79160000002,2222\n100000000000003,+79160000003,3x33\n' >"$dir/cars.csv"

# --- a table with a fault is refused before any unit is touched
start_units
for bad in 'IMEI,NoSuchSetting\n100000000000001,1\n' 'PhoneNumber1\n+7916\n' \
  'IMEI,ValetCode\n100000000000001,1\n100000000000001,2\n' 'IMEI,ValetCode\n,1\n' 'IMEI,ValetCode\n1,\xff\n'; do
  printf "$bad" >"$dir/bad.csv"
  out=$("$cli" provision --template "$dir/template.720" --values "$dir/bad.csv" --ports "$ports" 2>&1); rc=$?
  check "a faulty table ($(head -c 30 <<<"$bad")) fails before any unit is touched" \
    test "$rc|$(grep -c 'ни одно устройство не тронуто' <<<"$out")" = "1|1"
done
# A template by name: a name the store lacks is refused, naming those it has.
mkdir -p "$XDG_DATA_HOME/Zelmar720/templates"
cp "$dir/template.720" "$XDG_DATA_HOME/Zelmar720/templates/Веста 2.720"
out=$("$cli" provision --template "Веста 3" --ports "$ports" 2>&1); rc=$?
check "an unknown template name fails before any unit is touched, naming the known ones" \
  test "$rc|$out" = '1|zelmar720-cli: Шаблона "Веста 3" нет; есть шаблоны: Веста 2; ни одно устройство не тронуто'
check "no unit was written" untouched
check "no unit was even asked" test -z "$(ls "$XDG_DATA_HOME/Zelmar720/backups" 2>/dev/null)"

# --- a run: each unit ends with its own line; a refused row fails its unit alone
out=$("$cli" provision --template "$dir/template.720" --values "$dir/cars.csv" --ports "$ports" \
  --report "$dir/report.csv"); rc=$?
check "a run with a failed unit exits 1" test $rc -eq 1
check "one line per unit, then the summary" \
  test "$(grep -c '^/.*/u[123]  1000000000000[0-9]*  ' <<<"$out")|$(tail -1 <<<"$out")" = \
  "3|Устройств: 3, успешно: 2, с ошибкой: 1"
for i in 1 2; do
  check "unit $i got the template with its row" cmp -s "$dir/u$i.img" "$dir/want$i.720"
done
check "the refused row's unit is named with the setting and left alone" \
  test "$(grep -c "u3  100000000000003  ошибка  .*ValetCode: .*устройство не изменено" <<<"$out")|$(cmp -s "$dir/u3.img" <(head -c 8192 /dev/zero) && echo zeros)" = "1|zeros"
check "the report has a row per unit with its result" \
  test "$(head -1 "$dir/report.csv")|$(grep -c ',ok,' "$dir/report.csv")|$(grep -c ',failed,' "$dir/report.csv")" = \
  "port,IMEI,result,seconds,message,backup|2|1"
check "each written unit's old configuration was kept" \
  test "$(ls "$XDG_DATA_HOME/Zelmar720/backups" | tr '\n' ' ')" = "100000000000001 100000000000002 "
check "every unit's job is in the journal" test "$("$cli" history | wc -l)" -eq 3
journal="$XDG_DATA_HOME/Zelmar720/journal.log"
check "the refused row's journal line names the setting, never the value a page refused" \
  test "$(grep -c $'\t100000000000003\t.*\tValetCode$' "$journal")|$(grep -c '3x33' "$journal")" = "1|0"
"$cli" report -o "$dir/bundle.zip" >/dev/null
check "nor does the support report's journal carry any of the table's values" \
  test "$(python3 -c 'import sys, zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read("journal.log").decode())' "$dir/bundle.zip" | grep -c '3x33\|+7916')" = 0
traffic="$XDG_DATA_HOME/Zelmar720/traffic.txt"
check "the run keeps its traffic with every unit, each on its own link, for its owner only" \
  test "$(stat -c %a "$traffic")|$(awk '{print $4}' "$traffic" | sort -u | wc -l)" = "600|3"
# and each unit's own link apart, named by its IMEI, as every job with a unit keeps its traffic
for i in 1 2 3; do
  unit="$XDG_DATA_HOME/Zelmar720/traffic/10000000000000$i.txt"
  check "unit $i's traffic is kept apart, its own link only, both ways, for its owner only" test \
    "$(stat -c %a "$unit" 2>/dev/null)|$(awk '{print $4}' "$unit" | sort -u | wc -l)|$(awk '{print $3}' "$unit" | sort -u | tr '\n' ' ')" = \
    "600|1|-> <- "
done
check "the units' links are three" \
  test "$(cat "$XDG_DATA_HOME"/Zelmar720/traffic/*.txt | awk '{print $4}' | sort -u | wc -l)" = 3
check "the kept traffic holds no phone number of the table" \
  not grep -q "$(printf '+79160000001' | od -An -tx1 | tr 'a-f' 'A-F' | sed 's/^ //')" "$traffic"


# --- a port named twice is one unit; a table that is a pipe is refused, never waited on
out=$("$cli" provision --template "$dir/template.720" --ports "$dir/u1,$dir/u1"); rc=$?
check "a port named twice is provisioned once" test "$rc|$(tail -1 <<<"$out")" = "0|Устройств: 1, успешно: 1, с ошибкой: 0"
mkfifo "$dir/pipe.csv"
out=$("$cli" provision --template "$dir/template.720" --values "$dir/pipe.csv" --ports "$ports" 2>&1); rc=$?
check "a table that is a pipe is refused" test "$rc|$(grep -c 'не является обычным файлом' <<<"$out")" = "1|1"

# --- a dry run: everything but the write
start_units
# (the template by its name in the data folder)
out=$("$cli" provision --template "Веста 2" --values "$dir/cars.csv" --ports "$dir/u1,$dir/u2" --dry-run); rc=$?
check "a dry run succeeds and writes nothing" test "$rc|$(untouched && echo untouched)" = "0|untouched"
check "a dry run lists what each unit would change" \
  test "$(grep -c '^PhoneNumber1 «.*»: .* | +7916000000[12]$' <<<"$out")" -eq 2

# --- Ctrl-C: every unit keeps its old image or takes its whole new one
start_units --baud 115200 --reply-delay 20 # slow enough that Ctrl-C comes mid-write
kept() { ls "$XDG_DATA_HOME"/Zelmar720/backups/*/ 2>/dev/null | grep -c '\.720$'; }
before=$(kept)
"$cli" provision --template "$dir/template.720" --values "$dir/cars.csv" --ports "$dir/u1,$dir/u2" \
  >"$dir/out" 2>"$dir/err" &
cli_pid=$!
# Both units read and kept: the writes are under way.
for _ in $(seq 1200); do [ "$(kept)" -ge $((before + 2)) ] && break; sleep 0.05; done
kill -INT $cli_pid
wait $cli_pid; rc=$?
check "Ctrl-C ends the run with exit 1" test $rc -eq 1
for i in 1 2; do
  check "after Ctrl-C unit $i holds its old or its whole new image" \
    bash -c "cmp -s '$dir/u$i.img' <(head -c 8192 /dev/zero) || cmp -s '$dir/u$i.img' '$dir/want$i.720'"
done

# --- usage
for usage in "--values $dir/cars.csv --ports $ports" "--template $dir/template.720" \
  "--template $dir/template.720 --ports $ports --all-ports" "--template $dir/template.720 --ports ,"; do
  # shellcheck disable=SC2086 # the options are meant to split
  "$cli" provision $usage >/dev/null 2>&1; rc=$?
  check "provision ${usage//$dir\//} is a usage error" test $rc -eq 2
done

[ $failures -eq 0 ]
