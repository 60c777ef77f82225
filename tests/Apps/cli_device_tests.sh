#!/usr/bin/env bash
# Runs the command-line tool's jobs with the unit against the stand-in unit, as a technician
# would, and checks what it prints, returns and writes.
set -u
cli="$1"
sim="$2"
zip_entry="$3"
dir=$(mktemp -d)
source "$(dirname "$0")/checks.sh"
export XDG_DATA_HOME="$dir/data" # the backups and the journal of these jobs only

source "$(dirname "$0")/stand_in.sh"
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

"$cli" read --port "$dir/line" -o "$dir/twice.720" --verify --quiet >/dev/null; rc=$?
check "read --verify succeeds" test $rc -eq 0
check "read --verify writes the unit's bytes" cmp -s "$dir/twice.720" "$dir/unit.img"

# Each job leaves its traffic with the unit for the bundle that a later run makes: both ways, as
# it went over the line.
traffic="$XDG_DATA_HOME/Zelmar720/traffic.txt"
check "a job's traffic is kept, for its owner only" test "$(stat -c %a "$traffic")" = 600
"$cli" report -o "$dir/report.zip" >/dev/null; rc=$?
"$zip_entry" "$dir/report.zip" traffic.txt >"$dir/traffic.txt"
check "the bundle holds the last job's traffic as kept" test "$rc|$(cmp -s "$traffic" "$dir/traffic.txt"; echo $?)" = "0|0"
# masked again when bundled: a kept file may come from an older program, or have been changed
cp "$traffic" "$dir/kept-traffic.txt"
printf '2026-12-14 05:00:00.000 <- 99 31 32 33 34\nnot a chunk 35 36\n' >>"$traffic"
"$cli" report -o "$dir/again.zip" >/dev/null
"$zip_entry" "$dir/again.zip" traffic.txt >"$dir/again.txt"
check "report masks the kept traffic again, leaving out what is no chunk" test \
  "$(grep -c ' <- 99 00 00 00 00$' "$dir/again.txt")|$(grep -c ' <- 99 31\|not a chunk' "$dir/again.txt")" = "1|0"
cp "$dir/kept-traffic.txt" "$traffic"
check "the traffic has both ways, stamped" test \
  "$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{3} -> ' "$dir/traffic.txt")" -gt 0 -a \
  "$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{3} <- ' "$dir/traffic.txt")" -gt 0
# The bytes received, one line of hexadecimal, whatever chunks they came in.
received() { grep -E '^[^ ]+ [^ ]+ <- ' "$1" | cut -d' ' -f5- | tr '\n' ' '; }
hex() { od -An -v -tx1 "$@" | tr 'a-f\n' 'A-F ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
check "the kept traffic holds none of the unit's configuration" \
  not grep -qF "$(hex -N 24 "$dir/unit.img")" <<<"$(received "$traffic")"

"$cli" new "$dir/new.720" 2>/dev/null
"$cli" write --port "$dir/line" "$dir/new.720" --quiet >/dev/null; rc=$?
check "write succeeds" test $rc -eq 0
check "the unit keeps what was written" cmp -s "$dir/new.720" "$dir/unit.img"

# Before the write, the unit's configuration was kept as a backup of its IMEI; the write is in
# the journal with the SHA-256 of the image written.
out=$("$cli" backups --imei 123456789012345); rc=$?
check "a write first keeps the unit's configuration as a backup" test "$rc|$(wc -l <<<"$out")" = "0|1"
check "the backup holds what the unit had before" cmp -s "$(awk '{print $3}' <<<"$out")" "$dir/read.720"
out=$("$cli" history --imei 123456789012345); rc=$?
check "the jobs are in the journal" test "$rc|$(awk '{print $4 "/" $5}' <<<"$out" | tr '\n' ' ')" = "0|чтение/успешно чтение/успешно запись/успешно "
check "the write's record carries the image's SHA-256, confirmed by the unit" grep -q "запись  успешно  Конфигурация успешно записана  $(sha256sum <"$dir/new.720" | cut -d' ' -f1) (записан, устройство подтвердило)\$" <<<"$out"
# diff against the unit prints what diff of the unit's file and the file prints, the unit first;
# a difference is exit 3, and each run is journalled as the read it is.
out=$("$cli" diff --port "$dir/line" "$dir/new.720" --quiet); rc=$?
check "diff of a unit holding the file is silent" test "$rc|$out" = "0|"
cp "$dir/new.720" "$dir/edited.720"
"$cli" set "$dir/edited.720" InputTrigger1=2.0 Sms.9="Окно закрыто"
out=$("$cli" diff --port "$dir/line" "$dir/edited.720" --quiet); rc=$?
check "diff lists both changed settings under their pages, the unit's value first" \
  test "$rc|$out" = "3|== Входы ==
InputTrigger1 «Вход 1: Сработка»: 0.2 с | 2.0 с
== SMS ==
Sms.9 «Вход 5: Восстановление»:  | Окно закрыто"
check "diff against the unit prints as diff of two files" \
  test "$out" = "$("$cli" diff "$dir/new.720" "$dir/edited.720")"
out=$("$cli" history --imei 123456789012345 | tail -n 2 | awk '{print $4 "/" $5 "/" $(NF-3)}')
sha=$(sha256sum <"$dir/new.720" | cut -d' ' -f1)
check "each diff is journalled as a successful read of the unit's image" \
  test "$out" = "чтение/успешно/$sha
чтение/успешно/$sha"
# Restored as write writes a file: through the document, so the random bytes the unit had come
# back corrected as any load corrects them.
cp "$dir/read.720" "$dir/expected.720"
"$cli" check --fix "$dir/expected.720" >/dev/null
"$cli" restore --port "$dir/line" --quiet >/dev/null 2>&1; rc=$?
check "restore writes the newest backup back" test "$rc|$(cmp -s "$dir/unit.img" "$dir/expected.720"; echo $?)" = "0|0"

# Runs the tool on a terminal (its input and output), typing ANSWER once it asks; prints what the
# terminal showed, then "rc=N".
on_terminal() { # answer, tool, arguments...
  python3 - "$@" <<'PY'
import os, pty, sys
answer = sys.argv[1].encode()
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[2], sys.argv[2:])
shown, answered = b"", False
while True:
    try:
        data = os.read(fd, 4096)
    except OSError:
        break
    if not data:
        break
    shown += data
    if not answered and b"[y/N]" in shown:
        os.write(fd, answer + b"\n")
        answered = True
_, status = os.waitpid(pid, 0)
sys.stdout.write(shown.decode(errors="replace"))
print("rc=%d" % os.waitstatus_to_exitcode(status))
PY
}
backups() { "$cli" backups --imei 123456789012345 | wc -l; }
# Before it stores, write lists on the error stream what it changes on the unit, as diff lists
# the unit's file against the file, and then writes; with nothing to change it lists nothing and
# writes all the same (scripts rely on the write and its read-back).
cp "$dir/unit.img" "$dir/before.720"
err=$("$cli" write --port "$dir/line" "$dir/edited.720" --quiet 2>&1 >/dev/null); rc=$?
check "write lists the changes before it writes them" test \
  "$rc|$(sed -n '/^В устройстве изменится/,$p' <<<"$err")" = "0|В устройстве изменится (значение в устройстве | значение в файле):
$("$cli" diff "$dir/before.720" "$dir/edited.720")"
check "the unit holds what was written after the list" cmp -s "$dir/unit.img" "$dir/edited.720"
err=$("$cli" write --port "$dir/line" "$dir/edited.720" --quiet 2>&1 >/dev/null); rc=$?
out=$("$cli" history --imei 123456789012345 | tail -n 1)
check "a write that changes nothing lists nothing and writes" test \
  "$rc|$(grep -c 'В устройстве изменится' <<<"$err")|$(grep -c 'запись  успешно  Конфигурация успешно записана  .* (записан, устройство подтвердило)$' <<<"$out")" = "0|0|1"

head -c 1000 /dev/urandom >"$dir/fw.bin"
fwsha=$(sha256sum <"$dir/fw.bin" | cut -d' ' -f1)
"$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet </dev/null >/dev/null 2>"$dir/err"; rc=$?
check "firmware succeeds" test $rc -eq 0
# Before anything is sent, the unit and the file are told, without a question off a terminal.
facts=$(sed -n '1,/^Резервная копия/p' "$dir/err")
for line in 'Устройство: IMEI 123456789012345, прошивка 01.05.00.12' \
  'Файл: fw.bin, 1000 байт, изменён [0-9][0-9]\.[0-9][0-9]\.20[0-9][0-9] [0-9][0-9]:[0-9][0-9]' \
  "SHA-256: ${fwsha:0:12}…" 'Этот файл в это устройство ещё не записывался' \
  'Не отключайте устройство и не выключайте его питание, пока идёт обновление.'; do
  check "firmware tells '$line' before the backup" grep -qx "$line" <<<"$facts"
done
check "firmware off a terminal asks nothing" not grep -q 'y/N' "$dir/err"
journal="$XDG_DATA_HOME/Zelmar720/journal.log"
check "the journal keeps the firmware's name and SHA-256, confirmed" grep -q \
  $'\tfirmware\tok\tconfirmed\t'"$fwsha"$'\tJobs\tПрограммное обеспечение успешно обновлено (файл %1)\tfw.bin$' \
  "$journal"
: >"$dir/empty.bin"
mkfifo "$dir/fifo.bin"
mkdir "$dir/folder.bin"
# Refused before the unit is asked anything: never read (a FIFO would hold the tool), never kept.
lines=$(wc -l <"$journal")
for refused in "empty.bin|пуст" "fifo.bin|не обычный файл" "folder.bin|не обычный файл" \
  "/dev/null|не обычный файл"; do
  file=${refused%%|*}; [[ $file == /* ]] || file="$dir/$file"
  err=$("$cli" firmware --port "$dir/line" "$file" </dev/null 2>&1 >/dev/null); rc=$?
  check "firmware from $file is refused, saying why" \
    test "$rc|$(grep -c "\"$file\".*${refused#*|}" <<<"$err")" = "1|1"
done
check "a refused firmware file leaves no record" test "$(wc -l <"$journal")" = "$lines"

# On a terminal the tool asks; only "y" goes on, and a "no" sends nothing, keeps no backup and no
# record. --yes asks nothing.
kept=$(backups)
out=$(on_terminal n "$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet)
check "firmware on a terminal asks, and a 'no' is a cancel" \
  test "$(grep -c 'Обновить прошивку? \[y/N\]' <<<"$out")|$(tail -n 1 <<<"$out")" = "1|rc=1"
check "a refused update tells when this unit last had the file" \
  grep -q 'Этот файл уже записывался в это устройство: [0-9][0-9]\.' <<<"$out"
check "a refused update keeps nothing and records nothing" \
  test "$(backups)|$(wc -l <"$journal")" = "$kept|$lines"
out=$(on_terminal y "$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet)
check "a 'y' on a terminal updates" \
  test "$(tail -n 1 <<<"$out")|$(wc -l <"$journal")" = "rc=0|$((lines + 1))"
out=$(on_terminal n "$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet --yes)
check "--yes on a terminal asks nothing and updates" \
  test "$(grep -c 'y/N' <<<"$out")|$(tail -n 1 <<<"$out")" = "0|rc=0"

out=$("$cli" register-key --port "$dir/line" --slot 3 2>/dev/null); rc=$?
check "register-key succeeds" test $rc -eq 0
check "register-key prints the code" test "$out" = 0A1B2C3D4E5F
journal="$XDG_DATA_HOME/Zelmar720/journal.log"
"$cli" report -o "$dir/key.zip" >/dev/null
check "the journal names the key's slot, never its code" \
  test "$(grep -c $'\tkey\tok\t\t\tJournal\tКлюч %1 зарегистрирован\t3$' "$journal")|$(grep -c 0A1B2C3D4E5F "$journal")" = "1|0"
check "the bundle's journal is the journal as kept" \
  cmp -s "$journal" <("$zip_entry" "$dir/key.zip" journal.log)
"$zip_entry" "$dir/key.zip" traffic.txt >"$dir/key-traffic.txt"
bytes=$(received "$dir/key-traffic.txt")
check "the bundle's traffic holds the key reply (slot 3, 6 bytes) without its code" test \
  "$(grep -c '0A 02 06 00 00 00 00 00 00' <<<"$bytes")|$(grep -c '0A 1B 2C 3D 4E 5F' <<<"$bytes")" = "1|0"
cp "$traffic" "$dir/before-missing.txt"
"$cli" write --port "$dir/line" "$dir/missing.720" >/dev/null 2>&1; rc=$?
check "a job that never reaches the unit keeps the last job's traffic" \
  test "$rc|$(cmp -s "$traffic" "$dir/before-missing.txt"; echo $?)" = "1|0"

out=$("$cli" check-engine --port "$dir/line"); rc=$?
check "check-engine succeeds" test $rc -eq 0

cp "$traffic" "$dir/before-refused.txt"
echo arm >&9
wait_for "$dir/sim.out" armed
err=$("$cli" read --port "$dir/line" -o "$dir/armed.720" 2>&1 >/dev/null); rc=$?
check "a refused read fails" test $rc -eq 1
check "a refused read says why" grep -q 'под охраной' <<<"$err"
check "a refused read writes no file" test ! -e "$dir/armed.720"
check "a refused job keeps its traffic too" not cmp -s "$traffic" "$dir/before-refused.txt"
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

# A unit that keeps one byte changed: the write's read-back finds it, unless turned off.
start_unit --store-flip 1234
err=$("$cli" write --port "$dir/line" "$dir/new.720" --quiet 2>&1 >/dev/null); rc=$?
check "a write kept changed fails" test $rc -eq 1
check "a write kept changed says where" \
  grep -qx 'zelmar720-cli: Проверка записи не пройдена: с адреса 1234 отличается 1 байт' <<<"$err"
"$cli" write --port "$dir/line" "$dir/new.720" --quiet --no-verify >/dev/null 2>&1; rc=$?
check "write --no-verify does not read back" test $rc -eq 0
stop_unit

# A unit that answers one byte differently at every other read.
start_unit --read-flip 777
err=$("$cli" read --port "$dir/line" -o "$dir/unsteady.720" --verify --quiet 2>&1 >/dev/null); rc=$?
check "read --verify of an unsteady unit fails" test $rc -eq 1
check "read --verify of an unsteady unit says where" \
  grep -qx 'zelmar720-cli: Проверка чтения не пройдена: с адреса 777 отличается 1 байт' <<<"$err"
check "read --verify of an unsteady unit writes no file" test ! -e "$dir/unsteady.720"
"$cli" read --port "$dir/line" -o "$dir/unsteady.720" --quiet >/dev/null 2>&1; rc=$?
check "a single read of an unsteady unit succeeds" test $rc -eq 0
stop_unit

start_unit --firmware "$dir/lossy.bin" --drop-rate 0.02 --seed 5 --check-delay 10
"$cli" firmware --port "$dir/line" "$dir/fw.bin" --quiet </dev/null >/dev/null 2>&1; rc=$?
check "firmware succeeds with lost answers" test $rc -eq 0
check "the unit keeps exactly the firmware sent" cmp -s "$dir/fw.bin" "$dir/lossy.bin"
stop_unit
check "firmware chunks were sent again" grep -q '^chunk 59 at .* sent again' "$dir/sim.err"

start_unit # a fob only when presented: a registration holds the port
# A port in use: the second program is told so, and by whom.
"$cli" register-key --port "$dir/line" --slot 2 >/dev/null 2>&1 &
holder=$!
wait_for "$dir/sim.err" "key registration waits"
err=$("$cli" info --port "$dir/line" 2>&1 >/dev/null); rc=$?
check "a port in use fails" test $rc -eq 1
check "a port in use is told busy, with the program holding it" \
  grep -q "Ошибка инициализации порта: порт занят другой программой: zelmar720-cli (PID $holder)" \
  <<<"$err"
kill -INT $holder; wait $holder
# A user who may not open the port is told so.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  err=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$cli" info --port "$(readlink -f "$dir/line")" 2>&1 >/dev/null); rc=$?
  check "a port the user may not open fails" test $rc -eq 1
  check "a port the user may not open is told so" \
    grep -q "Ошибка инициализации порта: нет прав на доступ к /dev/" <<<"$err"
fi
stop_unit

start_unit --silent
err=$("$cli" info --port "$dir/line" 2>&1 >/dev/null); rc=$?
check "a silent unit fails" test $rc -eq 1
check "a silent unit is no connection" grep -q 'Нет связи с устройством' <<<"$err"
# Nothing to wait for from the unit when the file cannot be written anyway.
err=$("$cli" read --port "$dir/line" -o "$dir/nowhere/car.720" 2>&1 >/dev/null); rc=$?
check "read into a missing folder fails" test $rc -eq 1
check "read into a missing folder says so before the unit is asked" \
  grep -q "Не удалось сохранить файл \"$dir/nowhere/car.720\"" <<<"$err"
check "read into a missing folder never asks the unit" not grep -q 'Нет связи' <<<"$err"
err=$("$cli" diff --port "$dir/line" "$dir/new.720" 2>&1 >"$dir/out"); rc=$?
check "diff with a silent unit fails with the read's error, not as a difference" \
  test "$rc|$(grep -c 'Нет связи с устройством' <<<"$err")|$(wc -c <"$dir/out")" = "1|1|0"
err=$("$cli" diff --port "$dir/line" "$dir/nowhere.720" 2>&1 >/dev/null); rc=$?
check "diff with a missing file fails before the unit is asked" \
  test "$rc|$(grep -c 'Нет связи' <<<"$err")" = "1|0"
stop_unit

# A firmware larger than the unit's firmware area is refused before its first chunk (a chunk
# sent would be answered busy); one that fits goes out.
start_unit --firmware-size 500 --error 59=1
head -c 501 /dev/urandom >"$dir/large.bin"
err=$("$cli" firmware --port "$dir/line" "$dir/large.bin" --quiet </dev/null 2>&1 >/dev/null); rc=$?
check "a firmware refused for its size tells nothing of a unit without firmware" \
  not grep -q 'без рабочей прошивки' <<<"$err"
check "a firmware larger than the area fails" test $rc -eq 1
check "a firmware larger than the area is refused with both sizes" \
  grep -q 'файл прошивки (501 байт) больше области прошивки устройства (500 байт)' <<<"$err"
check "a firmware larger than the area sends no chunk" not grep -q 'Устройство занято' <<<"$err"
head -c 500 "$dir/large.bin" >"$dir/fits.bin"
err=$("$cli" firmware --port "$dir/line" "$dir/fits.bin" --quiet </dev/null 2>&1 >/dev/null); rc=$?
check "a firmware that fills the area is sent" grep -q 'Устройство занято' <<<"$err"
check "a firmware update failed once sent tells the unit may lack firmware, and the backup" \
  grep -q 'может остаться без рабочей прошивки.*' <<<"$err"
check "a firmware update failed once sent names the configuration kept" \
  grep -q "Конфигурация устройства сохранена: $XDG_DATA_HOME/Zelmar720/backups/" <<<"$err"
stop_unit

# A unit with a shorter configuration area: the rest of the file is as a new document has it.
head -c 5000 /dev/urandom >"$dir/short-unit.img"
start_unit --config "$dir/short-unit.img" --config-size 5000
"$cli" read --port "$dir/line" -o "$dir/short.720" --quiet >/dev/null 2>&1; rc=$?
check "read of a shorter area succeeds" test $rc -eq 0
check "read of a shorter area keeps the unit's bytes" \
  cmp -s <(head -c 5000 "$dir/short.720") "$dir/short-unit.img"
check "read of a shorter area leaves the rest as a new document has it" \
  cmp -s <(tail -c +5001 "$dir/short.720") <(tail -c +5001 "$dir/new.720")
stop_unit

# A write cut off (a unit unplugged) is journalled with the image sent and that the unit never
# confirmed it; so is one cut after its last chunk, which the unit took but could not confirm.
for chunk in 5 128; do
  cp "$dir/read.720" "$dir/cut.img"
  start_unit --config "$dir/cut.img" --imei 123456789012399 --cut-after-chunk $chunk
  "$cli" write --port "$dir/line" "$dir/new.720" --quiet >/dev/null 2>&1; rc=$?
  stop_unit
  out=$("$cli" history --imei 123456789012399 | tail -n 1)
  check "a write cut after chunk $chunk fails, its image recorded as sent and unconfirmed" \
    test "$rc|$(grep -c "  запись  ошибка  .*  $sha (отправлен, устройство приём не подтвердило)\$" <<<"$out")" = "1|1"
done

# A unit without a sound IMEI (a dead modem reports none) is written all the same: its backups
# are kept in a folder of its own inside the store and found again by restore.
for imei in "" "12a/../x"; do
  cp "$dir/read.720" "$dir/odd.img"
  start_unit --config "$dir/odd.img" --imei "$imei"
  "$cli" write --port "$dir/line" "$dir/new.720" --quiet >/dev/null 2>"$dir/err"; rc=$?
  check "a unit with IMEI '$imei' is written" test "$rc|$(cmp -s "$dir/odd.img" "$dir/new.720"; echo $?)" = "0|0"
  kept=$(sed -n 's/^Резервная копия конфигурации: //p' "$dir/err")
  check "its backup lies inside the store" \
    test "$(dirname "$(dirname "$(realpath "$kept")")")" = "$(realpath "$XDG_DATA_HOME/Zelmar720/backups")"
  "$cli" restore --port "$dir/line" --quiet >/dev/null 2>&1; rc=$?
  check "restore finds the backup of a unit with IMEI '$imei'" \
    test "$rc|$(cmp -s "$dir/odd.img" "$dir/expected.720"; echo $?)" = "0|0"
  stop_unit
done
check "nothing was kept outside the store" test ! -e "$XDG_DATA_HOME/Zelmar720/x"

"$cli" info --port nosuchport >/dev/null 2>&1; rc=$?
check "an unknown port fails" test $rc -eq 1
err=$("$cli" info --port /dev/ttyZelmarNone 2>&1 >/dev/null); rc=$?
check "a missing device fails" test $rc -eq 1
check "a missing device is told so" \
  grep -q 'Ошибка инициализации порта: нет такого устройства (/dev/ttyZelmarNone)' <<<"$err"
"$cli" read --port "$dir/line" >/dev/null 2>&1; rc=$?
check "read without -o is a usage error" test $rc -eq 2
"$cli" diff --port "$dir/line" >/dev/null 2>&1; rc=$?
check "diff --port without a file is a usage error" test $rc -eq 2

[ $failures -eq 0 ]
