#!/usr/bin/env bash
# The portable zip as a player uses it: unzipped into a folder whose name has a space and
# Cyrillic letters, and started there under wine on the X display that DISPLAY names.
#   zip_test.sh ZIP LINUX_TESSALY PICTURES
# Checks that the main window comes up within 10 s of a start from another folder; that the
# day of day.sh gives the same report and the same config.xml bytes as the Linux build, and the
# same price history, read back by a second start; that a second start in the folder raises the
# first and ends; and that a read-only config.xml is told at the start and at the close. The
# pictures of every window on the way go to PICTURES (wine-*.png, linux-*.png).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$1")
linux=$(realpath "$2")
pictures=$(mkdir -p "$3" && realpath "$3")
wine=/usr/lib/wine/wine64
export WINEDEBUG=-all

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "zip_test: $*" >&2
  exit 1
}
pass() { echo "zip_test: $*"; }

# The visible windows of this exact title, one a line: id width height.
windows_named() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == "$1" ]] || continue
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ((WIDTH > 1 && HEIGHT > 1)) && echo "$w $WIDTH $HEIGHT"
  done
  return 0
}
# Waits up to `seconds` for `count` visible windows of the title.
wait_windows() {
  local title=$1 count=$2 tenths=$(($3 * 10))
  for _ in $(seq "$tenths"); do
    (($(windows_named "$title" | wc -l) >= count)) && return 0
    sleep 0.1
  done
  return 1
}
# A click on the main window's Выход, the pointer coming from beside it (wine drops a click that
# comes with the move into a window not yet active).
click_exit() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + 449)) $((Y + 333)) sleep 0.2 mousemove $((X + 445)) $((Y + 329)) \
    sleep 0.2 click 1
}
ended_within() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Russian regional settings, which wine gives the program as the user's locale; where the system
# lacks them they are built for the run. Wine takes the folder's Cyrillic name through them too.
if ! locale -a | grep -qix 'ru_RU.utf-\?8'; then
  mkdir "$work/locales"
  localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" >/dev/null 2>&1 ||
    fail "cannot build the locale ru_RU.UTF-8 (Debian's locales package)"
  export LOCPATH=$work/locales
fi
export LC_ALL=ru_RU.UTF-8

unzip -q "$zip" -d "$work/Мои программы"
folder=$(echo "$work/Мои программы"/tessaly-*-windows-x64)
[[ -x $folder/tessaly.exe ]] || fail "no tessaly.exe in the zip's folder"
mkdir "$work/elsewhere" "$work/linux"
cp "$folder"/{config,recipes,items}.xml "$work/linux/"
# The Linux build's preferences start fresh too.
export XDG_CONFIG_HOME=$work/linux-settings

# The day on both builds; the Windows one started from another folder, as a shortcut may.
"$here/day.sh" "$work/linux" "$work/linux-day" "$linux"
"$here/day.sh" "$folder" "$work/wine-day" env -C "$work/elsewhere" "$wine" "$folder/tessaly.exe"
for picture in "$work"/linux-day/*.png; do cp "$picture" "$pictures/linux-${picture##*/}"; done
for picture in "$work"/wine-day/*.png; do cp "$picture" "$pictures/wine-${picture##*/}"; done
cmp "$work/linux-day/report.txt" "$work/wine-day/report.txt" ||
  fail "the report differs from the Linux build's: $(diff "$work"/{linux,wine}-day/report.txt)"
cmp "$work/linux-day/config.xml" "$work/wine-day/config.xml" ||
  fail "config.xml differs from the Linux build's"
pass "the day under wine gives the Linux build's report ($(wc -l <"$work/wine-day/report.txt") lines) and config.xml bytes"

prices() {
  python3 - "$1" <<'EOF'
import sqlite3, sys
for key, value in sqlite3.connect(sys.argv[1]).execute(
        "SELECT k.key, c.value FROM price_change c JOIN price_key k ON k.id = c.price_key "
        "ORDER BY c.id"):
    print(key, value)
EOF
}
[[ -s $folder/history.sqlite ]] || fail "no history.sqlite beside config.xml"
[[ $(prices "$folder/history.sqlite") == "$(prices "$work/linux/history.sqlite")" ]] ||
  fail "the price history differs from the Linux build's"
pass "the price history holds the Linux build's $(prices "$folder/history.sqlite" | wc -l) changes"

# A start in the folder: the main window within 10 s, and no box, so the history read back.
"$wine" "$folder/tessaly.exe" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
began=$(date +%s.%N)
wait_windows Tessaly 1 10 || fail "no main window within 10 s"
pass "the main window is up $(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $began }") s after the start"
sleep 1
(($(windows_named Tessaly | wc -l) == 1)) || fail "a box came up at a start on the day's files"
import -window "$(windows_named Tessaly | cut -d' ' -f1)" "$pictures/wine-second-day.png"

# A second start in the same folder calls the first to the front and ends.
"$wine" "$folder/tessaly.exe" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
ended_within "$second" 15 || fail "a second start in the folder did not end"
kill -0 "$first" 2>/dev/null || fail "the first copy ended at a second start"
(($(windows_named Tessaly | wc -l) == 1)) || fail "a second start showed a window of its own"
pass "a second start in the folder raised the first and ended"
click_exit "$(windows_named Tessaly | cut -d' ' -f1)"
ended_within "$first" 10 || fail "the program did not end within 10 s of Выход"

# A read-only config.xml (FILE_ATTRIBUTE_READONLY): told at the start, and the close that cannot
# save asks what to do.
(cd "$folder" && "$wine" cmd /c attrib +r config.xml)
before=$(sha256sum <"$folder/config.xml")
"$wine" "$folder/tessaly.exe" >"$work/read-only.log" 2>&1 &
locked=$!
pids+=("$locked")
# The warning comes before the main window, as the only window of the program.
wait_windows Tessaly 1 10 || fail "no warning of the read-only config.xml at the start"
sleep 0.5
box=$(windows_named Tessaly | sort -k2n | head -1 | cut -d' ' -f1)
import -window "$box" "$pictures/wine-read-only-start.png"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
main=
for _ in $(seq 100); do
  main=$(windows_named Tessaly | cut -d' ' -f1 | grep -vx "$box" | head -1) || true
  [[ -n $main ]] && break
  sleep 0.1
done
[[ -n $main ]] || fail "no main window within 10 s of the warning at the start"
sleep 0.5
click_exit "$main"
wait_windows Tessaly 2 10 || fail "no failed-save box at the close"
sleep 0.5
box=$(windows_named Tessaly | cut -d' ' -f1 | grep -vx "$main" | head -1)
import -window "$box" "$pictures/wine-read-only-close.png"
kill "$locked"
[[ $(sha256sum <"$folder/config.xml") == "$before" ]] || fail "the read-only config.xml changed"
pass "a read-only config.xml is told at the start and its close asks what to do"
