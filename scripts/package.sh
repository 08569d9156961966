#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own: a release build in build-release/ with
# the hardening flags of dpkg-buildflags, stripped, packed by CPack. Then checks it as a packager
# would: lintian reports no error or warning, the program carries its hardening, the metainfo and
# the desktop entry pass their validators. With --try-install, as root and when no tessaly
# package is installed already, it also installs the package, starts the program and removes
# the package again.
# Usage: scripts/package.sh [--try-install]   (after scripts/deps.sh test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The optimisation comes from dpkg-buildflags alone, as under Debian's own CMake builds.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/tessaly_${version}_$(dpkg --print-architecture).deb"

echo "== lintian $deb"
lintian --fail-on error,warning --display-info "$deb"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
program="$contents/usr/bin/tessaly"
fail() { echo "$deb: $*"; exit 1; }
echo "== hardening of /usr/bin/tessaly"
# Each listing is taken whole first: grep -q leaving a pipe early would fail it under pipefail.
header=$(readelf -h "$program") segments=$(readelf -lW "$program") dynamic=$(readelf -d "$program")
sections=$(readelf -SW "$program") symbols=$(nm -D "$program")
grep -q 'Type:.*DYN' <<<"$header" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "no BIND_NOW: RELRO is partial"
grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "no fortified functions"
! grep -q '\.comment\|\.symtab' <<<"$sections" || fail "not stripped of .comment and symbols"
echo "== metainfo and desktop entry"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$contents"/usr/share/applications/*.desktop

[ "${1:-}" = --try-install ] || exit 0
if [ "$(id -u)" != 0 ] || dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q installed; then
  echo "== install, start and removal skipped: not root, or a tessaly package is installed already"
  exit 0
fi
echo "== install, start and removal"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
tessaly --version
home=$(mktemp -d)
status=0
XDG_DATA_HOME="$home" QT_QPA_PLATFORM=offscreen timeout 5 tessaly-desktop || status=$?
[ -e "$home/tessaly/config.xml" ] && [ "$status" = 124 ] ||
  fail "the installed program did not start and keep running (status $status)"
rm -rf "$home"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq tessaly
[ ! -e /usr/bin/tessaly ] && [ ! -e /usr/share/doc/tessaly ] || fail "files left after removal"
echo "installed, started and removed $deb"
