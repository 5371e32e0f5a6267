#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source with Debian's mingw-w64, into a
# cache outside the checkout, and prints the prefix. Later runs reuse it; a stamp is written only when
# the install has finished, so a build cut short is started again rather than half used.
# TUPFOLINO_WINDOWS_QT names a ready prefix instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"

if [ -n "${TUPFOLINO_WINDOWS_QT:-}" ]; then
    echo "$TUPFOLINO_WINDOWS_QT"
    exit 0
fi

# The cache's key is made of what is installed, so everything is installed before it is made: on a fresh machine
# neither Qt's host tools nor the compiler are there yet, and a key made without them names no Qt a later run finds.
need_packages "${WINDOWS_PACKAGES[@]}" >&2
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[+-].*//')"

# Tablet events need wintab, which neither Debian's source nor mingw-w64 has; offscreen needs FreeType.
# direct2d stays: without it qwindows.dll does not link.
QT_OPTIONS=(-xplatform win32-g++ -qt-host-path /usr -release -nomake examples -nomake tests
    -no-opengl -no-dbus -no-fontconfig -no-pkg-config -no-icu -no-feature-sql -no-feature-printsupport
    -no-feature-network -no-feature-concurrent -no-feature-xml -no-feature-jpeg -no-feature-tabletevent
    -no-feature-androiddeployqt -qt-freetype -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion)
compiler="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
key="$(printf '%s\n' "$qt_version" "$compiler" "${QT_OPTIONS[@]}" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tupfolino"
prefix="$cache/qt-$qt_version-mingw-w64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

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
