#!/usr/bin/env bash
# Cross-builds with MinGW-w64 the two libraries that the engine and its tests link on Windows and
# Debian ships for Linux only:
#   SQLite      the amalgamation of the version of Debian's libsqlite3-dev, made from Debian's
#               sqlite3 source package (Debian's patches applied, Debian's compile options), which
#               a private APT configuration fetches without touching /etc/apt;
#   GoogleTest  from Debian's /usr/src/googletest.
# Each is built into a folder of the cache named for its version and the compiler's, outside the
# clone, so that a second run only checks them; the links "sqlite" and "googletest" in the cache
# name the current ones for the windows presets of CMakePresets.json.
# Usage: scripts/windows-libraries.sh   (the packages come from scripts/deps.sh test)
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
cache=$HOME/.cache/tessaly/windows
triple=x86_64-w64-mingw32
cc=$triple-gcc-posix

fail() {
  echo "windows-libraries: $*" >&2
  exit 1
}

# Runs a step with its output in the log; on failure shows the log's end and stops.
step() {
  local what=$1
  shift
  echo "   $what"
  if ! "$@" >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "$what failed (whole log: $log)"
  fi
}

installed_version() {
  dpkg-query -W -f='${db:Status-Status} ${source:Package} ${source:Version}' "$1" 2>/dev/null |
    sed -n 's/^installed //p'
}

for tool in "$cc" "$triple-ar" tclsh dpkg-source cmake; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/deps.sh test"
done
compiler=gcc$($cc -dumpfullversion)
read -r sqlite_source sqlite_version <<<"$(installed_version libsqlite3-dev)"
[[ -n $sqlite_version ]] || fail "libsqlite3-dev is not installed: run scripts/deps.sh test"
read -r _ googletest_version <<<"$(installed_version googletest)"
[[ -n $googletest_version ]] || fail "googletest is not installed: run scripts/deps.sh test"

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9 # one build at a time per cache
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$cache/build.log # kept after a failure

# Debian's source lists beside the binary ones, for apt-get source.
private_apt() {
  local apt=$work/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list" 2>/dev/null || true
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/${file##*/}"
  done
  for file in /etc/apt/sources.list.d/*.list; do
    [[ -e $file ]] && sed -n 's/^deb /deb-src /p' "$file" >"$apt/sources.list.d/${file##*/}"
  done
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::State::lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
EOF
  export APT_CONFIG=$apt/apt.conf
}

# The amalgamation compiled with the SQLITE_ options of Debian's own build (debian/rules).
build_sqlite() {
  local out=$1 source=$work/sqlite
  private_apt
  step "Reading Debian's source lists" apt-get update -q
  mkdir -p "$source"
  step "Fetching $sqlite_source $sqlite_version" \
    sh -c "cd '$source' && apt-get source -q --download-only '$sqlite_source=$sqlite_version'"
  step "Unpacking it with Debian's patches" \
    sh -c "cd '$source' && dpkg-source -x ./*.dsc tree"
  step "Making sqlite3.c" sh -c "cd '$source/tree' && ./configure -q && make sqlite3.c"
  local options
  options=$(sed -n '/^export CFLAGS += /,/[^\\]$/p' "$source/tree/debian/rules" |
    grep -o -- '-DSQLITE_[A-Z0-9_]*\(=[0-9]*\)\?' | tr '\n' ' ')
  [[ -n $options ]] || fail "no SQLITE_ options found in $sqlite_source's debian/rules"
  mkdir -p "$out/include" "$out/lib"
  # shellcheck disable=SC2086 # the options are one word each
  step "Compiling it with MinGW" \
    $cc -O2 -fno-strict-aliasing $options -c "$source/tree/sqlite3.c" -o "$work/sqlite3.o"
  step "Archiving libsqlite3.a" "$triple-ar" rcs "$out/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$source/tree/sqlite3.h" "$source/tree/sqlite3ext.h" "$out/include/"
}

build_googletest() {
  local out=$1
  step "Configuring /usr/src/googletest" cmake -S /usr/src/googletest -B "$work/googletest" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out"
  step "Building it" cmake --build "$work/googletest" -j"$(nproc)"
  step "Installing it" cmake --install "$work/googletest"
}

# Builds a library into its versioned folder unless it is there, then points the link at it.
# The folder appears whole or not at all.
cached() {
  local name=$1 version=$2 build=$3
  local folder=$name-$version-$compiler
  if [[ ! -d $cache/$folder ]]; then
    echo "== $name $version for Windows ($cache/$folder)"
    local started=$SECONDS
    : >"$log"
    "$build" "$work/$folder"
    mv "$work/$folder" "$cache/$folder"
    echo "   done in $((SECONDS - started)) s"
  fi
  ln -sfn "$folder" "$cache/$name"
}

cached sqlite "$sqlite_version" build_sqlite
cached googletest "$googletest_version" build_googletest
echo "Windows libraries: $cache/sqlite -> $(readlink "$cache/sqlite"), $cache/googletest -> $(readlink "$cache/googletest")"
