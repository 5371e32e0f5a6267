#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source with Debian's mingw-w64, into a
# cache outside the checkout, and prints the prefix. Later runs reuse it; a stamp is written only when
# the install has finished, so a build cut short is started again rather than half used.
# A prefix made so elsewhere, under the same key, and packed as <prefix's name>.tar.xz into the folder
# TUPFOLINO_WINDOWS_QT_ARCHIVES (../shared/windows-qt beside the checkout when not set) is unpacked instead: seconds,
# not an hour. TUPFOLINO_WINDOWS_QT names a ready prefix instead.
# Usage: windows-qt.sh [--no-build]   With --no-build it ends with status 3 rather than build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
may_build=yes
[ "${1:-}" != --no-build ] || may_build=""

if [ -n "${TUPFOLINO_WINDOWS_QT:-}" ]; then
    echo "$TUPFOLINO_WINDOWS_QT"
    exit 0
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/tupfolino"
archives="${TUPFOLINO_WINDOWS_QT_ARCHIVES:-$root/../shared/windows-qt}"
# Where there is no Qt under any key, a run that may not build would install the Windows packages for nothing.
if [ -z "$may_build" ] && ! compgen -G "$cache/qt-*-mingw-w64-*/.complete" >/dev/null &&
    ! compgen -G "$archives/qt-*-mingw-w64-*.tar.xz" >/dev/null; then
    exit 3
fi

# The cache's key is made of what is installed, so everything is installed before it is made: on a fresh machine
# neither Qt's host tools nor the compiler are there yet, and a key made without them names no Qt a later run finds.
need_packages "${WINDOWS_PACKAGES[@]}" >&2
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[+-].*//')"
qt_host=/usr

# Tablet events need wintab, which neither Debian's source nor mingw-w64 has; offscreen needs FreeType.
# direct2d stays: without it qwindows.dll does not link.
QT_OPTIONS=(-xplatform win32-g++ -qt-host-path "$qt_host" -release -nomake examples -nomake tests
    -no-opengl -no-dbus -no-fontconfig -no-pkg-config -no-icu -no-feature-sql -no-feature-printsupport
    -no-feature-network -no-feature-concurrent -no-feature-xml -no-feature-jpeg -no-feature-tabletevent
    -no-feature-androiddeployqt -qt-freetype -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion)
compiler="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
key="$(printf '%s\n' "$qt_version" "$compiler" "${QT_OPTIONS[@]}" | sha256sum | cut -c1-12)"
prefix="$cache/qt-$qt_version-mingw-w64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

unpacking=""
trap 'rm -rf "$unpacking"' EXIT
# Usage: unpack ARCHIVE   Unpacks a prefix made elsewhere into this one's place. It is moved there only when whole and
# checked: its stamp comes with it, and a cut-short unpacking must not pass for a finished one. Its CMake, .prl, .pc
# and qmake files name the cache it was built in by absolute path, which becomes this one; its libraries name only
# their sources.
unpack() {
    local archive="$1" unpacked built file
    mkdir -p "$cache"
    unpacking="$(mktemp -d "$cache/qt-unpack-XXXXXX")"
    tar -xJf "$archive" -C "$unpacking" || return 1
    unpacked="$unpacking/${prefix##*/}"
    built="$(sed -n 's|^set(__qt_initially_configured_toolchain_file "\(.*\)/mingw-w64.cmake")$|\1|p' \
        "$unpacked/lib/cmake/Qt6/qt.toolchain.cmake" 2>/dev/null)"
    for file in .complete mingw-w64.cmake lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake \
        lib/cmake/Qt6Test/Qt6TestConfig.cmake plugins/platforms/qwindows.dll; do
        if [ ! -f "$unpacked/$file" ]; then
            echo "$archive holds no ${prefix##*/}/$file: not used" >&2
            return 1
        fi
    done
    if [ -z "$built" ]; then
        echo "$archive names no folder it was built in: not used" >&2
        return 1
    fi
    grep -rlIZF "${built%/*}/" "$unpacked" | built="${built%/*}/" cache="$cache/" \
        xargs -0 -r perl -pi -e 's/\Q$ENV{built}\E/$ENV{cache}/g' || return 1
    # qmake's paths are relative: the host's Qt from the prefix's bin, the prefix from the host's Qt.
    sed -i -e "s|^HostPrefix=.*|HostPrefix=$(realpath -ms --relative-to="$prefix/bin" "$qt_host")|" \
        -e "s|^HostData=.*|HostData=$(realpath -ms --relative-to="$qt_host" "$prefix")|" \
        "$unpacked/bin/target_qt.conf" || return 1
    rm -rf "$prefix"
    mv -T "$unpacked" "$prefix"
}

archive="$archives/${prefix##*/}.tar.xz"
if [ -f "$archive" ] && unpack "$archive"; then
    echo "Unpacked $archive" >&2
    echo "$prefix"
    exit 0
fi
[ -n "$may_build" ] || exit 3

# The source comes from the same archive as the binary packages: add its deb-src twin when missing.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    sed -n '1,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' \
        | sed 's/^Suites:.*/Suites: bookworm/' | $sudo tee /etc/apt/sources.list.d/tupfolino-src.sources >/dev/null
    $sudo apt-get update -qq >&2
fi

work="$cache/qt-build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
(cd "$work" && apt-get source -qq qt6-base >&2)
source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"

# qt.toolchain.cmake loads this file by its absolute path, so it lives inside the prefix for good.
cp "$root/packaging/windows/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
mkdir -p "$work/build"
(cd "$work/build" && "$source_dir/configure" -prefix "$prefix" "${QT_OPTIONS[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >&2
nice -n 19 cmake --build "$work/build" -j"$(nproc)" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
