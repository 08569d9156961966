#!/bin/bash
# Takes the pictures of docs/ from the program built in build/, run on the sample data under a
# virtual display: the main window, the report of its first calculation, the recipe overview
# opened from the report and the purchase plan of its best row, for 1000 units and from a sum;
# then, in a second run with a
# market fee of 5 % set, the overview again; in a third, the overview ranked by a sum of 500000
# (`budget` alone); and the price history window (`history` alone). Needs xvfb, xauth, imagemagick and xdotool
# (apt-get install -y xvfb xauth imagemagick xdotool).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/src/shell/tessaly"
history_picture="$root/build/tests/shell/history_picture"
[ "${1:-}" = history ] || [ -x "$program" ] || { echo "build the program first: cmake --build build --target tessaly" >&2; exit 1; }

if [ -z "${TESSALY_SHOOTING:-}" ]; then
  exec env TESSALY_SHOOTING=1 xvfb-run -a -s "-screen 0 1600x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The overview's own preferences start fresh, showing every grade.
export LC_ALL=ru_RU.UTF-8

cd "$work"
pid=
window_named() {
  for _ in $(seq 150); do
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
# Starts the program in a folder of its own on fresh sample data and preferences (the given lines
# added to them), and takes the pictures named: main window, report, overview, plan ("-" for
# none), the plan from a sum; with a seventh, that sum typed into the overview's budget first.
shoot() {
  export XDG_CONFIG_HOME="$work/$4/settings"
  mkdir -p "$XDG_CONFIG_HOME/Tessaly"
  printf '[overview]\ngrade=\n%s' "$1" >"$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"
  cp "$root"/examples/*.xml "$work/$4"/
  cd "$work/$4"
  "$program" &
  pid=$!
  local main report overview plan
  main=$(window_named Tessaly)
  sleep 1
  [ "$2" = - ] || import -window "$main" "$root/docs/$2"
  click_in "$main" 55 329  # b_calc
  report=$(window_named 'Результаты расчета')
  sleep 1
  [ "$3" = - ] || import -window "$report" "$root/docs/$3"
  click_in "$report" 65 443  # b_overview
  overview=$(window_named 'Обзор рецептов')
  sleep 1
  if [ -n "${7:-}" ]; then
    # The budget field comes just before the table in the keyboard order.
    xdotool key --window "$overview" shift+Tab
    xdotool type --delay 50 "$7"
    sleep 1
    # Back to the table, on its first row: the best for the sum.
    xdotool key Tab ctrl+Home
    sleep 0.5
  fi
  import -window "$overview" "$root/docs/$4"
  if [ "$5" != - ]; then
    # The row's menu, from the keyboard: it takes the current row, the best one.
    xdotool key --window "$overview" Menu
    sleep 0.5
    xdotool key Down Return
    plan=$(window_named 'План закупки')
    sleep 1
    import -window "$plan" "$root/docs/$5"
    if [ -n "${6:-}" ]; then
      # The same row's plan from a sum: the target's number, then its list two entries past
      # the packs, to "на сумму, а.".
      xdotool key --window "$plan" Tab
      xdotool type --window "$plan" 500000
      xdotool key --window "$plan" Tab Down Down Down
      sleep 1
      import -window "$plan" "$root/docs/$6"
    fi
  fi
  kill $pid
  wait $pid 2>/dev/null || true
}
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
# The price history window on the sample data with a week of made-up prices of Soulshot D.
shoot_history() {
  export XDG_CONFIG_HOME="$work/history/settings"
  mkdir -p "$XDG_CONFIG_HOME/Tessaly"
  printf '[history]\nperiod=0\n' >"$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"  # the last 7 days
  cp "$root"/examples/*.xml "$work/history"/
  cd "$work/history"
  "$history_picture" &
  pid=$!
  local history
  history=$(window_named 'История цен')
  sleep 1
  import -window "$history" "$root/docs/history.png"
  kill $pid
  wait $pid 2>/dev/null || true
}
if [ "${1:-}" = history ]; then shoot_history; echo "docs/history.png taken"; exit; fi
shoot_budget() { shoot "" - - overview-budget.png - "" 500000; }
if [ "${1:-}" = budget ]; then shoot_budget; echo "docs/overview-budget.png taken"; exit; fi
shoot "" main-window.png report.png overview.png plan.png plan-budget.png
shoot $'[market]\nfeePercent=5\n' - - overview-fee.png -
shoot_budget
shoot_history
echo "docs/main-window.png, report.png, overview.png, plan.png, plan-budget.png, overview-fee.png, overview-budget.png and history.png taken"
