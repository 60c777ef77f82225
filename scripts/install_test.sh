#!/usr/bin/env bash
# Installs the Debian package from build/package (scripts/package.sh) into a fresh minimal Debian
# root of the host's own release and runs the programs there, as a user's machine would have
# them: only what the package's dependencies bring.
#
# The minimal root is made once by debootstrap and kept under ZELMAR_ROOT_CACHE
# (/var/cache/zelmar720-ci/install-root by default) with the packages apt downloads; every run
# works on an overlay of it, so the cached root stays as debootstrap left it. Needs root: run
# as another user, it runs itself again through sudo.
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."

mirror=http://deb.debian.org/debian
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
cache="${ZELMAR_ROOT_CACHE:-/var/cache/zelmar720-ci/install-root}"
pristine="$cache/$suite"
archives="$cache/$suite-archives"

debs=(build/package/zelmar720_*.deb)
if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
  echo "install test: expected one build/package/zelmar720_*.deb (bash scripts/package.sh)" >&2
  exit 1
fi
deb="${debs[0]}"
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "install test: needs root (debootstrap, chroot, mounts): run it as root" >&2
    exit 1
  }
  keep=()
  [ -n "${ZELMAR_ROOT_CACHE:-}" ] && keep+=("ZELMAR_ROOT_CACHE=$ZELMAR_ROOT_CACHE")
  exec sudo env "${keep[@]}" bash "$self" "$@"
fi
command -v debootstrap >/dev/null || bash scripts/setup.sh package

# Whatever is mounted at or below a folder, deepest first; then the folder, never crossing into
# another file system, so that a mount left behind (debootstrap's /proc, an interrupted run's
# bind of the download cache) cannot take the host's files with it.
remove_tree() { # remove_tree FOLDER
  local dir target
  [ -e "$1" ] || return 0
  dir=$(readlink -f "$1")
  findmnt -n -l -o TARGET | awk -v dir="$dir" '$0 == dir || index($0, dir "/") == 1' |
    sort -r | while read -r target; do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
  rm -rf --one-file-system "$dir"
}

# One run at a time on the cached root and downloads: another run's rebuild would pull the root
# from under this one's overlay.
mkdir -p "$cache"
exec 8>"$cache.lock"
flock -w 1800 8 || {
  echo "install test: another run has held $cache.lock for 30 minutes" >&2
  exit 1
}

# The cached root: made in a scratch folder and renamed when complete, so an interrupted run
# never leaves a half-made root behind for the next one.
if [ ! -f "$pristine/.zelmar720-complete" ]; then
  echo "install test: making a minimal $suite root in $pristine"
  remove_tree "$pristine.new"
  debootstrap --variant=minbase "$suite" "$pristine.new" "$mirror"
  cat >"$pristine.new/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
  rm -rf "$pristine.new/var/cache/apt/archives/"*.deb
  touch "$pristine.new/.zelmar720-complete"
  remove_tree "$pristine"
  mv "$pristine.new" "$pristine"
fi
mkdir -p "$archives/partial"

run=$(mktemp -d /tmp/zelmar720-install.XXXXXX)
root="$run/root"
mounts=()
cleanup() {
  local status=$?
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  remove_tree "$run"
  exit $status
}
trap cleanup EXIT
mount_at() { # mount_at TARGET MOUNT-ARGUMENTS...
  local target="$1"
  shift
  mount "$@" "$target" || return
  mounts+=("$target")
}

mkdir -p "$run/upper" "$run/work" "$root"
if mount_at "$root" -t overlay overlay \
  -o "lowerdir=$pristine,upperdir=$run/upper,workdir=$run/work"; then
  :
else
  echo "install test: no overlay file system here, copying the root instead"
  cp -a "$pristine/." "$root/"
fi
mount_at "$root/proc" -t proc proc
# A pseudo-terminal of its own for the window's demo unit.
mount_at "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
mount_at "$root/var/cache/apt/archives" --bind "$archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

# Each step runs in the root with a clean environment; a failing step ends the test.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
step() {
  echo "install test: $*"
}

step "apt-get install ./$(basename "$deb")"
in_root apt-get update -q
in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")"

step "installed files"
for file in /usr/bin/zelmar720 /usr/bin/zelmar720-cli /usr/bin/zelmar720-sim \
  /usr/share/applications/zelmar720.desktop /usr/share/mime/packages/zelmar720.xml \
  /usr/share/metainfo/io.github.zelmar720.zelmar720.metainfo.xml \
  /usr/share/icons/hicolor/16x16/apps/zelmar720.png \
  /usr/share/icons/hicolor/256x256/apps/zelmar720.png \
  /usr/share/man/man1/zelmar720.1.gz /usr/share/man/man1/zelmar720-cli.1.gz \
  /usr/share/man/man1/zelmar720-sim.1.gz /usr/lib/udev/rules.d/60-zelmar720.rules; do
  [ -s "$root$file" ] || {
    echo "install test: $file is missing" >&2
    exit 1
  }
done

step "zelmar720-cli new f.720; zelmar720-cli show f.720"
in_root sh -c 'cd /tmp && zelmar720-cli new f.720'
[ "$(stat -c %s "$root/tmp/f.720")" -eq 8192 ] || {
  echo "install test: f.720 is not an 8192-byte image" >&2
  exit 1
}
in_root sh -c 'cd /tmp && zelmar720-cli show f.720' >"$run/show.txt"
grep -q 'InputMode1' "$run/show.txt" || {
  echo "install test: show lists no InputMode1" >&2
  exit 1
}

step "zelmar720-sim --help"
in_root zelmar720-sim --help >"$run/sim.txt"
grep -q '^Usage: zelmar720-sim' "$run/sim.txt" || {
  echo "install test: zelmar720-sim --help shows no usage" >&2
  exit 1
}

# The window, offscreen: with its demo unit on a pseudo-terminal, then with the file made above.
# It closes itself; should it wait for an answer instead (a message box offscreen), timeout ends
# it and the step fails.
step "zelmar720 --demo (offscreen)"
in_root sh -c 'cd /tmp && QT_QPA_PLATFORM=offscreen timeout 120 zelmar720 --demo --quit-after-ms 1000'
step "zelmar720 f.720 (offscreen)"
in_root sh -c 'cd /tmp && QT_QPA_PLATFORM=offscreen timeout 120 zelmar720 --quit-after-ms 500 f.720'

# udev reads the installed rule: every line of it parses (udevadm test names a file and line
# for every line it cannot).
step "udevadm test reads 60-zelmar720.rules"
in_root apt-get install -y -q --no-install-recommends udev >/dev/null
mount_at "$root/sys" -t sysfs -o ro sysfs
in_root udevadm test --action=add /sys/class/tty/ptmx >"$run/udev.txt" 2>&1 || true
grep -q 'Reading rules file: /usr/lib/udev/rules.d/60-zelmar720.rules' "$run/udev.txt" || {
  echo "install test: udev did not read the rule" >&2
  exit 1
}
if grep '60-zelmar720.rules:[0-9]' "$run/udev.txt"; then
  echo "install test: udev refused lines of the rule" >&2
  exit 1
fi

echo "install test: passed"
