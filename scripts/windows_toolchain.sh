#!/usr/bin/env bash
# Builds the Qt that chimora.exe and chimora-player.exe link against: Debian's own Qt sources of
# the host's Qt version, with the small patches in patches/windows, cross-compiled for 64-bit
# Windows against the host's Qt tools. Only what Chimora needs is built (Core, Gui, Widgets,
# Network, Concurrent, Test, Multimedia with its Media Foundation plugin).
#
# The result goes to a cache folder outside any build tree, one folder per Qt version and set of
# patches and build options, and is reused when it is already there. Prints that folder last.
# Usage: scripts/windows_toolchain.sh
#   CHIMORA_TOOLCHAIN_CACHE  where the toolchains are kept (default ~/.cache/chimora/windows)
#   CHIMORA_TOOLCHAIN_JOBS   parallel compile jobs (default: all cores)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
cache=${CHIMORA_TOOLCHAIN_CACHE:-${HOME:-/root}/.cache/chimora/windows}
jobs=${CHIMORA_TOOLCHAIN_JOBS:-$(nproc)}
toolchain_file=$top/cmake/mingw-w64-posix.cmake
mingw=/usr/x86_64-w64-mingw32

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qtbase_version=$(source_version qt6-base-dev)
shadertools_version=$(source_version qt6-shadertools-dev)
multimedia_version=$(source_version qt6-multimedia-dev)
qt_version=${qtbase_version%%[+-]*}

common_args=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_file"
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
)
# INPUT_opengl=no and not only FEATURE_opengl=OFF: the latter leaves dynamic OpenGL on, which
# the Windows platform plugin then fails to compile against. DirectWrite 3 needs Direct2D.
qtbase_args=(
    -DINPUT_opengl=no -DFEATURE_opengl=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_concurrent=ON -DFEATURE_testlib=ON
    -DFEATURE_network=ON -DFEATURE_widgets=ON
)
multimedia_args=(
    -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF -DFEATURE_wmf=ON
)

# The key covers what changes the result: the three source versions, the patches, the toolchain
# file and the options above (not where this checkout lies, so that every clone shares it).
key=$({
    echo "$qtbase_version $shadertools_version $multimedia_version"
    printf '%s\n' "${common_args[@]/#-DCMAKE_TOOLCHAIN_FILE=*/}" "${qtbase_args[@]}" "${multimedia_args[@]}"
    cat "$toolchain_file" "$top"/patches/windows/*.patch
} | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# A build cut short goes on from the last module it finished. Qt's configure tests read the
# toolchain file again and again: they get a copy of their own, which no checkout can move.
work=$cache/work-$key
stage=$prefix.partial
mkdir -p "$work"
cp "$toolchain_file" "$work/toolchain.cmake"
common_args=("${common_args[@]/#-DCMAKE_TOOLCHAIN_FILE=*/-DCMAKE_TOOLCHAIN_FILE=$work/toolchain.cmake}")

source_dir() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -n 1; }
apply_patches() {
    local dir=$1 module=$2 patch
    for patch in "$top"/patches/windows/"$module"-*.patch; do
        [ -e "$patch" ] || continue
        echo "Applying $(basename "$patch")" >&2
        patch -d "$dir" -p1 --quiet --forward <"$patch" >&2
    done
}

# Debian's sources through a list of our own: deb-src lines made from the system's deb lines,
# with lists and downloads kept in the work folder, so the system's apt set-up stays untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -n 's/^deb\s/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
apt_opts=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/parts"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
)
# apt's download user cannot enter root's home, where the cache usually is.
if [ "$(id -u)" -eq 0 ]; then
    apt_opts+=(-o APT::Sandbox::User=root)
fi
if [ ! -f "$work/sources.done" ]; then
    echo "Fetching Qt $qt_version sources" >&2
    apt-get "${apt_opts[@]}" -qq update >&2
    (cd "$work" && apt-get "${apt_opts[@]}" -qq source --only-source \
        "qt6-base=$qtbase_version" "qt6-shadertools=$shadertools_version" \
        "qt6-multimedia=$multimedia_version" >&2)
    apply_patches "$(source_dir qt6-base)" qtbase
    apply_patches "$(source_dir qt6-multimedia)" qtmultimedia
    touch "$work/sources.done"
fi

build_module() {
    local module=$1 src=$2
    shift 2
    [ -f "$work/$module.done" ] && return 0
    echo "Building $module" >&2
    cmake -S "$src" -B "$work/build-$module" "${common_args[@]}" \
        -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" "$@" >"$work/$module.log" 2>&1 ||
        { tail -n 40 "$work/$module.log" >&2; return 1; }
    cmake --build "$work/build-$module" -j "$jobs" >>"$work/$module.log" 2>&1 ||
        { tail -n 40 "$work/$module.log" >&2; return 1; }
    cmake --install "$work/build-$module" >>"$work/$module.log" 2>&1 ||
        { tail -n 40 "$work/$module.log" >&2; return 1; }
    touch "$work/$module.done"
}

build_module qtbase "$(source_dir qt6-base)" "${qtbase_args[@]}"

build_module qtshadertools "$(source_dir qt6-shadertools)"

# Qt Multimedia includes some headers in mixed case (<Mferror.h>, "QUrl.h") that mingw and Qt
# ship in lower case: a folder of links lets a case-sensitive file system find them.
multimedia=$(source_dir qt6-multimedia)
links=$work/include-links
mkdir -p "$links"
grep -rhoE '#\s*include\s*[<"][^>"/]+\.h[>"]' "$multimedia/src" | sed -E 's/.*[<"]([^>"]+)[>"]/\1/' |
    sort -u | while read -r header; do
        lower=${header,,}
        [ "$lower" != "$header" ] || continue
        [ -e "$mingw/include/$header" ] && continue
        [ -n "$(find "$multimedia/src" -name "$header" -print -quit)" ] && continue
        for dir in "$mingw/include" "$stage"/include/Qt*; do
            if [ -e "$dir/$lower" ]; then
                ln -sf "$dir/$lower" "$links/$header"
                break
            fi
        done
    done
# FindWMF asks for mixed-case library names (Mfplat, Propsys) that mingw ships in lower case.
wmf_args=()
for lib in strmiids amstrmid dmoguids uuid msdmo ole32 oleaut32 mf mfuuid mfplat mfcore propsys; do
    wmf_args+=("-DWMF_${lib^^}_LIBRARY=$mingw/lib/lib$lib.a")
done
build_module qtmultimedia "$multimedia" "${multimedia_args[@]}" "${wmf_args[@]}" \
    -DCMAKE_CXX_FLAGS="-idirafter $links"

touch "$stage/.complete"
mv "$stage" "$prefix"
rm -rf "$work"
echo "$prefix"
