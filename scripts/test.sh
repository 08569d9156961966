#!/usr/bin/env bash
# Builds Tessaly with every test and runs them through CTest, three times over, and builds and
# checks the Debian package:
#   build/           the suite as users get the program;
#   build-release/   the Debian package, hardened and stripped, that lintian and the AppStream
#                    and desktop-entry validators must accept; as root it is also installed,
#                    started and removed again (scripts/package.sh);
#   build-sanitize/  the same suite under AddressSanitizer, UndefinedBehaviorSanitizer and
#                    LeakSanitizer: any report fails the run;
#   build-fuzz/      the libFuzzer targets (clang), each for a bounded time on top of its corpus;
#   build-windows-engine/  the engine and its tests cross-built for Windows with MinGW-w64 and run
#                    under wine, with SQLite and GoogleTest for Windows from
#                    scripts/windows-libraries.sh (cached outside the clone).
# Each is a preset of CMakePresets.json (default, sanitize, fuzz, windows-engine), which also holds
# the sanitizers' settings.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

scripts/deps.sh test

echo "== Test suite"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

echo "== Engine on Windows (wine)"
started=$SECONDS
scripts/windows-libraries.sh
# A wine prefix of the suite's own, its server kept running for the whole tier and one program
# run before the tests: a server starting while several tests start, or a first start that makes
# the prefix, hangs or fails them. Its output goes nowhere, or it would hold this script's.
export WINEPREFIX=$HOME/.cache/tessaly/wine-tests WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 ||
  { echo "wineserver does not start: run scripts/deps.sh test" >&2; exit 1; }
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 ||
  { echo "wine cannot run a Windows program in $WINEPREFIX" >&2; exit 1; }
cmake --preset windows-engine
cmake --build --preset windows-engine -j"$jobs"
ctest --preset windows-engine -j"$jobs"
/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
trap - EXIT
echo "Engine on Windows: $((SECONDS - started)) s"

echo "== Debian package"
scripts/package.sh --try-install

echo "== Test suite under the sanitizers"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== Fuzzing"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"
