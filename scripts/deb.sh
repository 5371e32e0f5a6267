#!/usr/bin/env bash
# Builds the Debian package as a packager would and checks it with lintian: Debian's games layout
# (/usr/games/derizi, sounds in /usr/share/games/tupfolino/), Debian's hardening flags, dependencies
# from dpkg-shlibdeps. The package lands in build-deb/.
#
# Usage: bash scripts/deb.sh [--install]
#   --install  also installs the package with apt-get, starts derizi from another folder to hear its
#              start sound, removes the package again and checks that none of its files is left.
#              That changes this machine's packages, so it refuses when tupfolino is installed already.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
source "$root/scripts/checks.sh"
need_packages "${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}"

build="$root/build-deb"
log="$build/build.log"

rm -rf "$build/_CPack_Packages" "$build"/tupfolino_*.deb
mkdir -p "$build" && : >"$log"
# All of Debian's hardening, binding symbols at start-up too. CMake reads no CPPFLAGS, so the
# preprocessor's part goes with the compiler's flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
run_logged "$log" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
run_logged "$log" cmake --build "$build" -j"$(nproc)"
(cd "$build" && run_logged "$log" cpack -G DEB)
deb="$(echo "$build"/tupfolino_*.deb)"
echo "$deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Depends\|Recommends\|Section\|Installed-Size\):/\1:/p'

if lintian --fail-on error --display-info "$deb" >"$work/lintian" 2>&1; then
    pass "lintian finds no error"
else
    fail "lintian finds errors"
fi
cat "$work/lintian"

if [ "${1:-}" = "--install" ]; then
    if dpkg-query -W -f='${Status}' tupfolino 2>/dev/null | grep -q "install ok installed"; then
        echo "deb.sh: tupfolino is installed on this machine already; remove it first to check the package" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    run_logged "$log" apt-get install -y "$deb"
    dpkg-query -L tupfolino | sort >"$work/files"
    # /usr/games is on every user's PATH in Debian, root's excepted.
    check_start_sound "installed package" env PATH="$PATH:/usr/games" derizi
    run_logged "$log" apt-get remove -y tupfolino
    left="$(while read -r path; do
        if [ -e "$path" ] && { [ ! -d "$path" ] || [[ "$path" == *tupfolino* ]]; }; then echo "$path"; fi
    done <"$work/files")"
    if [ -z "$left" ]; then
        pass "apt-get remove tupfolino leaves none of its files or folders"
    else
        fail "left behind after apt-get remove: $left"
    fi
fi
finish_checks deb
