#!/usr/bin/env bash
# Runs every benchmark and prints one table, each figure beside its peer from the same run.
# Usage: bench/run.sh   (builds in build/ as the test command does; run it on a quiet machine)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target xml_bench engine_bench shell_bench overview_bench >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build/bench/xml/xml_bench | tee "$out/xml"
build/bench/engine/engine_bench | tee "$out/engine"
QT_QPA_PLATFORM=offscreen build/bench/shell/shell_bench | tee "$out/shell"
QT_QPA_PLATFORM=offscreen build/bench/overview/overview_bench 2>/dev/null | tee "$out/overview"

# Figure from the line matching $2 in file $1: the $3rd number on that line.
figure() { grep -E "$2" "$out/$1" | head -1 | grep -oE '[-+]?[0-9]+(\.[0-9]+)?' | sed -n "$3p"; }
# The value of a "figure <key> <value>" line of any benchmark.
fig() { cat "$out"/* | awk -v key="$1" '$1 == "figure" && $2 == key { print $3; exit }'; }

echo
echo "| figure | Tessaly | peer | ratio | target |"
echo "|---|---|---|---|---|"
for items in 10000 1000000; do
  row=$(awk -v n="$items" '$1 == n' "$out/xml")
  read -r _ _ load build save pugi ratio <<<"$(echo "$row" | tr -d '|')"
  echo "| XML parse, $items items | $load MB/s | pugixml $pugi MB/s | $ratio | ≥ 0.5 |"
  echo "| save (SaveToFile), $items items | $save MB/s | text build $build MB/s | | |"
done
echo "| start-up to idle | $(figure shell 'start-up to idle' 2) ms | bare Qt window $(figure shell 'start-up to idle' 1) ms | $(figure shell 'start-up to idle' 3) | < 1.3 |"
echo "| peak memory | $(figure shell 'peak memory' 2) MB | bare Qt window $(figure shell 'peak memory' 1) MB | $(figure shell 'peak memory' 3) | < 1.3 |"
echo "| start-up with 65,536 items | $(figure shell '65,536 items' 4) ms | | | ≤ +50 ms |"
echo "| engine load, 65,536 items + 1,000 recipes | $(fig engine.load_us) µs | | | < 50 ms |"
echo "| grade selection, 65,536 items | $(fig engine.grade_selection_us) µs | | | < 1 ms |"
echo "| one calculation with packing | $(fig engine.calculation_us) µs | | | < 10 µs |"
echo "| click to report | $(figure shell 'click to report' 1) ms | | | < 16 ms |"
# The overview's lines "figure <key> <value>".
overview() { grep "^figure overview.$1 " "$out/overview" | awk '{print $3}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "| overview rows, 1,000 recipes | $(overview rows_us) µs | 1,000 reports $(overview reports_us) µs | $(ratio "$(overview rows_us)" "$(overview reports_us)") | < 1 ms |"
echo "| overview shown and idle, 1,000 recipes | $(overview window_ms) ms | plain Qt table $(overview plain_window_ms) ms | $(ratio "$(overview window_ms)" "$(overview plain_window_ms)") | < 50 ms |"
echo "| overview re-sort, 1,000 rows | $(overview resort_ms) ms | plain Qt table $(overview plain_resort_ms) ms | $(ratio "$(overview resort_ms)" "$(overview plain_resort_ms)") | < 5 ms |"
