#!/usr/bin/env bash
# A player's day with Tessaly, worked through the windows with the mouse and the keys on the X
# display that DISPLAY names: prices typed, another recipe and craft type chosen, Расчет, the
# report copied, the recipe overview opened, a price pasted into it, and the program closed. The
# program runs in the working folder DATA, which holds its data files.
#   day.sh DATA OUT COMMAND...
# writes into OUT: report.txt (the copied report), config.xml (as the close saved it) and a
# picture of each window on the way (*.png). Used by zip_test.sh for the Windows build under wine
# and for the Linux build alike, whose results must be equal.
set -euo pipefail
data=$1 out=$2
shift 2
mkdir -p "$out"

fail() {
  echo "day: $*" >&2
  exit 1
}

# The visible window of this exact title (a program's hidden 1x1 windows share their titles).
window_named() {
  local title=$1 w
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [[ $(xdotool getwindowname "$w" 2>/dev/null) == "$title" ]] || continue
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if ((WIDTH > 1 && HEIGHT > 1)); then
        echo "$w"
        return
      fi
    done
    sleep 0.1
  done
  fail "no window \"$title\" within 10 s"
}

# A click at a place inside a window; the window gets the focus with it. The pointer comes from
# beside the place and rests there first: wine drops a click that comes with the move into a
# window not yet active, and one given again takes effect only after a move.
click_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2 + 4)) $((Y + $3 + 4))
  sleep 0.1
  xdotool mousemove $((X + $2)) $((Y + $3))
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

# A click that closes its window, given again while the window stays: under wine the first click
# on a window that the closing of a modal one left inactive only activates it.
# It gets the keyboard focus and the pointer comes from its middle before each try.
click_to_close() {
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.3
    click_in "$@"
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    [[ $(xwininfo -id "$1" 2>/dev/null) == *IsViewable* ]] || return 0
  done
}

# The field at a place takes a new value, typed over the old one.
type_into() {
  click_in "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type --delay 30 "$4"
  xdotool key Tab
  sleep 0.2
}

# The window's copy (Ctrl+C after a click at a place in it) into a file; tried again while the
# clipboard still holds what it held before, since under wine a click may not reach the window.
copy_from() {
  echo -n "(empty)" | xclip -i -selection clipboard >/dev/null 2>&1
  for _ in 1 2 3; do
    click_in "$1" "$2" "$3"
    xdotool key ctrl+c
    sleep 0.5
    xclip -o -selection clipboard >"$4"
    [[ $(cat "$4") != "(empty)" ]] && return
  done
  fail "nothing copied from the window"
}

picture() {
  sleep 0.5
  import -window "$1" "$out/$2.png"
}

cd "$data"
"$@" &
program=$!
main=$(window_named Tessaly)
picture "$main" main
# Places in the main window's client area, the same on both systems (docs/main-window.png).
type_into "$main" 200 62 9      # the product's price
type_into "$main" 330 37 110    # D Grade crystal
type_into "$main" 330 186 11    # Soul Ore
click_in "$main" 115 37         # the recipe list: the next recipe
xdotool key Down Return
sleep 0.3
click_in "$main" 25 236         # craft type: by crystallising items
click_in "$main" 55 329         # Расчет
report=$(window_named 'Результаты расчета')
picture "$report" report
copy_from "$report" 250 200 "$out/report.txt"
click_in "$report" 65 443       # Обзор рецептов…
overview=$(window_named 'Обзор рецептов')
picture "$overview" overview
# The overview's own copy of its rows, with one price changed, pasted back.
copy_from "$overview" 60 140 "$out/overview.txt"  # the table's first row
awk -F '\t' 'BEGIN { OFS = "\t" } NR == 2 { $6 = 12 } { print }' "$out/overview.txt" |
  xclip -i -selection clipboard >/dev/null 2>&1  # it serves the clipboard in the background
xdotool key ctrl+v
box=$(window_named 'Вставить цены')
picture "$box" paste
xdotool key Return
sleep 0.3
xdotool key Escape               # the overview closes
sleep 0.3
click_to_close "$report" 455 443  # Закрыть
click_to_close "$main" 445 329  # Выход
for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end within 10 s of Выход"
cp config.xml "$out/config.xml"
