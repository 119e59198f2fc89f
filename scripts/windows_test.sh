#!/usr/bin/env bash
# The Windows build, checked under Wine: builds the Windows Qt (scripts/windows_toolchain.sh,
# cached), cross-builds chimora.exe, chimora-player.exe and the unit and widget tests warning-free
# into BUILD_DIR, packs the zip and the installer, runs the tests as Windows programs, then the
# end-to-end suite on a private X display with Wine's own desktop and tray, and the packages'
# check (label wine_e2e).
#
#   scripts/windows_test.sh [BUILD_DIR] [ctest arguments...]   (default build-windows/)
#
# Every Wine program runs in a private Wine prefix that is removed afterwards, with its own
# wineserver, which is ended through that prefix.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${1:-$top/build-windows}
shift || true

# The host side too (CMake, Ninja, the host Qt tools), so that this script also runs on its own.
"$here/install_packages.sh" "$here/packages.txt"
"$here/install_packages.sh" "$here/windows_packages.txt"
qt=$("$here/windows_toolchain.sh" | tail -n 1)

cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-posix.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" -j "$(nproc)"
# The zip and the installer, which the package tests unpack, install and start.
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >/dev/null

# Wine finds the Qt and mingw runtime libraries through WINEPATH, its own PATH; the build
# names their folders.
WINEPATH=$(cat "$build/winepath.txt")
export WINEPATH WINEDEBUG=-all

# Wine hands no QT_ variable of the Unix environment to its programs, so the unit and widget
# tests' settings go into their prefix: the offscreen platform, the fonts it draws with (it reads
# font files from one folder), and Qt's log on standard error where QTest reads it.
work=$(mktemp -d "${TMPDIR:-/tmp}/chimora-windows-XXXXXX")
export WINEPREFIX=$work/prefix
trap '"$here/wine_prefix.sh" stop "$WINEPREFIX"; rm -rf "$work"' EXIT
mkdir -p "$work/fonts"
find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.otf' -o -name '*.pfb' \) \
    -exec ln -sf {} "$work/fonts/" \;
"$here/wine_prefix.sh" start "$WINEPREFIX" QT_QPA_PLATFORM=offscreen \
    QT_QPA_FONTDIR="Z:${work//\//\\}\\fonts" QT_FORCE_STDERR_LOGGING=1

ctest --test-dir "$build" --output-on-failure -j 4 "$@"
