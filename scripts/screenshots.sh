#!/bin/bash
# Takes the pictures of docs/ from the program built in build/, run on the sample data under a
# virtual display: the main window, the report of its first calculation, the recipe overview
# opened from the report, and the purchase plan of the overview's best row. Needs xvfb, xauth, imagemagick and xdotool
# (apt-get install -y xvfb xauth imagemagick xdotool).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/src/shell/tessaly"
[ -x "$program" ] || { echo "build the program first: cmake --build build --target tessaly" >&2; exit 1; }

if [ -z "${TESSALY_SHOOTING:-}" ]; then
  exec env TESSALY_SHOOTING=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/examples/*.xml "$work"/
# The overview's own preferences start fresh, showing every grade.
export XDG_CONFIG_HOME="$work/settings" LC_ALL=ru_RU.UTF-8
mkdir -p "$XDG_CONFIG_HOME/Tessaly"
printf '[overview]\ngrade=\n' >"$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"

cd "$work"
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT

window_named() {
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" = "$1" ] && { echo "$w"; return; }
    done
    sleep 0.2
  done
  echo "no window $1" >&2
  exit 1
}
click_in() {  # window, x, y within it
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

main=$(window_named Tessaly)
sleep 1
import -window "$main" "$root/docs/main-window.png"
click_in "$main" 55 329  # b_calc
report=$(window_named 'Результаты расчета')
sleep 1
import -window "$report" "$root/docs/report.png"
click_in "$report" 65 443  # b_overview
overview=$(window_named 'Обзор рецептов')
sleep 1
import -window "$overview" "$root/docs/overview.png"
# The row's menu, from the keyboard: it takes the current row, the best one.
xdotool key --window "$overview" Menu
sleep 0.5
xdotool key Down Return
plan=$(window_named 'План закупки')
sleep 1
import -window "$plan" "$root/docs/plan.png"
echo "docs/main-window.png, docs/report.png, docs/overview.png and docs/plan.png taken"
