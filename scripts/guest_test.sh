#!/usr/bin/env bash
# Runs the command-line tool in a small Debian guest under QEMU, on the kernel's own serial
# drivers instead of pseudo-terminals: an emulated 16550 UART (the guest's ttyS1) and an
# emulated FTDI USB adapter (ttyUSB0, with its /dev/serial/by-id name from udev), each wired
# on the host to a stand-in unit. The guest (scripts/guest/image.sh) is built once per machine
# and kept until its recipe changes; the tool comes in each run through a 9p share, as the
# package from build/package when there is one, else as built in build/default.
#
#   bash scripts/guest_test.sh
#
# Needs root. A machine that cannot run QEMU is said so, and the script fails.
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."

say() { echo "guest_test: $*"; }
fail() {
  echo "guest_test: $*" >&2
  exit 1
}

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "needs root (debootstrap, chroot, the guest's disk)"
  keep=()
  for name in ZELMAR_GUEST_ACCEL ZELMAR_GUEST_LIMIT; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
  done
  exec sudo env "${keep[@]}" bash "$self" "$@"
fi

tools=(qemu-system-x86 debootstrap e2fsprogs dpkg-dev)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "${missing[@]}" >/dev/null ||
    fail "cannot install ${missing[*]}: no guest can run on this machine"
fi
command -v qemu-system-x86_64 >/dev/null || fail "no qemu-system-x86_64: no guest can run here"

work=$(mktemp -d /tmp/zelmar720-guest.XXXXXX)
share="$work/share"
mkdir -p "$share"
unit_fds=()
unit_pids=()
cleanup() {
  for fd in "${unit_fds[@]}"; do eval "exec $fd>&-"; done
  for pid in "${unit_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The packages a Depends line names, without versions; of alternatives, the first.
package_names() {
  tr ',' '\n' | sed -E 's/\|.*//; s/\(.*\)//; s/:any//; s/^[[:space:]]+//; s/[[:space:]]+$//' |
    grep -v '^$' | sort -u
}

# The tool: the package, else the build. Either way, what it needs at run time goes into the
# guest's recipe.
deb=$(find build/package -maxdepth 1 -name 'zelmar720_*.deb' 2>/dev/null | sort -V | tail -n 1 || true)
if [ -n "$deb" ]; then
  say "the tool from the package $deb"
  mkdir -p "$share/deb"
  cp "$deb" "$share/deb/"
  needs=$(dpkg-deb -f "$deb" Depends | package_names)
  dpkg-deb -x "$deb" "$work/unpacked"
  sim=$(find "$work/unpacked" -path '*/bin/zelmar720-sim' | head -n 1)
else
  say "the tool from build/default (no package in build/package)"
  [ -f build/default/build.ninja ] || cmake --preset default >/dev/null
  cmake --build build/default -j2 >/dev/null # all of it: the install takes every program
  # Staged under DESTDIR: even a destination the build folder holds as absolute stays in it.
  DESTDIR="$work/stage" cmake --install build/default --prefix /usr >/dev/null
  mkdir -p "$share/bin"
  cp "$work/stage/usr/bin/zelmar720-cli" "$share/bin/"
  sim="$work/stage/usr/bin/zelmar720-sim"
  mkdir -p "$work/shlibs/debian"
  printf 'Source: zelmar720\n\nPackage: zelmar720\nArchitecture: any\n' \
    >"$work/shlibs/debian/control"
  needs=$( (cd "$work/shlibs" && dpkg-shlibdeps -O "$share/bin/zelmar720-cli" 2>/dev/null) |
    sed 's/^shlibs:Depends=//' | package_names)
fi
if [ -z "$sim" ] || [ ! -x "$sim" ]; then fail "no zelmar720-sim to stand in for the units"; fi
[ -n "$needs" ] || fail "cannot tell which packages the tool needs at run time"

# The guest, rebuilt only when its recipe (the image script and the packages) changes.
if [ -w /var/cache ]; then cache=/var/cache/zelmar720-ci/guest; else cache=~/.cache/zelmar720/guest; fi
mkdir -p "$(dirname "$cache")"
recipe=$( (cat scripts/guest/image.sh && echo "$needs") | sha256sum | cut -d' ' -f1)
exec 7>"$cache.lock"
flock -w 1800 7 || fail "another run has held $cache.lock for 30 minutes"
if [ "$(cat "$cache/recipe" 2>/dev/null)" != "$recipe" ]; then
  say "building the guest (Debian bookworm; packages: ${needs//$'\n'/ })"
  started=$SECONDS
  # shellcheck disable=SC2086
  bash scripts/guest/image.sh "$cache" $needs >"$work/image.log" 2>&1 || {
    tail -n 40 "$work/image.log" >&2
    fail "the guest could not be built"
  }
  echo "$recipe" >"$cache/recipe"
  say "guest built in $((SECONDS - started)) s"
else
  say "the guest from $cache"
fi

# KVM where a guest really runs on it (the guest's kernel, with no disk, gets as far as its
# panic for want of a root file system), else QEMU's own emulation. ZELMAR_GUEST_ACCEL=kvm or
# tcg chooses.
kvm_runs() {
  [ -w /dev/kvm ] || return 1
  (timeout --kill-after=5 30 qemu-system-x86_64 -accel kvm -cpu host -m 256 -display none \
    -nodefaults -no-reboot -kernel "$cache/vmlinuz" -append "console=ttyS0 panic=-1" \
    -serial "file:$work/probe.log" >/dev/null 2>&1 || true) 2>/dev/null
  grep -q 'Kernel panic' "$work/probe.log" 2>/dev/null
}
accel=${ZELMAR_GUEST_ACCEL:-}
if [ -z "$accel" ]; then
  if kvm_runs; then
    accel=kvm
  else
    accel=tcg
    [ -e /dev/kvm ] && say "/dev/kvm is there, but a guest does not run on it"
  fi
fi

# A stand-in unit on a pseudo-terminal, told to quit when its control descriptor closes.
# start_unit NAME IMEI: its line is $work/NAME.tty, its configuration $share/NAME.img.
start_unit() {
  local name="$1" imei="$2" fd
  head -c 8192 /dev/urandom >"$share/$name.img"
  mkfifo "$work/$name.control"
  "$sim" --link "$work/$name.tty" --config "$share/$name.img" --imei "$imei" \
    <"$work/$name.control" >"$work/$name.out" 2>"$work/$name.err" &
  unit_pids+=($!)
  exec {fd}>"$work/$name.control"
  unit_fds+=("$fd")
  for _ in $(seq 300); do [ -e "$work/$name.tty" ] && return 0; sleep 0.1; done
  fail "the stand-in unit $name did not start: $(cat "$work/$name.err")"
}
start_unit uart 350000000000011
start_unit ftdi 350000000000029
{
  echo "uart_imei=350000000000011"
  echo "ftdi_imei=350000000000029"
} >"$share/units.env"

cp scripts/guest/in_guest.sh "$share/run.sh"

if [ "$accel" = kvm ]; then
  machine=(-accel kvm -cpu host)
  limit=300
else
  machine=(-accel tcg)
  limit=1200
fi
limit=${ZELMAR_GUEST_LIMIT:-$limit}
say "booting the guest with $accel (at most $limit s)"
started=$SECONDS
rc=0
timeout --kill-after=10 "$limit" qemu-system-x86_64 "${machine[@]}" -smp 2 -m 1024 \
  -display none -nodefaults -no-reboot \
  -kernel "$cache/vmlinuz" -initrd "$cache/initrd.img" \
  -append "root=/dev/vda rw console=ttyS0 init=/sbin/zelmar-guest-init panic=-1 loglevel=4" \
  -drive "file=$cache/root.img,format=raw,if=virtio,snapshot=on" \
  -chardev "file,id=console,path=$work/console.log" -serial chardev:console \
  -chardev "serial,id=uart,path=$(readlink -f "$work/uart.tty")" -serial chardev:uart \
  -device qemu-xhci \
  -chardev "serial,id=ftdi,path=$(readlink -f "$work/ftdi.tty")" -device usb-serial,chardev=ftdi \
  -virtfs "local,path=$share,mount_tag=share,security_model=none,id=share" \
  >"$work/qemu.out" 2>&1 || rc=$?
say "the guest ran $((SECONDS - started)) s with $accel"

if [ ! -f "$share/guest.rc" ]; then
  [ "$rc" -eq 124 ] && say "the guest did not finish within $limit s"
  echo "--- QEMU" >&2
  cat "$work/qemu.out" >&2
  echo "--- the guest's console (last 80 lines)" >&2
  tail -n 80 "$work/console.log" >&2
  [ -f "$share/guest.log" ] && { echo "--- the checks so far" >&2; cat "$share/guest.log" >&2; }
  fail "the checks in the guest did not complete"
fi
cat "$share/guest.log"
[ "$(cat "$share/guest.rc")" = 0 ] || fail "checks in the guest failed"
