#!/usr/bin/env bash
# Builds Tupfolino for 64-bit Windows on this Debian machine and checks it under wine, headless:
#   - installs what it needs from Debian (mingw-w64, wine, NSIS, Xvfb);
#   - builds Qt for Windows once into a cache outside the checkout (scripts/windows-qt.sh, 40 minutes the first
#     time), or takes the Qt named in TUPFOLINO_WINDOWS_QT;
#   - cross-builds the game and its tests into build-windows/ with packaging/windows/mingw-w64.cmake;
#   - runs the tests under wine with Qt's offscreen platform, the store's against wine's own registry;
#   - packages the installer build-windows/Tupfolino-1.0-win64.exe with CPack's NSIS generator;
#   - installs it silently into a fresh wine prefix, wins a game there whose entry must reach the registry at its
#     rank, starts the installed game from another folder to see it open its Start.wav and show its about window,
#     uninstalls it, and checks that nothing is left but the player's list.
# Every wine prefix is a throwaway one, never ~/.wine. Not part of the test command: the first run builds Qt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
source "$root/scripts/checks.sh"
need_packages "${WINDOWS_PACKAGES[@]}"

build="$root/build-windows"
log="$build/build.log"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
mkdir -p "$build" "$work/elsewhere" && : >"$log"

xvfb=""
# Wine's processes of every prefix made here, and the X server, end with the script.
cleanup() {
    for prefix in "$work"/prefix-*; do
        [ -d "$prefix" ] && WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    done
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

step_started=$SECONDS
step() {
    echo "$1 took $((SECONDS - step_started)) s"
    step_started=$SECONDS
}

if ! qt="$(bash "$root/scripts/windows-qt.sh" 2>>"$build/qt.log")"; then
    tail -n 40 "$build/qt.log" >&2
    echo "failed: scripts/windows-qt.sh (full log: $build/qt.log)" >&2
    exit 1
fi
step "Qt for Windows ($qt)"

run_logged "$log" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
run_logged "$log" cmake --build "$build" -j"$(nproc)"
step "Cross-building the game and its tests"

# Wine draws on a private X server, talks to no sound card, and asks for neither Mono nor Gecko.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Usage: new_prefix NAME   Makes a fresh wine prefix under the throwaway folder and uses it from now on.
new_prefix() {
    export WINEPREFIX="$work/prefix-$1"
    run_logged "$log" "$wine" wineboot --init
    run_logged "$log" "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "" /f
    "$wineserver" -w
}

# Wine hands a program no QT_ variables; each WINE-prefixed one reaches it without the prefix. The tests find Qt and
# the MinGW runtime through WINEPATH, the installed game needs neither.
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
test_environment=(WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib" WINEQT_PLUGIN_PATH="Z:$qt/plugins"
    WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation
    WINEQT_FORCE_STDERR_LOGGING=1)

new_prefix tests
status=0
(cd "$build" && env "${test_environment[@]}" ctest --timeout 300 >"$build/ctest.log" 2>&1) || status=$?
while read -r name result; do
    if [ "$result" = Passed ]; then pass "under wine: $name"; else fail "under wine: $name $result"; fi
done < <(sed -n 's/.*Test *#[0-9]*: \([^ ]*\) \.*[ *]*\([A-Za-z]*\).*/\1 \2/p' "$build/ctest.log")
[ "$status" -eq 0 ] || echo "ctest's output: $build/ctest.log" >&2
step "The tests under wine"

rm -f "$build"/Tupfolino-*.exe
(cd "$build" && run_logged "$log" cpack -G NSIS)
installer="$build/Tupfolino-1.0-win64.exe"
step "The installer ($(du -h "$installer" | cut -f1))"

new_prefix install
run_logged "$log" "$wine" "$installer" /S
"$wineserver" -w
drive_c="$WINEPREFIX/drive_c"
check_files "installer" "$drive_c/Program Files/Tupfolino" "$(printf '%s\n' Uninstall.exe bin/derizi.exe \
    bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll \
    bin/libwinpthread-1.dll bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll \
    share/tupfolino/sounds/{1,2,3,Start}.wav)"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tupfolino"
if [ -f "$menu/Tupfolino.lnk" ]; then
    pass "the Start menu has the entry \"Tupfolino\""
else
    fail "no Start-menu entry \"Tupfolino\": $(ls -R "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" 2>&1)"
fi
apps='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tupfolino-Installation'
if "$wine" reg query "$apps" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe'; then
    pass "the uninstaller is registered under Apps"
else
    fail "no uninstaller registered under $apps"
fi

# Usage: registry_list   The player's list as "rank=entry" lines, empty when there is none.
registry_list() {
    "$wine" reg query 'HKCU\Software\Quorvant\Tupfolino\High' 2>/dev/null | tr -d '\r' \
        | sed -n 's/^ *\([0-9]*\) *REG_SZ *\(.*\)$/\1=\2/p' | sort -n
}

# The done-when of the Windows port: a game won under wine lands in the registry at its rank.
run_logged "$log" "$wine" reg add 'HKCU\Software\Quorvant\Tupfolino\High' /v 1 /d 'Bert}2' /f
run_logged "$log" "$wine" reg add 'HKCU\Software\Quorvant\Tupfolino\High' /v 2 /d 'Cora}6' /f
run_logged "$log" env "${test_environment[@]}" timeout 120 "$wine" "$build/bin/win_game.exe" 4 Anna
expected_list="$(printf '%s\n' '1=Bert}2' '2=Anna}4' '3=Cora}6')"
if [ "$(registry_list)" = "$expected_list" ]; then
    pass "a game won in row 4 under wine is entered at rank 2 of the registry's list"
else
    fail "the registry's list after a win in row 4: $(registry_list | tr '\n' ' ')"
fi
"$wine" reg query 'HKCU\Software\Quorvant\Tupfolino\High' | tr -d '\r'

# The installed game, started from another folder with nothing pointing at Qt, must find its own DLLs, plugins and
# sounds. The start sound loops while the about window is open, so both are seen at once; wine's file trace tells
# which Start.wav was opened.
game='C:\Program Files\Tupfolino\bin\derizi.exe'
# Ended by wineserver below, so the shell's word on the killed job is not wanted.
(cd "$work/elsewhere" && WINEDEBUG=trace+file timeout 60 "$wine" "$game" >/dev/null 2>"$work/trace") 2>/dev/null &
game_run=$!
about=""
for _ in $(seq 120); do
    about="$(xwininfo -root -tree 2>/dev/null | grep -o '"Info"' || true)"
    [ -n "$about" ] && break
    sleep 0.5
done
sleep 2
"$wineserver" -k
wait "$game_run" 2>/dev/null || true
if [ -n "$about" ]; then
    pass "the installed game shows its about window"
else
    fail "the installed game showed no about window within a minute"
fi
# The trace doubles every backslash.
if grep -qF 'CreateFileW L"C:\\Program Files\\Tupfolino\\share\\tupfolino\\sounds\\Start.wav"' "$work/trace"; then
    pass "the installed game, started from another folder, opens its Start.wav from the install folder"
else
    fail "the installed game did not open its Start.wav: $(grep -i 'start.wav' "$work/trace" | head -n 3)"
fi

# Qt itself first shows its own English message box when a program without a console finds no platform plugin, and
# waits for it; a player answers it, and so does this check. Then the game says its own German text: in a message box
# on Windows, and on the standard error stream that wine always gives a program, in the ANSI code page.
answer_qt_box() {
    for _ in $(seq 60); do
        sleep 0.5
        if xwininfo -root -tree 2>/dev/null | grep -q '"derizi"'; then
            sleep 0.5
            xdotool key Return
            return
        fi
    done
}
answer_qt_box &
answering=$!
check_answer "no usable Qt platform plugin" 1 "Qt fand kein nutzbares Plattform-Plugin" \
    env WINEQT_QPA_PLATFORM=doesnotexist timeout 30 "$wine" "$game"
wait "$answering"

run_logged "$log" "$wine" 'C:\Program Files\Tupfolino\Uninstall.exe' /S
"$wineserver" -w
left="$(find "$drive_c/Program Files/Tupfolino" "$menu" 2>/dev/null || true)"
for key in "$apps" 'HKLM\Software\Quorvant' 'HKCU\Software\Quorvant\Tupfolino-Installation'; do
    "$wine" reg query "$key" >/dev/null 2>&1 && left+=" $key"
done
if [ -z "$left" ]; then
    pass "the uninstaller leaves none of the game's files, menu entries or installer keys"
else
    fail "left behind after uninstalling: $left"
fi
if [ "$(registry_list)" = "$expected_list" ]; then
    pass "the player's list stays in the registry after uninstalling"
else
    fail "the player's list after uninstalling: $(registry_list | tr '\n' ' ')"
fi
step "Installing, playing and uninstalling under wine"
finish_checks windows
