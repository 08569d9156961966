#!/usr/bin/env bash
# Builds Tessaly with every test and runs them through CTest, three times over, and builds and
# checks the Debian package:
#   build/           the suite as users get the program;
#   build-release/   the Debian package, hardened and stripped, that lintian and the AppStream
#                    and desktop-entry validators must accept; as root it is also installed,
#                    started and removed again (scripts/package.sh);
#   build-sanitize/  the same suite under AddressSanitizer, UndefinedBehaviorSanitizer and
#                    LeakSanitizer: any report fails the run;
#   build-fuzz/      the libFuzzer targets (clang), each for a bounded time on top of its corpus.
# Each is a preset of CMakePresets.json (default, sanitize, fuzz), which also holds the
# sanitizers' settings.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

scripts/deps.sh test

echo "== Test suite"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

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
