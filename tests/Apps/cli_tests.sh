#!/usr/bin/env bash
# Runs the command-line tool on configuration files as a technician would and checks what it
# prints, returns and writes.
set -u
cli="$1"
zip_entry="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/checks.sh"
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
bytes() { od -An -tx1 -j "$2" -N"$3" "$1" | tr -d ' \n'; }
poke() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# --- backups and history: what the tool keeps of the units, under the user's data folder (the
# test's own throughout: nothing here may touch the user's)
export XDG_DATA_HOME="$dir/data"
kept="$XDG_DATA_HOME/Zelmar720"
mkdir -p "$kept/backups/350000000000001" "$kept/backups/350000000000002"
head -c 8192 /dev/zero > "$kept/backups/350000000000001/20261201-080000.720"
head -c 8192 /dev/zero > "$kept/backups/350000000000001/20261213-093000.720"
head -c 8192 /dev/zero > "$kept/backups/350000000000002/20261205-120000.720"
head -c 100 /dev/zero > "$kept/backups/350000000000002/20261206-120000.720"
out=$("$cli" backups); rc=$?
check "backups lists every unit's backups, newest first" test "$rc|$(cut -d' ' -f1,3 <<<"$out" | tr '\n' ';')" = \
  "0|350000000000001 2026-12-13T09:30:00Z;350000000000002 2026-12-05T12:00:00Z;350000000000001 2026-12-01T08:00:00Z;"
out=$("$cli" backups --imei 350000000000002); rc=$?
check "backups --imei lists that unit's only (a cut-off file is no backup)" test "$rc|$(wc -l <<<"$out")" = "0|1"
out=$("$cli" backups --limit 1); rc=$?
check "backups --limit saves the limit under the backups" test "$rc|$(cat "$kept/backups/limit")" = "0|1"
for bad in 0 100001 x ""; do
  "$cli" backups --limit "$bad" 2>/dev/null; rc=$?
  check "backups --limit '$bad' is refused" test "$rc|$(cat "$kept/backups/limit")" = "2|1"
done
rm "$kept/backups/limit"
"$cli" backups --imei ../etc 2>/dev/null; rc=$?
check "an IMEI that is no number is refused" test $rc -eq 2
out=$("$cli" templates); rc=$?
check "templates lists none before the first is kept" test "$rc|$out" = "0|"
mkdir -p "$kept/templates/folder.720"
for name in "Лада веста" audi "Audi 2"; do head -c 8192 /dev/zero >"$kept/templates/$name.720"; done
touch -d 2026-12-01T08:00:00Z "$kept/templates/audi.720"
head -c 8192 /dev/zero >"$kept/templates/notes.txt"
out=$("$cli" templates); rc=$?
check "templates lists every template by name, with its time, tab-separated" \
  test "$rc|$(cut -f1 <<<"$out" | tr '\n' ';')|$(grep -c $'^audi\t2026-12-01T08:00:00Z$' <<<"$out")" = \
  "0|audi;Audi 2;Лада веста;|1"
printf 'Z720J1\t2026-12-13T09:30:00Z\t350000000000001\t1.68\twrite\tok\tКонфигурация записана\t\nZ720J1\t2026-12-13T09:31:00Z\t350000000000002\t1.68\tread\tfailed\tнет ответа\t\nZ720J1\t2026-12-13' > "$kept/journal.log"
out=$("$cli" history 2>"$dir/err"); rc=$?
check "history prints every whole record" test "$rc|$(wc -l <<<"$out")" = "0|2"
check "history shows job, result and message" grep -q '^2026-12-13T09:31:00Z  350000000000002  1.68  чтение  ошибка  нет ответа$' <<<"$out"
check "history says a torn line was skipped" grep -q 'пропущено: 1' "$dir/err"
out=$("$cli" history --imei 350000000000001); rc=$?
check "history --imei keeps to that unit" test "$rc|$(wc -l <<<"$out")|$(grep -c 350000000000001 <<<"$out")" = "0|1|1"
printf '\nZ720J1\t2026-12-13T09:32:00Z\t350000000000002\t1.68\tkey\tfailed\t"кавычки"\\tи\\\\ \001\t\n' >> "$kept/journal.log"
out=$("$cli" history --json --imei 350000000000002); rc=$?
check "history --json gives the records and the skipped count as JSON for programs" test "$rc|$(python3 -c '
import json, sys
d = json.load(sys.stdin)
r = d["records"]
print(len(r), d["skipped"], r[0]["job"], r[0]["result"], r[0]["message"], r[0]["sha256"] == "", repr(r[1]["message"]), sep=";")
' <<<"$out")" = '0|2;1;read;failed;нет ответа;True;'"'"'"кавычки"\tи\\ \x01'"'"
# a record is kept in no language (a message and its arguments): each run shows it in its own
printf 'Z720J2\t2026-12-13T09:40:00Z\t350000000000003\t1.68\tkey\tok\t\t\tJournal\tКлюч %%1 зарегистрирован\t3\nZ720J2\t2026-12-13T09:41:00Z\t350000000000003\t1.68\twrite\tfailed\tunconfirmed\tabababababababababababababababababababababababababababababababab\tDevice\tУстройство занято\n' >> "$kept/journal.log"
out=$("$cli" history --imei 350000000000003); rc=$?
check "history shows a kept message with its arguments, in Russian" \
  grep -qx '2026-12-13T09:40:00Z  350000000000003  1.68  ключ  успешно  Ключ 3 зарегистрирован' <<<"$out"
check "history says the image of a failed write was sent, never confirmed" \
  grep -qx "2026-12-13T09:41:00Z  350000000000003  1.68  запись  ошибка  Устройство занято  abababababababababababababababababababababababababababababababab (отправлен, устройство приём не подтвердило)" <<<"$out"
out=$("$cli" --lang en history --imei 350000000000003); rc=$?
check "history shows the same records in English, the job too" test "$rc|$(cut -d' ' -f7- <<<"$out" | tr '\n' ';')" = \
  "0|key  done  Key 3 registered;write  failed  The unit is busy  abababababababababababababababababababababababababababababababab (sent, the unit did not confirm receiving it);"
out=$("$cli" history --json --imei 350000000000003)
check "history --json keeps the data: message, its arguments and the image's state" test "$(python3 -c '
import json, sys
r = json.load(sys.stdin)["records"]
print(r[0]["job"], r[0]["message"], r[0]["context"], r[0]["arguments"], r[1]["image"], sep=";")
' <<<"$out")" = "key;Ключ %1 зарегистрирован;Journal;['3'];unconfirmed"
"$cli" history --json --json >/dev/null 2>&1; rc=$?
check "history refuses an option twice" test $rc -eq 2
"$cli" backups --json >/dev/null 2>&1; rc=$?
check "backups has no --json" test $rc -eq 2

# --- numbers on the command line are read whole, or refused as usage before any unit is asked
for slot in 1x " 2" "3 " +3 0 11 "" 0x1 99999999999999999999999; do
  "$cli" register-key --port "$dir/no-such-line" --slot "$slot" >/dev/null 2>"$dir/err"; rc=$?
  check "register-key --slot '$slot' is refused as usage, naming the option" \
    test "$rc|$(grep -c -- '--slot' "$dir/err")" = "2|1"
done
"$cli" register-key --port "$dir/no-such-line" --slot 10 >/dev/null 2>&1; rc=$?
check "register-key --slot 10 is a slot (then the missing port fails it)" test $rc -eq 1

# --- new: every page's factory defaults
car="$dir/car.720"
"$cli" new "$car"; rc=$?
check "new succeeds" test $rc -eq 0
check "new writes 8192 bytes" test "$(stat -c %s "$car")" -eq 8192
check "inputs default: input 1 in mode 8" test "$(byte "$car" 4810)" -eq 8
check "outputs default: arming pulses output 3" test "$(bytes "$car" 880 8)" = 0100004600000001
check "notifications default" test "$(bytes "$car" 2000 2)" = 0102
check "remote access default" test "$(byte "$car" 4861)" -eq 5
check "keys default" test "$(byte "$car" 5041)" -eq 127
check "system default" test "$(byte "$car" 5024)" -eq 40
check "GPS default" test "$(byte "$car" 5026)" -eq 130
check "engine module default" test "$(byte "$car" 5074)" -eq 225

"$cli" new "$dir/coded.720" --factory-code 4711; rc=$?
check "new takes the workshop's factory code" test "$rc|$(bytes "$dir/coded.720" 4870 5)" = "0|3437313100"
check "and uses it for the valet code" test "$(bytes "$dir/coded.720" 4977 5)" = 3437313100
"$cli" new "$dir/bad.720" --factory-code 12345 2>/dev/null; rc=$?
check "a factory code of five digits is refused" test "$rc|$(test -e "$dir/bad.720"; echo $?)" = "2|1"

# --- show: by page, captions, shown values with units, tables
out=$("$cli" show "$car"); rc=$?
check "show succeeds" test $rc -eq 0
for page in Входы Выходы Уведомления SMS Доступ "Ключи и постановки" Системные GPS ECM; do
  check "show has the page $page" grep -qx "== $page ==" <<<"$out"
done
check "show names the item and the caption" grep -qx 'InputMode1 = Зажигание/запрет постановки  «Вход 1: Режим»' <<<"$out"
check "show gives the unit" grep -q '^BoardVoltageFault = 10.5 В ' <<<"$out"
check "show marks disabled settings" grep -q '^InputDelay1 = 10.0 с \[недоступно\]' <<<"$out"
check "show prints a polarity as its text" grep -q '^InputPolarity2 = Срез ' <<<"$out"
check "show names a radio group" grep -q '^SensorPower = Отключать ' <<<"$out"
check "show prints an action as the grid does" grep -q '^Action.18.3 = < 7.0 > ' <<<"$out"
check "show prints a notification" grep -q '^Notify.0.2 = Тональные сигналы ' <<<"$out"
check "show prints an SMS text" grep -q '^Sms.20 = Снятие с охраны ' <<<"$out"
check "show hides the password" grep -q '^Password = \*\*\*\* ' <<<"$out"
out=$("$cli" show "$car" --secrets)
check "show --secrets reveals it" grep -q '^Password = [0-9]\{4\} ' <<<"$out"
json=$("$cli" show "$car" --json); rc=$?
check "show --json succeeds" test $rc -eq 0
check "show --json lists settings by the names set takes" \
  grep -q '"name": "Action.18.3", "caption": "Выход 3, Постановка: Под охрану", "value": "< 7.0 >"' <<<"$json"
check "show --json gives units and enabling" \
  grep -q '"name": "InputDelay1", .*"value": "10.0", "unit": "с", "enabled": false' <<<"$json"
check "show --json is one object" test "$(head -n1 <<<"$json")|$(tail -n1 <<<"$json")" = '{"settings": [|]}'

# --- set: every kind of setting, as at the window
"$cli" set "$car" InputTrigger1=1,5 InputMode1="С задержкой" InputDelay1=3 \
  BoardVoltageControl=нет InputPolarity1=Срез SensorPower="Не отключать" \
  AccelerometerWarning=3 GpsMode=Непрерывный Coordinates=1 AccessModeAny=да; rc=$?
check "set succeeds" test $rc -eq 0
check "a number with a comma" test "$(byte "$car" 4811)" -eq 15
check "an item by its text" test "$(byte "$car" 4810)" -eq 2
check "a setting enabled by an earlier one" test "$(byte "$car" 5016)" -eq 30
check "a flag switched off" test "$(byte "$car" 4833)" -eq 0
check "a polarity by its text" test "$(( $(byte "$car" 4808) & 1 ))" -eq 1
check "a radio group by its item" test "$(( $(byte "$car" 4860) & 1 ))" -eq 0
check "a track" test "$(byte "$car" 4994)" -eq 12
check "two radio groups sharing a byte" test "$(byte "$car" 4949)" -eq 19
check "a radio button by its own name" test "$(( $(byte "$car" 4861) & 1 ))" -eq 0

"$cli" set "$car" 'Action.5.4=2,5 < 1.5 > x 3 пауза 0.5' 'Action.20.2=...' \
  OutputCondition.2="Сработка при каждом движении" Notify.3.8=Голос Sms.9="Окно открыто"; rc=$?
check "set takes table cells" test $rc -eq 0
check "an action of pulses" test "$(bytes "$car" $((48 * 5 + 24)) 8)" = 0119000f00050003
check "an action cleared" test "$(bytes "$car" $((48 * 20 + 8)) 8)" = 0000000000000000
check "a movement condition" test "$(( $(byte "$car" 5032) & 7 ))" -eq 3
check "a notification" test "$(byte "$car" $((2000 + 8 * 3 + 7)))" -eq 3
out=$("$cli" show "$car")
check "the cells read back" grep -q '^Action.5.4 = 2.5 < 1.5 > x 3 пауза 0.5 ' <<<"$out"
check "an SMS text reads back" grep -q '^Sms.9 = Окно открыто ' <<<"$out"

"$cli" set "$car" InputTrigger2=0.25 InputTrigger3=0.35
check "a typed tie goes to the even tenth" test "$(byte "$car" 4815)" -eq 2
check "and upwards when that is even" test "$(byte "$car" 4819)" -eq 4

"$cli" set "$car" Key1=0a1b2c3d4e5f Key2=ab-cd-ef-01-23-45; rc=$?
check "key codes typed with or without dashes" \
  test "$rc|$(bytes "$car" 4880 6)|$(bytes "$car" 4887 6)" = "0|0a1b2c3d4e5f|abcdef012345"
check "show them in one form" \
  test "$("$cli" show "$car" | grep -c '^Key[12] = \(0A-1B-2C-3D-4E-5F\|AB-CD-EF-01-23-45\) ')" -eq 2

# --- refusals: a clear Russian reason, exit 1, the file untouched
cp "$car" "$dir/before.720"
refused() { # name, expected text, assignments...
  local name="$1" text="$2"; shift 2
  local err rc
  err=$("$cli" set "$car" "$@" 2>&1 >/dev/null); rc=$?
  check "$name is refused" test $rc -eq 1
  check "$name: the reason" grep -qF -- "$text" <<<"$err"
}
refused "hexadecimal" '"0x10" — не число' InputTrigger1=0x10
refused "trailing text" '"1.5s" — не число' InputTrigger1=1.5s
for bad in nan inf 1e20 abc ""; do
  "$cli" set "$car" InputTrigger1="$bad" AccelerometerWarning=3 2>/dev/null; rc=$?
  check "\"$bad\" is no value" test $rc -eq 1
done
refused "out of range" '"30" вне диапазона 0.1..25.5' InputTrigger2=0.5 InputTrigger1=30
refused "no item" '"Ерунда" — не пункт настройки «Режим»; пункты: 0 «Отключен»' InputMode1=Ерунда
refused "no polarity item" 'пункты: 0 «Фронт», 1 «Срез»' InputPolarity1=Вверх
refused "a disabled setting" 'настройка сейчас недоступна' BoardVoltageFault=12
refused "a too long SMS" 'длиннее 64 символов' Sms.1="$(printf 'я%.0s' {1..65})"
refused "an action of a siren output" 'недоступна' 'Action.5.1=<'
refused "a malformed action" 'не действие' 'Action.5.4=<<'
refused "a track beyond its scale" 'вне шкалы 0..15' AccelerometerWarning=16
refused "a short key code" 'не принят: код ключа — 12 шестнадцатеричных цифр' Key3=12-34
refused "an all-zero key code" '"000000000000" не принят: Введен недопустимый код' Key3=000000000000
long=$(printf 'Ж%.0s' {1..60})
err=$("$cli" set "$car" "$long=1" 2>&1); rc=$?
check "an unknown setting is refused" test $rc -eq 1
check "a long name is quoted to 40 characters" grep -qF "\"$(printf 'Ж%.0s' {1..40})…\"" <<<"$err"
check "refused values save nothing" cmp -s "$car" "$dir/before.720"
"$cli" set "$car" NoEquals 2>/dev/null; rc=$?
check "an assignment without = is a usage error" test $rc -eq 2

# --- check: corrections by setting, tracks outside the scale, --fix
"$cli" check "$car" >/dev/null; rc=$?
check "check passes a sound file" test $rc -eq 0
poke "$car" 5017 '\x00'
poke "$car" 4877 '\x3f'
poke "$car" 2003 '\x09'
out=$("$cli" check "$car"); rc=$?
check "check reports with exit code 3" test $rc -eq 3
check "check names page, setting, caption and both values" \
  grep -qx 'Входы: InputDelay2 «Вход 2: Задержка»: 0.0 с -> 1.0 с' <<<"$out"
check "check names a table cell" \
  grep -qx 'Уведомления: Notify.0.4 «Вход 1: Нарушение, номер 4»: недопустимое значение 9 -> Не отправлять' <<<"$out"
check "check tells of a track outside its scale" \
  grep -qx 'Доступ: MicrophoneLevel «Уровень микрофона»: 63 — вне шкалы 0..15, не исправлено' <<<"$out"
check "check leaves the file alone" test "$(byte "$car" 5017)" -eq 0
out=$("$cli" show "$car")
check "show gives the stored track value" \
  grep -q '^MicrophoneLevel = 63 \[вне шкалы 0..15, не исправлено\]' <<<"$out"
"$cli" check "$car" --fix >/dev/null; rc=$?
check "check --fix reports what it fixed" test $rc -eq 3
check "check --fix writes the correction" test "$(byte "$car" 5017)" -eq 10
check "check --fix writes the repaired cell" test "$(byte "$car" 2003)" -eq 0
check "a track value stays as stored" test "$(byte "$car" 4877)" -eq 63
out=$("$cli" check "$car"); rc=$?
check "after --fix only the track is left" test "$(wc -l <<<"$out")" -eq 1

# --- diff
cp "$dir/before.720" "$dir/other.720"
"$cli" diff "$dir/before.720" "$dir/other.720" >/dev/null; rc=$?
check "diff of equal files is silent" test $rc -eq 0
"$cli" set "$dir/other.720" InputTrigger1=2 Sms.9="Окно закрыто"
out=$("$cli" diff "$dir/before.720" "$dir/other.720"); rc=$?
check "diff reports with exit code 3" test $rc -eq 3
check "diff shows both values side by side" grep -qx 'InputTrigger1 «Вход 1: Сработка»: 1.5 с | 2.0 с' <<<"$out"
check "diff shows a table cell" grep -qx 'Sms.9 «Вход 5: Восстановление»: Окно открыто | Окно закрыто' <<<"$out"
check "diff groups by page" grep -qx '== SMS ==' <<<"$out"
check "diff lists nothing else" test "$(grep -vc '^==' <<<"$out")" -eq 2

# --- show --changed: only the settings that differ from the factory image or from --base
names() { grep -o '^[^ ]* = ' | cut -d' ' -f1 | tr '\n' ' '; }
json_names() { grep -o '"name": "[^"]*"' | cut -d'"' -f4 | tr '\n' ' '; }
"$cli" new "$dir/factory.720"
out=$("$cli" show "$dir/factory.720" --changed); rc=$?
check "show --changed of a factory file lists nothing" test "$rc|$out" = "0|"
cp "$dir/factory.720" "$dir/changed.720"
"$cli" set "$dir/changed.720" InputTrigger1=2 Sms.9="Окно закрыто"
out=$("$cli" show "$dir/changed.720" --changed); rc=$?
check "show --changed lists exactly the settings set" test "$rc|$(names <<<"$out")" = "0|InputTrigger1 Sms.9 "
check "show --changed keeps the pages" test "$(grep '^==' <<<"$out" | tr '\n' ' ')" = "== Входы == == SMS == "
out=$("$cli" show --json --changed "$dir/changed.720"); rc=$?
check "show --changed --json lists exactly the settings set" test "$rc|$(json_names <<<"$out")" = "0|InputTrigger1 Sms.9 "
cp "$dir/factory.720" "$dir/base.720"
"$cli" set "$dir/base.720" InputTrigger1=2 InputTrigger2=3
out=$("$cli" show "$dir/changed.720" --changed --base "$dir/base.720"); rc=$?
check "show --changed --base lists what differs from the base, both ways" \
  test "$rc|$(names <<<"$out")" = "0|InputTrigger2 Sms.9 "
for usage in "--base $dir/base.720" "--changed --base" "--changed --base $dir/base.720 --base $dir/base.720"; do
  # shellcheck disable=SC2086 # the options are meant to split
  "$cli" show "$dir/changed.720" $usage >/dev/null 2>&1; rc=$?
  check "show ${usage//$dir\//} is a usage error" test $rc -eq 2
done
"$cli" show "$dir/changed.720" --changed --base "$dir/none.720" >/dev/null 2>&1; rc=$?
check "show --changed with a missing base fails" test $rc -eq 1

# --- check: stored values no entry can make (they could not come back through set or import)
"$cli" new "$dir/order.720"
"$cli" set "$dir/order.720" Speed1Excess=100 Speed1Restore=50 PhoneNumber1=+79001234567
cp "$dir/order.720" "$dir/moved.720"
"$cli" set "$dir/moved.720" Speed1Restore=60 PhoneNumber1=+89001234567
# cmp -l: offsets from 1, bytes in octal (62 is 50, 67 is "7")
at_restore=$(cmp -l "$dir/order.720" "$dir/moved.720" | awk '$2 == 62 { print $1 - 1 }')
at_phone=$(cmp -l "$dir/order.720" "$dir/moved.720" | awk '$2 == 67 { print $1 - 1 }')
cp "$dir/order.720" "$dir/bad-pair.720"
poke "$dir/bad-pair.720" "$at_restore" '\310'
out=$("$cli" check "$dir/bad-pair.720"); rc=$?
check "check reports a restore threshold above its excess one" test "$rc|$(grep -c 'Speed1Restore.*больше первого значения' <<<"$out")" = "3|1"
cp "$dir/order.720" "$dir/bad-text.720"
poke "$dir/bad-text.720" "$at_phone" 'A'
out=$("$cli" check "$dir/bad-text.720"); rc=$?
check "check reports a phone number its field would refuse" test "$rc|$(grep -c 'PhoneNumber1.*не вводится' <<<"$out")" = "3|1"
"$cli" check "$dir/order.720" >/dev/null; rc=$?
check "check passes the same file unharmed" test $rc -eq 0

# --- export and import: settings by name in JSON, for scripts and other tools
# new files are the owner's alone (they hold the phone numbers and the codes); an existing file
# keeps the mode it has
(umask 0; "$cli" new "$dir/mode.720") && (umask 0; "$cli" export "$dir/mode.720" -o "$dir/mode.JSON")
check "new makes its file 0600 whatever the umask" test "$(stat -c %a "$dir/mode.720")" = 600
check "export takes .JSON in any case" test "$(stat -c %a "$dir/mode.JSON" 2>/dev/null)" = 600
(umask 0; "$cli" import "$dir/mode.JSON" -o "$dir/imported.720")
check "import makes its file 0600" test "$(stat -c %a "$dir/imported.720")" = 600
chmod 0640 "$dir/mode.720"
(umask 0; "$cli" set "$dir/mode.720" TurboTimerTime=60 && "$cli" check --fix "$dir/mode.720" >/dev/null)
check "set and check --fix keep an existing file's mode" test "$(stat -c %a "$dir/mode.720")" = 640
mkfifo "$dir/pipe.json"
while read -r target why; do
  "$cli" export "$dir/mode.720" -o "$target" >/dev/null 2>"$dir/err"; rc=$?
  check "export -o $target says why it is refused, not the usage" \
    test "$rc|$(grep -c "$why" "$dir/err")|$(grep -c '^  import' "$dir/err")" = "${rc}|1|0"
  check "export -o $target fails" test "$rc" -ne 0
done <<EOT
$dir/pipe.json канал (FIFO)
/dev/full .json
$dir/x.720 .json
EOT
"$cli" import "$dir/mode.JSON" -o "$dir/back.Json" 2>"$dir/err"; rc=$?
check "import -o a settings file's name says why" test "$rc|$(grep -c '.json' "$dir/err")" = "2|1"
"$cli" new /proc/version 2>"$dir/err"; rc=$?
check "a save into /proc says what was tried" test "$rc|$(grep -c 'файл не открывается для записи\|в папке "/proc/" не удалось создать временный файл' "$dir/err")" = "1|1"
printf '{"format": "zelmar720-settings", "version": 1, "settings": {"InputTrigger1": 1e400}}' > "$dir/huge.json"
"$cli" import "$dir/huge.json" -o "$dir/huge.720" 2>"$dir/err"; rc=$?
check "import of a number too large names the setting, no internal error" \
  test "$rc|$(grep -c 'InputTrigger1: число слишком велико' "$dir/err")|$(grep -c 'внутренняя' "$dir/err")" = "1|1|0"

"$cli" export "$dir/changed.720" -o "$dir/changed.json"; rc=$?
check "export succeeds" test $rc -eq 0
check "export's file is only the owner's (it holds the password)" test "$(stat -c %a "$dir/changed.json")" = 600
check "export names every setting with its shown value" test "$(python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
s = d["settings"]
print(d["format"], d["version"], s["InputTrigger1"], s["Sms.9"], s["Password"], sep=";")
' "$dir/changed.json")" = "zelmar720-settings;1;2.0;Окно закрыто;1234"
"$cli" import "$dir/changed.json" -o "$dir/back.720"; rc=$?
check "import of an export gives the same bytes" test "$rc|$(cmp -s "$dir/changed.720" "$dir/back.720" && echo same)" = "0|same"
printf '{"format": "zelmar720-settings", "version": 1, "settings": {"InputTrigger2": "3.5"}}' > "$dir/part.json"
"$cli" import "$dir/part.json" -o "$dir/part.720" --base "$dir/changed.720"; rc=$?
out=$("$cli" show "$dir/part.720" --changed --base "$dir/changed.720")
check "a partial file changes only what it names, on top of --base" test "$rc|$(names <<<"$out")" = "0|InputTrigger2 "
"$cli" import "$dir/part.json" -o "$dir/part.720"; rc=$?
out=$("$cli" show "$dir/part.720" --changed)
check "without --base a partial file goes on top of the factory image" test "$rc|$(names <<<"$out")" = "0|InputTrigger2 "
cp "$dir/part.720" "$dir/kept.720"
printf '{"format": "zelmar720-settings", "version": 1, "settings": {"InputTrigger1": "1.0", "InputDelay1": "99999"}}' > "$dir/bad.json"
"$cli" import "$dir/bad.json" -o "$dir/part.720" 2>"$dir/err"; rc=$?
check "a refused value fails the import, naming the setting" test "$rc|$(grep -c '^zelmar720-cli: .*bad.json: InputDelay1: .*файл не записан$' "$dir/err")" = "1|1"
check "a failed import writes nothing" cmp -s "$dir/part.720" "$dir/kept.720"
"$cli" import "$dir/bad.json" -o "$dir/new.720" 2>/dev/null
check "a failed import creates no file" test ! -e "$dir/new.720"
ln -s "$dir/changed.720" "$dir/link.json"
"$cli" export "$dir/changed.720" -o "$dir/link.json" 2>/dev/null; rc=$?
check "export never writes over its own input" test "$rc|$(stat -c %s "$dir/changed.720")" = "1|8192"
mkfifo "$dir/fifo.json"
out=$("$cli" import "$dir/fifo.json" -o "$dir/fifo.720" 2>&1); rc=$?
check "import refuses a pipe instead of waiting on it" test "$rc|$(grep -c 'не является обычным файлом' <<<"$out")" = "1|1"
out=$("$cli" export "$dir/bad-pair.720" -o "$dir/bad-pair.json" 2>&1); rc=$?
check "export refuses values no entry makes, naming them" \
  test "$rc|$(grep -c 'Speed1Restore (больше первого значения' <<<"$out")|$([ -e "$dir/bad-pair.json" ] || echo none)" = "1|1|none"
for usage in "export $dir/changed.720" "export $dir/changed.720 -o" "import $dir/part.json" \
  "export $dir/changed.720 -o $dir/x.json --base $dir/base.720" "import $dir/part.json -o $dir/x.720 -o $dir/y.720" \
  "export $dir/changed.720 -o $dir/changed.720" "import $dir/part.json -o $dir/part.json"; do
  # shellcheck disable=SC2086 # the arguments are meant to split
  "$cli" $usage >/dev/null 2>&1; rc=$?
  check "${usage//$dir\//} is a usage error" test $rc -eq 2
done

# --- settings whose stored values the window never shows as stored
fresh="$dir/fresh.720"
"$cli" new "$fresh"
poke "$fresh" 5032 '\x05' # output 2: a movement condition that no row of the grid shows
poke "$fresh" 4878 '\x00' # the speaker level, shown -35
err=$("$cli" set "$fresh" OutputCondition.2=нет SpeakerLevel=0 2>&1); rc=$?
check "a condition no row shows is cleared" test "$rc|$(byte "$fresh" 5032)" = "0|0"
check "a track asked for the end it rests at stores it" test "$(byte "$fresh" 4878)" -eq 70
"$cli" check "$fresh" >/dev/null; rc=$?
check "and the file passes check" test $rc -eq 0
cp "$fresh" "$dir/fresh-before.720"
err=$("$cli" set "$fresh" RemoteDtmf1=нет 2>&1); rc=$?
check "DTMF access under the DTMF menu is refused" test $rc -eq 1
check "as unavailable" grep -qF 'RemoteDtmf1: настройка сейчас недоступна' <<<"$err"
err=$("$cli" set "$fresh" "Action.5.4=$(printf '<%.0s' {1..100000})" 2>&1); rc=$?
check "a very long action is refused, not a crash" test $rc -eq 1
check "refusals leave the file alone" cmp -s "$fresh" "$dir/fresh-before.720"

# --- the central-locking output actions
out=$("$cli" show "$fresh")
check "show lists the unlock output action" \
  grep -qx 'UnlockOutputSettings = < 1.0 >  «ОтпираниеЦЗ Выход»' <<<"$out"
check "show lists the lock output action" \
  grep -qx 'LockOutputSettings = < 1.0 >  «ЗапираниеЦЗ Выход»' <<<"$out"
"$cli" set "$dir/fresh-before.720" 'LockOutputSettings=0.5 < 2.0 >'; rc=$?
check "set reaches the lock output action" test "$rc|$(bytes "$dir/fresh-before.720" 5057 8)" = "0|0105001400000000"
out=$("$cli" diff "$fresh" "$dir/fresh-before.720"); rc=$?
check "diff tells the central-locking actions apart" test $rc -eq 3
check "diff names the action" \
  grep -qx 'LockOutputSettings «ЗапираниеЦЗ Выход»: < 1.0 > | 0.5 < 2.0 >' <<<"$out"

# --- a file named like the default document is an ordinary file
named="$dir/По умолчанию"
cp "$dir/before.720" "$named"
"$cli" set "$named" InputTrigger1=2.5; rc=$?
check "set on a file named like the default document succeeds" test $rc -eq 0
check "and saves it" test "$(byte "$named" 4811)" -eq 25

# --- report: the bundle for support, with the configuration's private settings masked
"$cli" new "$dir/private.720" 2>/dev/null
"$cli" set "$dir/private.720" PasswordRequest=1 Password=9876 ValetCode=54321 \
  PhoneNumber2=+79161234562 Key4=01-23-45-67-89-AB
out=$("$cli" report -o "$dir/report.zip" --config "$dir/private.720"); rc=$?
check "report succeeds and says where" test "$rc|$out" = "0|Отчёт сохранён: $dir/report.zip"
check "the bundle is its owner's only" test "$(stat -c %a "$dir/report.zip")" = 600
check "the bundle holds the parts, with the configuration" test \
  "$("$zip_entry" "$dir/report.zip" | sort | tr '\n' ' ')" = \
  "configuration.720 configuration.txt journal.log traffic.txt version.txt "
"$zip_entry" "$dir/report.zip" configuration.720 >"$dir/masked.720"
check "the bundled configuration holds no phone number or code" test \
  -z "$(grep -a -o -e 9161234562 -e 9876 -e 54321 "$dir/masked.720"; "$cli" dump "$dir/masked.720" | grep -o '01 23 45 67 89 AB')"
check "the bundled configuration loads without correction" "$cli" check "$dir/masked.720"
check "its text shows the masked number" \
  grep -q '^PhoneNumber2 = +00000000000  «' <("$zip_entry" "$dir/report.zip" configuration.txt)
check "the version says which program made it" \
  grep -qx 'Конфигуратор Zelmar720' <("$zip_entry" "$dir/report.zip" version.txt)
"$cli" report -o "$dir/bare.zip" >/dev/null; rc=$?
check "report without --config bundles no configuration" test \
  "$rc|$("$zip_entry" "$dir/bare.zip" | grep -c configuration)" = "0|0"
err=$("$cli" report --config "$dir/private.720" 2>&1 >/dev/null); rc=$?
check "report without -o is a usage error" test "$rc|$(head -1 <<<"$err")" = "2|Отчёт для поддержки:"
err=$("$cli" report -o "$dir/missing/report.zip" 2>&1 >/dev/null); rc=$?
check "a bundle that cannot be saved fails, saying why" test \
  "$rc|$err" = "1|zelmar720-cli: Не удалось сохранить отчёт \"$dir/missing/report.zip\": в папке \"$dir/missing/\" не удалось создать временный файл: No such file or directory"
"$cli" report -o "$dir/none.zip" --config "$dir/missing.720" 2>/dev/null; rc=$?
check "a configuration that cannot be read fails the bundle" test "$rc|$(test -e "$dir/none.zip"; echo $?)" = "1|1"

# --- the port assistant
out=$("$cli" doctor --port /nonexistent/ttyUSB0); rc=$?
check "doctor on a missing device fails" test $rc -eq 1
check "doctor says the device is missing" grep -q '^Устройства /nonexistent/ttyUSB0 нет\.' <<<"$out"
for bad in "--port" "--port ''" "--bogus" "--port a b"; do
  eval "set -- $bad"
  err=$("$cli" doctor "$@" 2>&1 >/dev/null); rc=$?
  check "doctor $bad is a usage error" test "$rc|$(head -1 <<<"$err")" = "2|Помощник порта:"
done

# --- dump, bad files, usage
out=$("$cli" dump "$car"); rc=$?
check "dump prints 512 rows" test "$(printf '%s\n' "$out" | wc -l)" -eq 512
check "dump numbers rows in decimal" grep -q '^4800  ' <<<"$out"
head -c 100 /dev/zero >"$dir/short.720"
err=$("$cli" show "$dir/short.720" 2>&1 >/dev/null); rc=$?
check "a short file is refused" test $rc -eq 1
check "a short file error names the size" grep -q '100 байт вместо 8192' <<<"$err"
err=$("$cli" show "$dir/missing.720" 2>&1 >/dev/null); rc=$?
check "a missing file is refused" test $rc -eq 1
err=$("$cli" bogus 2>&1 >/dev/null); rc=$?
check "an unknown command is a usage error" test $rc -eq 2
check "usage is Russian" grep -q '^Использование: zelmar720-cli' <<<"$err"
out=$("$cli" 2>"$dir/err"); rc=$?
check "no command at all is a usage error" test $rc -eq 2
check "no command at all shows the usage on the error stream" \
  grep -q '^Использование: zelmar720-cli' "$dir/err"
check "no command at all prints nothing on the output" test -z "$out"
out=$("$cli" help); rc=$?
check "help succeeds" test $rc -eq 0
check "help has no English sentences" test -z "$(grep -E '\b(the|and|of|to)\b' <<<"$out")"

[ $failures -eq 0 ]
