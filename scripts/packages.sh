# Sourced by the other scripts: installs the Debian packages the game needs when they are missing.
# Usage: need_packages pkg...

need_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Qt's translation tools build the game's languages into it; Qt's own translations say its standard texts in them.
# The fonts are the game's: a narrow sans its windows are laid out for, and one for Chinese, which the tests of the
# Chinese windows and of the language menu need as a player does.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libasound2-dev
    fonts-liberation fonts-noto-cjk)
# What the test command needs beyond the build: the formatter whose rules .clang-format holds, and the
# validators of the menu entry and the AppStream metadata.
TEST_PACKAGES=(clang-format desktop-file-utils appstream)
# What scripts/fuzz.sh needs beyond the build: clang, which brings libFuzzer and its sanitizers.
FUZZ_PACKAGES=(clang)
# What scripts/deb.sh needs beyond the build: CPack's dpkg-shlibdeps and file, and lintian.
DEB_PACKAGES=(dpkg-dev file lintian)
# What the Windows build needs: the posix mingw-w64 toolchain (std::thread needs it), Qt's host tools
# at the version of the source and Qt's host CMake files (Qt6HostInfo, which Qt's configure reads, is in qt6-base-dev), ninja, wine to run the tests and the installer, NSIS for the installer, an X server
# for wine, xwininfo to find the game's windows on it and xdotool to answer a box, and the fonts the tests draw with;
# Qt's translation tools build the game's languages into it, and Qt's own translations are the same files on Windows;
# the locales' sources give wine a German and an English Windows; xz unpacks a Qt for Windows built elsewhere.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools qt6-base-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n cmake ninja-build dpkg-dev wine64 nsis xvfb xauth x11-utils
    xdotool fonts-liberation locales xz-utils)
