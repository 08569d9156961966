#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessaly need, when missing.
# Usage: scripts/deps.sh [run|test]
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev googletest libpugixml-dev)
# The price history's database and its window's chart (Qt Charts, whose CMake package needs that
# of Qt's OpenGL module).
packages+=(libsqlite3-dev qt6-charts-dev libqt6opengl6-dev)
# Qt's own texts (context menus, file dialogs, standard buttons) in Russian.
packages+=(qt6-translations-l10n)
case "${1:-test}" in
  run) packages+=(fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35) ;;
  test)
    packages+=(clang libclang-rt-14-dev fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35)
    # The Debian package's build and checks.
    packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db)
    # The screen reader test: a virtual display, a private D-Bus session, the AT-SPI bus and pyatspi.
    packages+=(xvfb xauth xdotool dbus at-spi2-core python3-pyatspi)
    # The engine for Windows: MinGW-w64's compilers with POSIX threads, wine to run its tests,
    # tclsh, which SQLite's amalgamation is made with (scripts/windows-libraries.sh), and the
    # locale definitions a test of Russian system texts builds its locale from.
    packages+=(g++-mingw-w64-x86-64-posix wine64 tcl locales)
    # Qt for Windows (scripts/qt-windows.sh: Ninja, and lrelease for Qt's Russian catalogue) and
    # the zip's run under wine (scripts/windows.sh: the report read from the clipboard, pictures
    # of the windows).
    packages+=(ninja-build qt6-l10n-tools unzip xclip imagemagick) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
