#!/usr/bin/env bash
# Runs every benchmark and prints one table, each figure beside its peer from the same run.
# Usage: bench/run.sh   (builds in build/ as the test command does; run it on a quiet machine)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target xml_bench engine_bench history_bench history_window_bench shell_bench overview_bench >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build/bench/xml/xml_bench | tee "$out/xml"
build/bench/engine/engine_bench | tee "$out/engine"
build/bench/history/history_bench | tee "$out/history"
QT_QPA_PLATFORM=offscreen build/bench/shell/shell_bench | tee "$out/shell"
QT_QPA_PLATFORM=offscreen build/bench/overview/overview_bench 2>/dev/null | tee "$out/overview"
QT_QPA_PLATFORM=offscreen build/bench/history/history_window_bench 2>/dev/null | tee "$out/history_window"

# The value of a `figure <key> <value>` line that a benchmark printed.
fig() { grep -h "^figure $1 " "$out"/* | head -1 | awk '{print $3}'; }

echo
echo "| figure | Tessaly | peer | ratio | target |"
echo "|---|---|---|---|---|"
for items in 10000 65536 100000 1000000; do
  echo "| XML load from bytes, $items items | $(fig xml.bytes_load_mbs.$items) MB/s | pugixml $(fig xml.pugixml_bytes_mbs.$items) MB/s | $(fig xml.bytes_load_ratio.$items) | ≥ 0.6 |"
  echo "| XML load from the file, $items items | $(fig xml.load_mbs.$items) MB/s | pugixml $(fig xml.pugixml_mbs.$items) MB/s | $(fig xml.load_ratio.$items) | ≥ 0.6 |"
done
echo "| XML load MB/s, 1000000 against 10000 items | $(fig xml.load_mbs.1000000) MB/s | $(fig xml.load_mbs.10000) MB/s | $(awk -v a="$(fig xml.load_mbs.1000000)" -v b="$(fig xml.load_mbs.10000)" 'BEGIN{printf "%.2f", a/b}') | ≥ 0.67 |"
for items in 10000 65536 1000000; do
  echo "| memory held, $items items | $(fig xml.held_mb.$items) MB, $(fig xml.held_per_file.$items) × the file | pugixml $(fig xml.pugixml_held_mb.$items) MB, $(fig xml.pugixml_held_per_file.$items) × | $(fig xml.held_against_pugixml.$items) | ≤ 1 |"
done
echo "| freeing a document, 65536 items | $(fig xml.free_ms.65536) ms | | | next to nothing |"
for items in 10000 1000000; do
  echo "| save (SaveToFile), $items items | $(fig xml.save_mbs.$items) MB/s | text build $(fig xml.build_mbs.$items) MB/s | | |"
done
echo "| start-up to idle | $(fig shell.start_ms) ms | bare Qt window $(fig shell.bare_start_ms) ms | $(fig shell.start_ratio) | < 1.3 |"
echo "| start-up to idle, same widgets | $(fig shell.start_ms) ms | same-widget Qt window $(fig shell.widgets_start_ms) ms | $(fig shell.widgets_start_ratio) | ≤ 1.1 |"
echo "| peak memory | $(fig shell.peak_mb) MB | bare Qt window $(fig shell.bare_peak_mb) MB | $(fig shell.peak_ratio) | < 1.3 |"
echo "| start-up with 65,536 items | +$(fig shell.large_added_ms) ms | | | ≤ +60 ms |"
echo "| peak memory added by 65,536 items | +$(fig shell.large_added_peak_mb) MB | items.xml $(fig shell.large_items_mb) MB | $(fig shell.large_added_peak_per_file) | ≤ 3 |"
echo "| engine load, 65,536 items + 1,000 recipes | $(fig engine.load_us) µs | | | < 50 ms |"
echo "| grade selection, 65,536 items | $(fig engine.grade_selection_us) µs | | | < 1 ms |"
echo "| one calculation with packing | $(fig engine.calculation_us) µs | | | < 10 µs |"
echo "| one purchase plan | $(fig engine.plan_us) µs | one report $(fig engine.calculation_us) µs | $(awk -v a="$(fig engine.plan_us)" -v b="$(fig engine.calculation_us)" 'BEGIN{printf "%.2f", a/b}') | < 10 µs |"
echo "| one purchase plan with its lines | $(fig engine.plan_lines_us) µs | one report $(fig engine.calculation_us) µs | $(awk -v a="$(fig engine.plan_lines_us)" -v b="$(fig engine.calculation_us)" 'BEGIN{printf "%.2f", a/b}') | |"
echo "| one plan from a sum (500000а.) | $(fig engine.budget_plan_us) µs | one purchase plan $(fig engine.plan_us) µs | $(awk -v a="$(fig engine.budget_plan_us)" -v b="$(fig engine.plan_us)" 'BEGIN{printf "%.1f", a/b}') | < 50 µs |"
echo "| click to report | $(fig shell.click_ms) ms | | | < 16 ms |"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "| overview rows, 1,000 recipes | $(fig overview.rows_us) µs | 1,000 reports $(fig overview.reports_us) µs | $(ratio "$(fig overview.rows_us)" "$(fig overview.reports_us)") | < 1 ms |"
echo "| overview shown and idle, 1,000 recipes | $(fig overview.window_ms) ms | plain Qt table $(fig overview.plain_window_ms) ms | $(ratio "$(fig overview.window_ms)" "$(fig overview.plain_window_ms)") | < 50 ms |"
echo "| overview rows with a sum's plans (budget columns), 1,000 recipes | $(fig overview.budget_rows_us) µs | the rows alone $(fig overview.rows_alone_us) µs | $(ratio "$(fig overview.budget_rows_us)" "$(fig overview.rows_alone_us)") | < 16 ms |"
echo "| overview: a sum typed, its columns shown and idle, 1,000 recipes | $(fig overview.budget_window_ms) ms | overview shown and idle $(fig overview.window_again_ms) ms | $(ratio "$(fig overview.budget_window_ms)" "$(fig overview.window_again_ms)") | < 50 ms |"
echo "| overview re-sort, 1,000 rows | $(fig overview.resort_ms) ms | plain Qt table $(fig overview.plain_resort_ms) ms | $(ratio "$(fig overview.resort_ms)" "$(fig overview.plain_resort_ms)") | < 5 ms |"
echo "| purchase plan shown and idle (Ctrl+P) | $(fig shell.plan_ms) ms | overview shown and idle (Ctrl+O), sample data $(fig shell.overview_ms) ms | $(fig shell.plan_ratio) | < 50 ms |"
echo "| purchase plan shown and idle, 65,536 items | $(fig shell.large_plan_ms) ms | | | < 50 ms |"
echo "| price history: recording one event of 13 prices, 100,000 recorded | $(fig history.record_us) µs | CSV line appended with fsync $(fig history.csv_append_us) µs | $(ratio "$(fig history.record_us)" "$(fig history.csv_append_us)") | < 1 ms |"
echo "| price history: file size, 100,000 events | $(fig history.file_mb) MB | same changes as CSV text $(fig history.csv_mb) MB | $(ratio "$(fig history.file_mb)" "$(fig history.csv_mb)") | |"
echo "| price history: one recipe's changes (6 keys), 100,000 events | $(fig history.query_ms) ms | same rows read from the CSV file $(fig history.csv_query_ms) ms | $(ratio "$(fig history.query_ms)" "$(fig history.csv_query_ms)") | |"
echo "| price history: opening the file (its share of the start), 1,000,000 events | $(fig history.million_open_ms) ms | a history of one event $(fig history.one_event_open_ms) ms | $(ratio "$(fig history.million_open_ms)" "$(fig history.one_event_open_ms)") | not growing with the file |"
echo "| price history: opening after an unclean end (the whole file checked), 1,000,000 events | $(fig history.million_unclean_open_ms) ms | a history of one event $(fig history.one_event_open_ms) ms | $(ratio "$(fig history.million_unclean_open_ms)" "$(fig history.one_event_open_ms)") | |"
echo "| price history: one recipe's changes (6 keys, 150,000 rows), 1,000,000 events | $(fig history.million_query_ms) ms | a history of one event $(fig history.one_event_query_ms) ms | | < 50 ms |"
echo "| price history window opened, drawn and idle, 100,000 events (14,287 points of one recipe) | $(fig history.window_ms) ms | same rows read from the CSV file $(fig history.window_csv_ms) ms | $(ratio "$(fig history.window_ms)" "$(fig history.window_csv_ms)") | < 50 ms |"
echo "| price history window opened, drawn and idle, 1,000,000 events | $(fig history.window_million_ms) ms | a history of no event $(fig history.window_none_ms) ms | $(ratio "$(fig history.window_million_ms)" "$(fig history.window_none_ms)") | < 50 ms |"
echo "| price history window opened, drawn and idle, 1,000,000 events, the last 30 days | $(fig history.window_million_30_days_ms) ms | a history of no event $(fig history.window_none_30_days_ms) ms | $(ratio "$(fig history.window_million_30_days_ms)" "$(fig history.window_none_30_days_ms)") | < 50 ms |"
