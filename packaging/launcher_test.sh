#!/usr/bin/env bash
# The launcher's rules for the user's data folder, across package upgrades: config.xml is the
# user's and is never replaced; a catalogue that is still the copy a package placed follows the
# newer package; an edited one is kept. Folders prepared by the earlier launcher, which kept no
# record, are told apart by the package's list of the catalogues it shipped.
set -euo pipefail
launcher=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"
samples="$prefix/share/tessaly/examples"
mkdir -p "$prefix/bin" "$samples"
cp "$launcher" "$prefix/bin/tessaly-desktop"
printf '#!/bin/sh\npwd\n' >"$prefix/bin/tessaly"
chmod +x "$prefix/bin/tessaly" "$prefix/bin/tessaly-desktop"
# The earlier package shipped the catalogues of release 0.
(cd "$root" && for file in recipes items; do echo "$file 0" >$file.xml; done &&
  sha256sum recipes.xml items.xml >"$samples/earlier-catalogues.sha256")

ship() {  # release: installs the samples of that release
  for file in config recipes items; do echo "$file $1" >"$samples/$file.xml"; done
}
start() {
  [ "$("$prefix/bin/tessaly-desktop")" = "$data" ] || { echo "$case: started elsewhere"; exit 1; }
}
expect() {  # file, content
  [ "$(cat "$data/$1")" = "$2" ] || { echo "$case: $1 holds '$(cat "$data/$1")', not '$2'"; exit 1; }
}
new_case() {
  case=$1
  export XDG_DATA_HOME="$root/$case"
  data="$XDG_DATA_HOME/tessaly"
}

new_case new-folder
ship 1 && start
expect config.xml "config 1" && expect recipes.xml "recipes 1" && expect items.xml "items 1"
start  # a second start of the same release changes nothing
expect config.xml "config 1" && expect recipes.xml "recipes 1" && expect items.xml "items 1"

new_case untouched-follow-the-package
ship 1 && start
ship 2 && start
expect config.xml "config 1" && expect recipes.xml "recipes 2" && expect items.xml "items 2"

new_case edited-kept-through-upgrades
ship 1 && start
ship 2 && start
echo "my items" >"$data/items.xml"
echo "my prices" >"$data/config.xml"
ship 3 && start
expect config.xml "my prices" && expect recipes.xml "recipes 3" && expect items.xml "my items"
ship 4 && start
expect items.xml "my items" && expect recipes.xml "recipes 4"

new_case earlier-launcher-folder
mkdir -p "$data"
echo "config 0" >"$data/config.xml"
echo "recipes 0" >"$data/recipes.xml"
echo "my items" >"$data/items.xml"
ship 2 && start
expect config.xml "config 0" && expect recipes.xml "recipes 2" && expect items.xml "my items"

new_case deleted-catalogue-restored
ship 1 && start
echo "my recipes" >"$data/recipes.xml"
rm "$data/items.xml"
ship 2 && start
expect recipes.xml "my recipes" && expect items.xml "items 2"
echo "the launcher keeps config.xml and edited catalogues, and updates untouched ones"
