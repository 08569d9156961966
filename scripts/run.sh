#!/usr/bin/env bash
# Builds Tessaly and starts it in a working folder seeded from examples/.
# The folder (run/ in the checkout) keeps the prices you save between runs; examples/ stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake --preset default
cmake --build --preset default -j"$(nproc)" --target tessaly

mkdir -p run
for file in config.xml recipes.xml items.xml; do
  [ -e "run/$file" ] || cp "examples/$file" "run/$file"
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tessaly is a desktop program and there is no display here (DISPLAY is not set)." >&2
  echo "Start it on a desktop, or under a virtual display:" >&2
  echo "  apt-get install -y xvfb xauth && xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
cd run
exec ../build/src/shell/tessaly
