#!/bin/bash
# Runs in the test guest as root, from its init: the command-line tool on the kernel's serial
# drivers, a 16550 UART (ttyS1) and an FTDI USB adapter (ttyUSB0), each wired to a stand-in
# unit on the host whose configuration image is in this share (uart.img, ftdi.img), so what the
# unit holds is compared here. Ends with a "guest: N passed, N failed, N skipped" line.
set -u
share=/share
# uart_imei, ftdi_imei: the stand-in units' IMEIs
# shellcheck source=/dev/null
source "$share/units.env"
passed=0 failed=0 skipped=0
# check NAME COMMAND...: "ok: NAME" or "FAILED: NAME", counted; false on failure so that the
# caller can show what the tool said.
check() {
  local name="$1"
  shift
  if "$@"; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    failed=$((failed + 1))
    return 1
  fi
}
not() { ! "$@"; }
skip() {
  echo "skipped: $1"
  skipped=$((skipped + 1))
}

export HOME=/root XDG_DATA_HOME=/tmp/root-data
work=/tmp/checks
mkdir -p "$work"
usb=/sys/bus/usb-serial/devices/ttyUSB0
# An FT232 comes with its latency timer at 16 ms (QEMU's starts at 0): set so before each check
# of what sets it to 1.
latency_16() {
  echo 16 >"$usb/latency_timer"
  check "the adapter's latency timer is at 16 ms" test "$(cat "$usb/latency_timer")" = 16
}

deb=$(ls "$share"/deb/zelmar720_*.deb 2>/dev/null | head -n 1)
if [ -n "$deb" ]; then
  dpkg -i "$deb" >"$work/dpkg.out" 2>&1
  check "the package installs on a bare bookworm with its dependencies" test $? -eq 0 ||
    cat "$work/dpkg.out"
  cli=$(command -v zelmar720-cli)
else
  cli="$share/bin/zelmar720-cli"
fi
[ -x "$cli" ] || {
  echo "FAILED: no zelmar720-cli to run"
  echo "guest: 0 passed, 1 failed"
  exit 1
}
echo "the tool: $cli"
as_tester() { setpriv --reuid=tester --regid=tester --init-groups env HOME=/home/tester \
  XDG_DATA_HOME=/home/tester/.local/share "$@"; }

# The USB adapter comes up on its own time, after the boot's udev run: until udev has done with
# it (its by-id link made), there is nothing to check.
udevadm wait --timeout=120 --settle /dev/ttyS1 /dev/ttyUSB0
check "udev has both ports ready" test $? -eq 0 || dmesg | tail -n 30

# The ports as the kernel and udev publish them: the UART by its node, the adapter by its stable
# name (a third column, if any, describes the adapter).
"$cli" ports >"$work/ports" 2>&1
check "ports succeeds" test $? -eq 0
check "ports lists the UART" grep -qP '^ttyS1\t/dev/ttyS1(\t|$)' "$work/ports"
check "ports lists the FTDI adapter by its /dev/serial/by-id name" \
  grep -qP '^ttyUSB0\t/dev/serial/by-id/usb-[^\t]+(\t|$)' "$work/ports"
by_id=$(grep -P '^ttyUSB0\t' "$work/ports" | cut -f2)
check "the by-id name leads to the adapter" test "$(readlink -f "$by_id")" = /dev/ttyUSB0
cat "$work/ports"

# The jobs on each port: port name, the unit's image and IMEI.
"$cli" new "$work/new.720" 2>/dev/null
for row in "ttyS1 uart $uart_imei" "ttyUSB0 ftdi $ftdi_imei"; do
  read -r port unit imei <<<"$row"
  "$cli" info --port "$port" >"$work/info" 2>&1
  check "$port: info succeeds and shows its unit's IMEI" grep -qx "IMEI: $imei" "$work/info" ||
    cat "$work/info"
  "$cli" read --port "$port" -o "$work/$unit.720" --quiet >"$work/read" 2>&1
  check "$port: read -o writes the unit's configuration" cmp -s "$work/$unit.720" "$share/$unit.img" ||
    cat "$work/read"
  "$cli" write --port "$port" "$work/new.720" --quiet >"$work/write" 2>&1
  rc=$?
  check "$port: write, read back, succeeds and the unit keeps it" \
    test "$rc|$(cmp -s "$work/new.720" "$share/$unit.img"; echo $?)" = "0|0" || cat "$work/write"
done

# A user without the dialout group is refused by the kernel, and the tool says so and why.
check "the test user is not in dialout" not grep -qw dialout <<<"$(id -nG tester)"
for port in ttyS1 ttyUSB0; do
  check "$port: its device belongs to dialout" test "$(stat -L -c %G "/dev/$port")" = dialout
  as_tester "$cli" info --port "$port" >"$work/denied" 2>&1
  rc=$?
  check "$port: info without the group fails, saying the group to join" test $rc -eq 1 -a \
    "$(grep -c 'нет прав на доступ.*группу dialout' "$work/denied")" -eq 1 || cat "$work/denied"
done

# The package's udev rule. As on plugging the adapter in: ftdi_sio lets its USB interface go
# and takes it again, a new port whose timer comes as the chip holds it (16 ms). Then the port's
# "bind" event alone, the one that comes after the timer's attribute exists.
rule=/usr/lib/udev/rules.d/60-zelmar720.rules
if [ -n "$deb" ] && [ -f "$rule" ]; then
  latency_16
  udevadm control --reload
  interface=$(basename "$(dirname "$(readlink -f "$usb")")")
  echo "$interface" >/sys/bus/usb/drivers/ftdi_sio/unbind
  udevadm settle --timeout=60
  released=$([ -e "$usb" ] && echo no || echo yes)
  echo "$interface" >/sys/bus/usb/drivers/ftdi_sio/bind
  udevadm wait --timeout=60 --settle /dev/ttyUSB0
  check "ftdi_sio lets the adapter go and takes it again" \
    test "$released|$([ -e "$usb/latency_timer" ] && echo yes)" = "yes|yes" || dmesg | tail -n 30
  check "the package's udev rule sets a plugged-in adapter's latency timer to 1 ms" \
    test "$(cat "$usb/latency_timer")" = 1
  latency_16
  udevadm trigger --action=bind --settle "$(readlink -f "$usb")"
  check "the package's udev rule sets the latency timer to 1 ms on the port's bind event" \
    test "$(cat "$usb/latency_timer")" = 1
else
  skip "the package's udev rule: no package, or it has no rule"
fi

# The port assistant, where this build has it.
"$cli" doctor --help >"$work/doctor-help" 2>&1
if grep -q 'неизвестная команда' "$work/doctor-help"; then
  skip "doctor: not in this build (latency timer, held port, missing group)"
else
  latency_16
  "$cli" doctor --port ttyUSB0 >"$work/doctor" 2>&1
  check "doctor as root sets the adapter's latency timer to 1 ms" \
    test "$(cat "$usb/latency_timer")" = 1 || cat "$work/doctor"

  stty -F /dev/ttyS1 clocal # so that a plain open does not wait for a carrier
  # shellcheck disable=SC2217  # a program that holds the port without a lock, as a terminal does
  sleep 1000 </dev/ttyS1 &
  holder=$!
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$holder/fd/0")" = /dev/ttyS1 ] && break
    sleep 0.05
  done
  "$cli" doctor --port ttyS1 >"$work/doctor" 2>&1
  rc=$?
  check "doctor finds the program holding the port" test $rc -eq 1 -a \
    "$(grep -c "sleep.*$holder\|$holder.*sleep" "$work/doctor")" -ge 1 || cat "$work/doctor"
  kill "$holder"
  wait "$holder" 2>/dev/null

  as_tester "$cli" doctor --port ttyS1 >"$work/doctor" 2>&1
  rc=$?
  check "doctor tells a user without the group how to join it" test $rc -eq 1 -a \
    "$(grep -c 'usermod -aG dialout' "$work/doctor")" -ge 1 || cat "$work/doctor"
fi

echo "guest: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
