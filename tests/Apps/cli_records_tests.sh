#!/usr/bin/env bash
# The journal and the backups on a shared PostgreSQL database: two workstations (two home
# folders) and the stand-in unit against a server of the test's own; the server stopped in
# mid-run; eight workstations at once.
set -u
cli="$1"
sim="$2"
zip_entry="$3"
dir=$(mktemp -d)
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/stand_in.sh"
source "$(dirname "$0")/postgres.sh"
trap 'exec 9>&- 2>/dev/null; kill "$sim_pid" 2>/dev/null; stop_postgres; rm -rf "$dir"' EXIT
unset XDG_DATA_HOME ZELMAR720_RECORDS

start_postgres || exit 1
as_postgres "$pg_bin/createdb" -h "$pgdir" -U postgres records || exit 1
url=$(pg_url records)

# Workstation A or B: its own home, the shared store.
on() {
  local home="$dir/$1"
  shift
  mkdir -p "$home"
  HOME="$home" "$cli" --records "$url" "$@"
}

head -c 8192 /dev/urandom >"$dir/unit.img"
start_unit --config "$dir/unit.img" --imei 123456789012345
"$cli" new "$dir/new.720" 2>/dev/null

# --- a write on A shows on B, and B restores what A kept -----------------------------------------
on a read --port "$dir/line" -o "$dir/before.720" --quiet >/dev/null 2>"$dir/err"; rc=$?
check "a read with the shared store succeeds and says nothing of it" test "$rc|$(cat "$dir/err")" = "0|"
on a write --port "$dir/line" "$dir/new.720" --quiet >/dev/null 2>&1; rc=$?
check "a write with the shared store succeeds" test $rc -eq 0
check "nothing of it is kept in A's files" test ! -e "$dir/a/.local/share/Zelmar720/journal.log" -a \
  ! -e "$dir/a/.local/share/Zelmar720/backups"
out=$(on b history --json)
check "B's history holds A's read and write" \
  test "$(grep -c '"job": "read"\|"job": "write"' <<<"$out")" -eq 2
check "the records name the workstation and the user" \
  grep -q "\"workstation\": \"$(hostname)\", \"user\": \"$(id -un)\"" <<<"$out"
out=$(on b backups --imei 123456789012345)
check "B lists the backup A kept before its write, by number" \
  grep -qE "^123456789012345  [0-9T:Z-]+  #1  $(hostname)\$" <<<"$out"
# Restored as write writes a file: corrected as any load corrects the unit's random bytes.
cp "$dir/before.720" "$dir/expected.720"
"$cli" check --fix "$dir/expected.720" >/dev/null
on b restore --port "$dir/line" --quiet >/dev/null 2>"$dir/err"; rc=$?
check "B restores A's backup to the unit" test "$rc|$(cmp -s "$dir/unit.img" "$dir/expected.720"; echo $?)" = "0|0"
check "restore names the backup it writes" grep -q 'Восстанавливается копия №1 в общем хранилище' "$dir/err"
on b restore --port "$dir/line" --backup 99 --quiet >/dev/null 2>"$dir/err"; rc=$?
check "a backup number the store does not hold is refused" \
  test "$rc|$(grep -c 'номер 99' "$dir/err")" = "1|1"
check "each job is kept once, its backups beside it" test \
  "$(pg_sql records 'select count(*), count(distinct record_id) from jobs')|$(pg_sql records 'select count(*) from backups')" = "3|3|2"

# --- the store away in mid-run ----------------------------------------------------------------
pg_down
on a write --port "$dir/line" "$dir/new.720" --quiet >/dev/null 2>"$dir/err"; rc=$?
check "a write goes on while the store is away" test $rc -eq 0
check "and says so once" test "$(grep -c 'недоступно' "$dir/err")" -eq 1
check "its backup and record wait in A's files" \
  test "$(ls "$dir/a/.local/share/Zelmar720/backups/123456789012345" | wc -l)|$(wc -l <"$dir/a/.local/share/Zelmar720/journal.log")" = "1|1"
check "records tells how many wait" grep -q 'ждут отправки: 2' <<<"$(on a records 2>/dev/null)"
on a history >/dev/null 2>&1
pg_up
out=$(on a history --json 2>"$dir/err")
check "the next run that reaches the store sends what waited first" \
  test "$(on a records)" = "Записи хранятся в общем хранилище $url; ждут отправки: 0"
check "the write done while away is in the shared history" \
  test "$(grep -c '"job": "write"' <<<"$out")" -eq 3
check "records sync then has nothing to send" grep -q '^Отправлено записей: 0; ждут отправки: 0$' \
  <<<"$(on a records sync)"
on a records import >/dev/null; rc=$?
check "importing A's files sends nothing twice" \
  test "$rc|$(pg_sql records 'select count(*) = count(distinct record_id) from jobs'),$(pg_sql records 'select count(*) from jobs')" = "0|t,4"
check "nor the backup kept while away" test "$(pg_sql records 'select count(*) from backups')" -eq 3

# --- a password never shows -------------------------------------------------------------------
secret_url="postgresql://postgres:Geheim42@/records?host=$pgdir"
HOME="$dir/a" "$cli" --records "$secret_url" report -o "$dir/report.zip" >/dev/null; rc=$?
"$zip_entry" "$dir/report.zip" version.txt >"$dir/version.txt"
check "the report names the store with its password masked" \
  test "$rc|$(grep -c 'postgres:\*\*\*\*@' "$dir/version.txt")|$(grep -c Geheim42 "$dir/version.txt")" = "0|1|0"
"$zip_entry" "$dir/report.zip" journal.log >"$dir/journal.log"
check "and bundles the shared journal" test "$(grep -c $'\twrite\t' "$dir/journal.log")" -eq 3
pg_down
err=$(HOME="$dir/c" "$cli" --records "$secret_url" history 2>&1 >/dev/null)
check "the store away is told without the password" \
  test "$(grep -c 'postgres:\*\*\*\*@' <<<"$err")|$(grep -c Geheim42 <<<"$err")" = "1|0"
pg_up
err=$("$cli" --records 'postgresql://x:Geheim42@/records?nosuchoption=1' history 2>&1); rc=$?
check "a malformed URL is a usage error, masked" \
  test "$rc|$(grep -c Geheim42 <<<"$err")" = "2|0"
"$cli" records sync >/dev/null 2>&1; rc=$?
check "records sync without a shared store is a usage error" test $rc -eq 2

# --- eight workstations at once on a fresh database ---------------------------------------------
as_postgres "$pg_bin/createdb" -h "$pgdir" -U postgres eight || exit 1
for w in 1 2 3 4 5 6 7 8; do
  folder="$dir/w$w/.local/share/Zelmar720"
  mkdir -p "$folder"
  for i in $(seq 1 25); do
    printf 'Z720J2\t2026-12-14T10:%02d:%02dZ\t35000000000000%d\t1.68\tread\tok\t\t\t\tws %d record %d\n' \
      "$w" "$i" "$w" "$w" "$i"
  done >"$folder/journal.log"
done
url=$(pg_url eight)
pids=()
for w in 1 2 3 4 5 6 7 8; do
  (HOME="$dir/w$w" "$cli" --records "$url" records import >"$dir/w$w.out" 2>&1) &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
check "eight imports at once into a new database all succeed" test $failed -eq 0
check "every record arrives once" \
  test "$(pg_sql eight 'select count(*), count(distinct message_text) from jobs')" = "200|200"
for w in 1 2 3 4 5 6 7 8; do HOME="$dir/w$w" "$cli" --records "$url" records import >/dev/null; done
check "importing again adds nothing" test "$(pg_sql eight 'select count(*) from jobs')" -eq 200

[ $failures -eq 0 ]
