#!/usr/bin/env bash
# Makes the portable Windows build, tessaly-<version>-windows-x64.zip in build-windows/, from a
# fresh clone on Debian 12, and proves it under wine:
#   1. the libraries and Qt for Windows from Debian's own sources, each into the cache outside
#      the clone (scripts/windows-libraries.sh, scripts/qt-windows.sh: minutes the first time,
#      seconds after);
#   2. the program and its tests cross-built with MinGW-w64 (the `windows` preset, -Werror);
#   3. the tests under wine on a virtual display, the window tests on Qt's Windows platform, one
#      at a time;
#   4. the zip (CPack), unzipped into a fresh folder and run there under wine beside the Linux
#      build (packaging/windows/zip_test.sh), with pictures of its windows in
#      build-windows/pictures.
# Each step says how long it took. Usage: scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cache=${TESSALY_WINDOWS_CACHE:-$HOME/.cache/tessaly/windows}

timed() {
  local what=$1 start=$SECONDS
  shift
  echo "== $what"
  "$@"
  echo "== $what: $((SECONDS - start)) s"
}

timed "Packages" scripts/deps.sh test
timed "SQLite and GoogleTest for Windows" scripts/windows-libraries.sh
timed "Qt for Windows" scripts/qt-windows.sh >/dev/null

# wine's own settings live in the cache too; one server and a warm-up before the tests, whose
# first starts would otherwise wait for wine to make its prefix and start its server.
export WINEPREFIX=${WINEPREFIX:-$cache/wine} WINEDEBUG=-all

timed "Program and tests for Windows" bash -c "
  cmake --preset windows >/dev/null && cmake --build --preset windows -j$jobs"

# A display of its own for the run: the window tests and the zip's run share it.
display_log=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_log" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -s $display_log ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$display_log")
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 || true

# Russian regional settings for wine's user locale, built for the run where the system lacks them.
if ! locale -a | grep -qix 'ru_RU.utf-\?8'; then
  [[ -d $cache/locales/ru_RU.UTF-8 ]] || localedef -i ru_RU -f UTF-8 "$cache/locales/ru_RU.UTF-8"
  export LOCPATH=$cache/locales
fi
# A failing test does not stop the zip from being made; the run still ends in failure.
failed=()
timed "Tests under wine" ctest --preset windows -j"$jobs" || failed+=("the tests under wine")

timed "Zip" bash -c "cd build-windows && cpack -G ZIP >/dev/null"
zip=$(ls build-windows/tessaly-*-windows-x64.zip)
# The zip's day is compared with the Linux build's.
timed "The Linux program" bash -c "
  cmake --preset default >/dev/null && cmake --build --preset default -j$jobs --target tessaly"
timed "The zip under wine" packaging/windows/zip_test.sh "$zip" build/src/shell/tessaly \
  build-windows/pictures || failed+=("the zip's run under wine")
echo "Made $zip"
if ((${#failed[@]})); then
  echo "windows: failed: ${failed[*]}" >&2
  exit 1
fi
