#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop user and a packager see: the
# program and its launcher, the menu entry and the metainfo as their validators accept them, the
# icons, the manual pages as man renders them, the licence and changelog, and the sample data;
# and that the launcher seeds the user's data folder from the installed samples.
set -euo pipefail
build_dir=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
icons=share/icons/hicolor
for file in bin/tessaly bin/tessaly-desktop share/applications/org.tessaly.Tessaly.desktop \
            share/metainfo/org.tessaly.Tessaly.metainfo.xml $icons/scalable/apps/tessaly.svg \
            $icons/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/tessaly.png \
            share/man/man1/tessaly.1.gz share/man/man1/tessaly-desktop.1.gz \
            share/doc/tessaly/copyright share/doc/tessaly/changelog.gz \
            share/tessaly/examples/{config.xml,recipes.xml,items.xml,earlier-catalogues.sha256}; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

desktop_entry="$prefix/share/applications/org.tessaly.Tessaly.desktop"
grep -q '^Name\[ru\]=' "$desktop_entry"
grep -q '^Comment\[ru\]=' "$desktop_entry"
desktop-file-validate "$desktop_entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tessaly.Tessaly.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  file "$prefix/$icons/${size}x$size/apps/tessaly.png" | grep -q "PNG image data, $size x $size" ||
    { echo "the ${size}x$size icon is not a PNG of that size"; exit 1; }
done

# Each page renders without a warning, as lintian renders it, and names its command.
for page in tessaly tessaly-desktop; do
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" \
               2>"$prefix/warnings")
  [ ! -s "$prefix/warnings" ] || { cat "$prefix/warnings"; exit 1; }
  grep -q "^ *$page - " <<<"$rendered" || { echo "$page.1 names no $page"; exit 1; }
  for section in SYNOPSIS DESCRIPTION FILES "EXIT STATUS"; do
    grep -q "^$section" <<<"$rendered" || { echo "$page.1 has no $section"; exit 1; }
  done
done
grep -q '^License: Expat$' "$prefix/share/doc/tessaly/copyright"
zcat "$prefix/share/doc/tessaly/changelog.gz" | head -1 | grep -q "^tessaly ($version) " ||
  { echo "the changelog does not start at $version"; exit 1; }

# The launcher, with the program replaced by one that shows where it was started.
mv "$prefix/bin/tessaly" "$prefix/bin/tessaly.real"
printf '#!/bin/sh\npwd\n' >"$prefix/bin/tessaly"
chmod +x "$prefix/bin/tessaly"
export XDG_DATA_HOME="$prefix/home-data"
started_in=$("$prefix/bin/tessaly-desktop")
[ "$started_in" = "$XDG_DATA_HOME/tessaly" ] || { echo "started in $started_in"; exit 1; }
cmp "$XDG_DATA_HOME/tessaly/config.xml" "$prefix/share/tessaly/examples/config.xml"
echo "installed and launched from $prefix"
