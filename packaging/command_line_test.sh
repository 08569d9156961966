#!/usr/bin/env bash
# The program's answers on the terminal: --help and --version end it with status 0 before any
# window exists (no display platform is even offered), and a start outside a data folder says
# on standard error where the launcher's data folder is, besides showing its message box.
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

expect() {  # what, text, pattern
  grep -q -- "$3" <<<"$2" || { printf '%s lacks "%s":\n%s\n' "$1" "$3" "$2"; exit 1; }
}

for option in --help --version; do
  output=$(QT_QPA_PLATFORM=no-such-platform "$program" "$option" 2>"$folder/stderr") ||
    { echo "$option ended with status $?"; exit 1; }
  [ ! -s "$folder/stderr" ] || { echo "$option wrote to standard error:"; cat "$folder/stderr"; exit 1; }
  case $option in
    --help) expect --help "$output" "^Usage: tessaly" && expect --help "$output" "--version" ;;
    --version) expect --version "$output" "^tessaly [0-9]" ;;
  esac
done

# Without its files the program waits at the message box; the hint comes before it.
printf 'x' >recipes.xml
export XDG_DATA_HOME="$folder/data-home"
# The timeout kills the program, whose lock and socket would otherwise stay in /tmp.
mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR="$folder/runtime"
QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$folder/stderr" || true
hint=$(cat "$folder/stderr")
expect hint "$hint" "missing from the working folder $folder: config.xml, items.xml$"
expect hint "$hint" "tessaly-desktop prepares the data folder $XDG_DATA_HOME/tessaly"
echo "answers --help and --version, and hints at the data folder"
