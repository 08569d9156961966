#!/usr/bin/env bash
# Builds Qt for Windows (x86-64, MinGW-w64) from Debian's own source packages: qtbase, Qt Charts
# and the Russian catalogue of Qt's standard texts. Debian's installed Qt of the same version is
# the host Qt that runs moc, rcc and uic during the cross build.
#
# The result lands in a cache outside the clone, in a folder named for the source versions, the
# options and the toolchain file, so a second run finds it and takes seconds; `qt` in the cache
# points to the one built last, where the `windows` preset looks. The last line of the output is
# that folder.
#
# Usage: scripts/qt-windows.sh [TOOLCHAIN_FILE]
# Environment: TESSALY_WINDOWS_CACHE (default ~/.cache/tessaly/windows), JOBS (default nproc).
# The source packages come through a private APT configuration under the cache: its own
# deb-src lines, lists and archives; nothing under /etc/apt is read for sources or changed.
set -euo pipefail
cd "$(dirname "$0")/.."

toolchain=$(realpath "${1:-cmake/mingw-w64-x86_64.cmake}")
cache=${TESSALY_WINDOWS_CACHE:-$HOME/.cache/tessaly/windows}
jobs=${JOBS:-$(nproc)}
mirror=${TESSALY_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${TESSALY_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

fail() {
  echo "qt-windows: $*" >&2
  exit 1
}

# Runs one step with its output in a log of its own; says what it does, how long it took, and on
# failure which step failed, the end of its log and where the whole log lies.
step() {
  local name=$1 log=$2
  shift 2
  local start=$SECONDS
  echo "qt-windows: $name ..." >&2
  if ! "$@" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "step '$name' failed after $((SECONDS - start)) s; the whole log is $log"
  fi
  echo "qt-windows: $name done in $((SECONDS - start)) s" >&2
}

[[ -f $toolchain ]] || fail "no toolchain file $toolchain"
for tool in dpkg-query dpkg-source apt-get cmake ninja x86_64-w64-mingw32-g++-posix; do
  command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/deps.sh windows"
done
[[ -x /usr/lib/qt6/libexec/moc ]] || fail "Debian's host Qt is missing; run scripts/deps.sh"
lrelease=/usr/lib/qt6/bin/lrelease
[[ -x $lrelease ]] || fail "Qt's lrelease is missing (qt6-l10n-tools); run scripts/deps.sh windows"

# The source versions are those of the installed host Qt: a cross-built Qt must match the host
# Qt's version exactly.
source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || fail "$1 is not installed"
}
qtbase_version=$(source_version qt6-base-dev)
charts_version=$(source_version qt6-charts-dev)
translations_version=$(source_version qt6-translations-l10n)

# Shared libraries, a release build, every third-party library Qt bundles. With SSL off Schannel
# must go too, and the Windows platform plugin does not compile without OpenGL. Debian's +dfsg
# source lacks the Wacom tablet sources, which tabletevent off leaves out.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_openssl=OFF -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$(printf '%s\n' "$qtbase_version" "$charts_version" "$translations_version" "$compiler" \
  "${qt_options[@]}" "${shared_runtime[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
upstream=${qtbase_version#*:}
upstream=${upstream%%[+-]*}
prefix=$cache/qt-$upstream-windows-x64-$key

if [[ -f $prefix/.complete ]]; then
  ln -sfn "${prefix##*/}" "$cache/qt"
  echo "qt-windows: Qt $upstream for Windows is in the cache" >&2
  echo "$prefix"
  exit 0
fi

total=$SECONDS
work=$cache/work-$key
logs=$cache/logs-$key
rm -rf "$work" "$logs" "$prefix"
mkdir -p "$logs" "$work/sources"
echo "qt-windows: building Qt $upstream for Windows into $prefix (logs in $logs)" >&2

# A private APT configuration: deb-src lines of the release the host runs, and its own lists,
# archive and state folders, so neither the system's sources nor its lists change.
apt_root=$cache/apt
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$apt_root"/{lists/partial,archives/partial,sources.list.d,preferences.d}
cat >"$apt_root/sources.list" <<EOF
deb-src [signed-by=$keyring] $mirror $codename main
deb-src [signed-by=$keyring] $mirror $codename-updates main
deb-src [signed-by=$keyring] $security $codename-security main
EOF
cat >"$apt_root/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_root/sources.list";
Dir::Etc::SourceParts "$apt_root/sources.list.d";
Dir::Etc::Preferences "$apt_root/preferences";
Dir::Etc::PreferencesParts "$apt_root/preferences.d";
Dir::State::Lists "$apt_root/lists";
Dir::Cache::Archives "$apt_root/archives";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
EOF
export APT_CONFIG=$apt_root/apt.conf

step "reading Debian's source lists" "$logs/apt-update.log" apt-get update
fetch_source() {
  local package=$1 version=$2
  (cd "$work/sources" && apt-get source --download-only "$package=$version" &&
    dpkg-source --no-check -x "$package"_"${version#*:}".dsc "$package")
}
step "fetching and unpacking qt6-base $qtbase_version" "$logs/source-qtbase.log" \
  fetch_source qt6-base "$qtbase_version"
step "fetching and unpacking qt6-charts $charts_version" "$logs/source-charts.log" \
  fetch_source qt6-charts "$charts_version"
step "fetching and unpacking qt6-translations $translations_version" \
  "$logs/source-translations.log" fetch_source qt6-translations "$translations_version"

host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# Qt's DLLs share one C++ runtime DLL with the program, which the zip ships beside them.
shared_runtime=(-DTESSALY_MINGW_STATIC=OFF)
step "configuring qtbase" "$logs/qtbase-configure.log" \
  cmake -S "$work/sources/qt6-base" -B "$work/qtbase" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${host[@]}" \
  "${shared_runtime[@]}" "${qt_options[@]}"
step "building qtbase (-j$jobs)" "$logs/qtbase-build.log" cmake --build "$work/qtbase" -j"$jobs"
step "installing qtbase" "$logs/qtbase-install.log" cmake --install "$work/qtbase"

step "configuring Qt Charts" "$logs/charts-configure.log" \
  "$prefix/bin/qt-cmake" -S "$work/sources/qt6-charts" -B "$work/charts" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${shared_runtime[@]}"
step "building Qt Charts (-j$jobs)" "$logs/charts-build.log" cmake --build "$work/charts" -j"$jobs"
step "installing Qt Charts" "$logs/charts-install.log" cmake --install "$work/charts"

# Only the catalogue of qtbase's own texts is shipped: the program uses no other Qt module that
# has texts of its own.
mkdir -p "$prefix/translations"
step "compiling Qt's Russian catalogue" "$logs/translations.log" \
  "$lrelease" "$work/sources/qt6-translations/translations/qtbase_ru.ts" \
  -qm "$prefix/translations/qtbase_ru.qm"

printf 'qtbase %s\nqt6-charts %s\nqt6-translations %s\ncompiler %s\n' "$qtbase_version" \
  "$charts_version" "$translations_version" "$compiler" >"$prefix/.complete"
rm -rf "$work"
ln -sfn "${prefix##*/}" "$cache/qt"
echo "qt-windows: Qt $upstream for Windows built in $((SECONDS - total)) s" >&2
echo "$prefix"
