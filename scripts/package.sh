#!/usr/bin/env bash
# Builds the Debian package: a release build of its own (build/release) with Debian's hardening
# flags, installed under /usr, packed by CPack into build/package/ and checked by lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh package

# Debian's compiler and linker flags (stack protector, fortify, relro); no debug information,
# the package ships stripped programs.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
export DEB_CFLAGS_MAINT_STRIP="-g" DEB_CXXFLAGS_MAINT_STRIP="-g"
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# Dates in the package (changelog, manual pages, release entry) are the last commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build/release -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DZELMAR_BENCHMARKS=OFF -DZELMAR_MAN_PAGES=ON
cmake --build build/release -j2

rm -rf build/package
mkdir -p build/package
(cd build/release && cpack -G DEB -B "$PWD/../package")
# CPack's own work folder stays out of the way of the package.
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/zelmar720_*.deb)
echo "package: $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# Errors fail the build; warnings are shown.
lintian --fail-on error --display-info "$deb"
desktop-file-validate packaging/zelmar720.desktop
appstreamcli validate --no-net --pedantic build/release/packaging/*.metainfo.xml
