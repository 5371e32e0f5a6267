#!/usr/bin/env bash
# Installs the game into throwaway folders the way a packager would and checks what a desktop and a
# player get: with the default layout, with Debian's games layout and with an absolute data folder, the
# installed files are exactly the expected ones, and the installed game, started from another folder
# after its prefix was moved, plays its Start.wav; the menu entry and the AppStream metadata pass their
# validators; the start-up answers (--version, --help, a command line it refuses, no display, no usable Qt platform
# plugin) come with the right exit status, in German for a German or a "C" system and in English for an English one;
# and SIGTERM and SIGINT end the running game as quitting does. Needs no display and no sound card: Qt draws offscreen and
# ALSA's default device writes the samples to a file. Called by scripts/test.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
source "$root/scripts/checks.sh"
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build="$root/build-install"
app_id=de.quorvant.Tupfolino
mkdir -p "$work/elsewhere"

build_and_install() {
    local destination="$1" log="$build/build.log"
    shift
    mkdir -p "$build" && : >"$log"
    run_logged "$log" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@"
    run_logged "$log" cmake --build "$build" -j"$(nproc)"
    run_logged "$log" cmake --install "$build" --prefix "$destination"
}

icons="$(printf "prefix/share/icons/hicolor/%s/apps/$app_id.png\n" 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256)"
# Usage: expected_files BINDIR SOUNDS   (folders under the layout's root)
expected_files() {
    printf '%s\n' "$1/derizi" "$2/1.wav" "$2/2.wav" "$2/3.wav" "$2/Start.wav" \
        "prefix/share/applications/$app_id.desktop" "prefix/share/metainfo/$app_id.metainfo.xml" \
        "prefix/share/icons/hicolor/scalable/apps/$app_id.svg" "prefix/share/man/man6/derizi.6.gz" \
        prefix/share/man/de/man6/derizi.6.gz \
        prefix/share/doc/tupfolino/copyright prefix/share/doc/tupfolino/changelog.gz
    echo "$icons"
}

# Usage: check_layout NAME BINDIR SOUNDS [cmake option...]   BINDIR and SOUNDS as in expected_files.
check_layout() {
    local name="$1" bindir="$2" sounds="$3" layout="$work/$1"
    shift 3
    build_and_install "$layout/prefix" "$@"
    check_files "$name" "$layout" "$(expected_files "$bindir" "$sounds")"
    mv "$layout/prefix" "$layout/moved"
    check_start_sound "$name, prefix moved" "$layout/${bindir/#prefix/moved}/derizi"
}

started=$SECONDS
# -U gives GNUInstallDirs' defaults back after an earlier run's other layout.
check_layout default prefix/bin prefix/share/tupfolino/sounds -U CMAKE_INSTALL_BINDIR -U CMAKE_INSTALL_DATADIR
check_layout games prefix/games prefix/share/games/tupfolino/sounds \
    -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
check_layout absolute prefix/bin data/tupfolino/sounds -DCMAKE_INSTALL_BINDIR=bin \
    -DCMAKE_INSTALL_DATADIR="$work/absolute/data"

installed="$work/default/moved"
if desktop-file-validate "$installed/share/applications/$app_id.desktop"; then
    pass "the menu entry passes desktop-file-validate"
else
    fail "the menu entry fails desktop-file-validate"
fi
if appstreamcli validate-tree --no-net "$installed" >"$work/appstream" 2>&1; then
    pass "the AppStream metadata, with the menu entry and icons it names, passes appstreamcli validate-tree"
else
    fail "appstreamcli validate-tree: $(cat "$work/appstream")"
fi

game="$installed/bin/derizi"
release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$installed/share/metainfo/$app_id.metainfo.xml" | head -n 1)"
# The system's language as given, and no choice of language stored by whoever runs the checks.
mkdir -p "$work/config"
language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES)
no_display=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
german=(LANG=C.UTF-8 XDG_CONFIG_HOME="$work/config")
english=(LANG=en_US.UTF-8 XDG_CONFIG_HOME="$work/config")
check_answer "--version, the metadata's latest release" 0 "derizi (Tupfolino) $release" \
    env "${language[@]}" "${no_display[@]}" "${german[@]}" "$game" --version
check_answer "--help" 0 "Aufruf: derizi" env "${language[@]}" "${no_display[@]}" "${german[@]}" "$game" --help
check_answer "--help in English" 0 "Usage: derizi" env "${language[@]}" "${no_display[@]}" "${english[@]}" "$game" --help
check_answer "an unknown option" 2 "derizi: Unbekannte Option „-spiel“." \
    env "${language[@]}" "${no_display[@]}" "${german[@]}" "$game" -spiel 5
check_answer "an unknown option in English" 2 "derizi: Unknown option “--bogus”." \
    env "${language[@]}" "${no_display[@]}" "${english[@]}" "$game" --bogus
check_answer "a number that is no game" 2 "derizi: --spiel abc: Bitte eine Zahl von 1 bis 999999 eingeben." \
    env "${language[@]}" "${no_display[@]}" "${german[@]}" "$game" --spiel abc --spiel 5
check_answer "no display" 1 "Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." \
    env "${language[@]}" "${no_display[@]}" "${german[@]}" "$game"
check_answer "no display in English" 1 "No graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." \
    env "${language[@]}" "${no_display[@]}" "${english[@]}" "$game"
check_answer "unknown Qt platform" 1 "Qt fand kein nutzbares Plattform-Plugin für „doesnotexist“" \
    env "${language[@]}" "${german[@]}" QT_QPA_PLATFORM=doesnotexist "$game"
check_answer "unknown Qt platform in English" 1 "Qt found no usable platform plug-in for “doesnotexist”" \
    env "${language[@]}" "${english[@]}" QT_QPA_PLATFORM=doesnotexist "$game"
for signal in TERM INT; do
    check_quit_on_signal "$signal" "$game"
done
check_answer "X11 display that does not answer" 1 "Qt fand kein nutzbares Plattform-Plugin für „xcb“" \
    env "${language[@]}" -u WAYLAND_DISPLAY "${german[@]}" QT_QPA_PLATFORM=xcb DISPLAY=:4711 "$game"

echo "check-install took $((SECONDS - started)) s"
finish_checks install
