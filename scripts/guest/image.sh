#!/usr/bin/env bash
# Builds the test guest: a minimal Debian bookworm with Debian's kernel, udev, a user without
# the dialout group and the packages the tool needs at run time, as a raw ext4 disk plus the
# kernel and initramfs to boot it with.
#   image.sh OUT PACKAGE...
# OUT gets root.img, vmlinuz and initrd.img. Needs root (debootstrap, chroot).
set -euo pipefail
out="$1"
shift
extra=("$@")
mirror=http://deb.debian.org/debian

root="$out.root"
# What a failed build left is removed within its own file system only: never the host's /dev
# through a bind mount that outlived it.
unmount_all() {
  for m in dev/pts dev sys proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
  done
}
unmount_all
rm -rf --one-file-system "$root"
mkdir -p "$root"
trap unmount_all EXIT

# Nothing the test reads needs documentation or translations: left out, the disk is smaller.
mkdir -p "$root/etc/dpkg/dpkg.cfg.d"
cat >"$root/etc/dpkg/dpkg.cfg.d/01-nodoc" <<'EOF'
path-exclude=/usr/share/doc/*
path-exclude=/usr/share/man/*
path-exclude=/usr/share/info/*
path-exclude=/usr/share/locale/*
EOF

debootstrap --variant=minbase bookworm "$root" "$mirror"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

# No service starts inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

# A small initramfs: the guest's disk is virtio, its file system ext4.
mkdir -p "$root/etc/initramfs-tools/conf.d"
echo MODULES=list >"$root/etc/initramfs-tools/conf.d/modules"
mkdir -p "$root/etc/initramfs-tools"
printf '%s\n' virtio_pci virtio_blk ext4 >"$root/etc/initramfs-tools/modules"

chroot "$root" apt-get update -q
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends \
  linux-image-amd64 udev kmod "${extra[@]}"
chroot "$root" apt-get clean
rm -rf "$root/var/lib/apt/lists/"*
rm "$root/usr/sbin/policy-rc.d"

chroot "$root" useradd --create-home --uid 1000 --shell /bin/bash tester
echo zelmar720-guest >"$root/etc/hostname"

# PID 1: brings up what the checks need, runs /share/run.sh from the host's share with its
# output and exit code written back there, and powers off. Whatever goes wrong, the machine
# stops (panic=-1 with QEMU's -no-reboot), so the host never waits for a shell.
cat >"$root/sbin/zelmar-guest-init" <<'EOF'
#!/bin/bash
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mountpoint -q /dev || mount -t devtmpfs dev /dev
mkdir -p /dev/pts /share
mount -t devpts -o gid=5,mode=620 devpts /dev/pts
mount -t tmpfs tmpfs /run
mount -t tmpfs -o mode=1777 tmpfs /tmp
modprobe 9pnet_virtio
mount -t 9p -o trans=virtio,version=9p2000.L share /share
/lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add
udevadm settle --timeout=60
echo "guest-init: running the checks"
bash /share/run.sh >/share/guest.log 2>&1
echo $? >/share/guest.rc
sync
echo o >/proc/sysrq-trigger
exec sleep infinity # the power-off is under way; PID 1 must not exit meanwhile
EOF
chmod +x "$root/sbin/zelmar-guest-init"

unmount_all
trap - EXIT
cp -L "$root/vmlinuz" "$out.vmlinuz"
cp -L "$root/initrd.img" "$out.initrd.img"
size_mb=$(($(du -sm "$root" | cut -f1) + 300))
rm -f "$out.img"
mkfs.ext4 -q -L root -d "$root" "$out.img" "${size_mb}M"
rm -rf --one-file-system "$root"

rm -rf "$out"
mkdir -p "$out"
mv "$out.img" "$out/root.img"
mv "$out.vmlinuz" "$out/vmlinuz"
mv "$out.initrd.img" "$out/initrd.img"
