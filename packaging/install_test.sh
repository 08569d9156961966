#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop user gets a working entry:
# the program, its launcher, the menu entry with its Russian name, the icon and the sample data,
# and that the launcher seeds the user's data folder from the installed samples.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/tessaly bin/tessaly-desktop share/applications/tessaly.desktop \
            share/icons/hicolor/scalable/apps/tessaly.svg share/tessaly/examples/config.xml \
            share/tessaly/examples/recipes.xml share/tessaly/examples/items.xml; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -q '^Name\[ru\]=' "$prefix/share/applications/tessaly.desktop"
grep -q '^Comment\[ru\]=' "$prefix/share/applications/tessaly.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tessaly.desktop"
fi

# The launcher, with the program replaced by one that shows where it was started.
mv "$prefix/bin/tessaly" "$prefix/bin/tessaly.real"
printf '#!/bin/sh\npwd\n' >"$prefix/bin/tessaly"
chmod +x "$prefix/bin/tessaly"
export XDG_DATA_HOME="$prefix/home-data"
started_in=$("$prefix/bin/tessaly-desktop")
[ "$started_in" = "$XDG_DATA_HOME/tessaly" ] || { echo "started in $started_in"; exit 1; }
cmp "$XDG_DATA_HOME/tessaly/config.xml" "$prefix/share/tessaly/examples/config.xml"
echo "installed and launched from $prefix"
