#!/usr/bin/env bash
# Builds Tupfolino for 64-bit Windows on this Debian machine and checks it under wine, headless:
#   - installs what it needs from Debian (mingw-w64, wine, NSIS, Xvfb);
#   - builds Qt for Windows once into a cache outside the checkout (scripts/windows-qt.sh, 40 minutes the first
#     time), unpacks one built so elsewhere instead when ../shared/windows-qt beside the checkout holds it, or takes
#     the Qt named in TUPFOLINO_WINDOWS_QT;
#   - cross-builds the game and its tests into build-windows/ with packaging/windows/mingw-w64.cmake;
#   - runs the tests under wine, as a German Windows, with Qt's offscreen platform, the store's against wine's own
#     registry;
#   - packages the installer build-windows/Tupfolino-1.0-win64.exe and the portable Tupfolino-1.0-win64.zip with CPack;
#   - checks every kind of install in a fresh wine prefix each, against one table of where the game's files, its
#     Start-menu entry and its "Apps" entry land: per user without administrator rights (where a game won under wine
#     reaches the registry at its rank, and the installed game, started from another folder, opens its Start.wav and
#     shows its about window), an upgrade over it that keeps the player's list, options and statistics and that a
#     running game stops, for all users, and the ZIP unpacked into a folder with a space and an umlaut; then that
#     uninstalling leaves nothing but the player's data;
#   - checks that the game finds Qt's own texts beside it and speaks English in an English Windows, and that the
#     installer's pages come in German in a German Windows and in English in an English one.
# Every wine prefix is a throwaway one, never ~/.wine. The test command runs it when a Qt for Windows is at hand.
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

# Wine draws on a private X server, talks to no sound card, and asks for neither Mono nor Gecko. The server is up in
# a fraction of a second; half a minute leaves a busy machine room.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
    echo "failed: Xvfb named no display within 30 s" >&2
    exit 1
fi
export DISPLAY=":$(cat "$work/display")" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Wine's Windows speaks the language of the Unix locale it is started in. It is a German Windows unless a check asks
# for an English one: the game, its tests and the installer speak German there, as on a German player's Windows. The
# locales are compiled into the throwaway folder, so that this machine needs none of its own.
mkdir -p "$work/locale"
for locale in de_DE en_US; do
    run_logged "$log" localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8"
done
export LOCPATH="$work/locale"
# Only the programs started from here need it: the shell itself, which would say it cannot switch, keeps its own.
export LC_ALL=de_DE.UTF-8 2>/dev/null
unset LANGUAGE

# Usage: new_prefix NAME   Makes a fresh wine prefix under the throwaway folder and uses it from now on: a copy of one
# booted once, in which nothing else has run, which is much quicker than booting each.
new_prefix() {
    local pristine="$work/prefix-pristine"
    if [ ! -d "$pristine" ]; then
        WINEPREFIX="$pristine" run_logged "$log" "$wine" wineboot --init
        WINEPREFIX="$pristine" run_logged "$log" "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "" /f
        WINEPREFIX="$pristine" "$wineserver" -w
    fi
    export WINEPREFIX="$work/prefix-$1"
    cp -a "$pristine" "$WINEPREFIX"
    drive_c="$WINEPREFIX/drive_c"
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

rm -f "$build"/Tupfolino-*.exe "$build"/Tupfolino-*.zip
(cd "$build" && run_logged "$log" cpack)
installer="$build/Tupfolino-1.0-win64.exe"
portable="$build/Tupfolino-1.0-win64.zip"
step "The installer ($(du -h "$installer" | cut -f1)) and the portable ZIP ($(du -h "$portable" | cut -f1))"

# A program that asks for nothing more runs with the rights of whoever starts it, without a prompt. (Wine, where
# everybody is an administrator, shows no prompt either way, so the request itself is checked.)
if grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer"; then
    pass "the installer asks for no administrator rights"
else
    fail "the installer asks for more than the player's own rights: $(grep -ao 'requestedExecutionLevel[^/]*' "$installer")"
fi

# Every kind of install holds these, in one folder: the program with its DLLs and plugins in bin, the sounds where the
# program looks for them from its own folder.
game_files="$(printf '%s\n' bin/derizi.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/libstdc++-6.dll \
    bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll \
    bin/translations/qtbase_de.qm $(sed -n 's|^ *tupfolino_\(.*\)\.ts$|bin/translations/qtbase_\1.qm|p' "$root/i18n/CMakeLists.txt") \
    share/tupfolino/sounds/{1,2,3,Start}.wav)"
apps_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tupfolino-Installation'
player_key='HKCU\Software\Quorvant'
# Wine names the player's profile after the Unix user.
player="$(find "$work/prefix-pristine/drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public -printf '%f\n')"
user_menu="C:\\users\\$player\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
common_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
programs="C:\\users\\$player\\AppData\\Local\\Programs"

# Where each kind of install puts the game's files, its Start-menu entry and its "Apps" entry (none for the ZIP, which
# is unpacked, not installed). Uninstalling, or deleting the ZIP's folder, leaves only the player's list, options and
# statistics under HKEY_CURRENT_USER\Software\Quorvant\Tupfolino, whatever the kind.
#   kind         game folder                     Start-menu entry                Apps entry
install_kinds=(
    'per user'   "$programs\\Tupfolino"          "$user_menu\\Tupfolino.lnk"     HKCU
    'upgrade'    "$programs\\Tupfolino"          "$user_menu\\Tupfolino.lnk"     HKCU
    'all users'  'C:\Program Files\Tupfolino'    "$common_menu\\Tupfolino.lnk"   HKLM
    'portable'   'C:\Spiele Ä\Tupfolino'         ''                              ''
)
# Usage: install_kind KIND   Sets folder, menu_entry and apps_hive from KIND's row.
install_kind() {
    local i
    for ((i = 0; i < ${#install_kinds[@]}; i += 4)); do
        if [ "${install_kinds[i]}" = "$1" ]; then
            folder="${install_kinds[i + 1]}" menu_entry="${install_kinds[i + 2]}" apps_hive="${install_kinds[i + 3]}"
            return
        fi
    done
    echo "no install kind \"$1\"" >&2
    exit 1
}

# Usage: unix_path WINDOWS_PATH   The path of a file on the current prefix's drive C:.
unix_path() {
    local path="${1#C:\\}"
    echo "$drive_c/${path//\\//}"
}

# Usage: start_menu_entries   Every Tupfolino entry in the player's and the common Start menu, one a line.
start_menu_entries() {
    local menu entry
    for menu in "$user_menu" "$common_menu"; do
        find "$(unix_path "$menu")" -iname '*tupfolino*' -printf '%P\n' 2>/dev/null | while read -r entry; do
            echo "$menu\\${entry//\//\\}"
        done
    done
    return 0
}

# Usage: apps_entries   The hives that hold the game's "Apps" entry.
apps_entries() {
    local hive
    for hive in HKCU HKLM; do
        "$wine" reg query "$hive\\$apps_key" >/dev/null 2>&1 && echo "$hive"
    done
    return 0
}

# Usage: registry_value KEY NAME
registry_value() {
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Usage: check_install_kind KIND FILES   FILES are those the game folder must hold, beside the game's own.
check_install_kind() {
    local kind="$1" extra="$2" location
    install_kind "$kind"
    check_files "$kind" "$(unix_path "$folder")" "$(printf '%s\n' "$game_files" $extra)"
    if [ "$(start_menu_entries)" = "$menu_entry" ]; then
        pass "$kind: the Start menu has ${menu_entry:-no entry}${menu_entry:+, and no other entry}"
    else
        fail "$kind: Start-menu entries \"$(start_menu_entries | tr '\n' ' ')\" instead of \"$menu_entry\""
    fi
    location="$([ -z "$apps_hive" ] || registry_value "$apps_hive\\$apps_key" InstallLocation)"
    if [ "$(apps_entries)" != "$apps_hive" ]; then
        fail "$kind: \"Apps\" entries under \"$(apps_entries | tr '\n' ' ')\" instead of \"$apps_hive\""
    elif [ -n "$apps_hive" ] && { [ "$location" != "$folder" ] ||
        [ "$(registry_value "$apps_hive\\$apps_key" UninstallString)" != "\"$folder\\Uninstall.exe\"" ]; }; then
        fail "$kind: the \"Apps\" entry names \"$location\" and its uninstaller wrongly"
    else
        pass "$kind: $([ -n "$apps_hive" ] && echo "one \"Apps\" entry, under $apps_hive, for $folder" ||
            echo "no \"Apps\" entry")"
    fi
}

# Usage: player_data   The player's list, options and statistics, as the registry holds them.
player_data() {
    "$wine" reg query "$player_key" /s 2>/dev/null | tr -d '\r'
}

# Usage: check_uninstall KIND PLAYER_DATA   Uninstalls as a player would, silently, and checks that only the player's
# data is left, as it was.
check_uninstall() {
    local kind="$1" data="$2" left
    install_kind "$kind"
    run_logged "$log" "$wine" "$folder\\Uninstall.exe" /S
    "$wineserver" -w
    left="$(find "$(unix_path "$folder")" 2>/dev/null; start_menu_entries; apps_entries)"
    "$wine" reg query 'HKLM\Software\Quorvant' >/dev/null 2>&1 && left+=" HKLM\\Software\\Quorvant"
    if [ -z "$left" ]; then
        pass "$kind: uninstalling leaves none of the game's files, its Start-menu entry or its \"Apps\" entry"
    else
        fail "$kind: left behind after uninstalling: $left"
    fi
    if [ "$(player_data)" = "$data" ]; then
        pass "$kind: the player's list, options and statistics stay after uninstalling"
    else
        fail "$kind: the player's data after uninstalling: $(player_data | tr '\n' ' ')"
    fi
}

# Usage: wait_for_window TITLE   Waits up to a minute for a window of that title; fails when none comes.
wait_for_window() {
    local _
    for _ in $(seq 120); do
        xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\"" && return 0
        sleep 0.5
    done
    return 1
}

# Usage: start_game PROGRAM TITLE [TRACE]   Starts a program from another folder, with nothing pointing at Qt, and
# waits for its window of that title (the game's about window, "Info" in German); TRACE receives wine's trace of the
# files it opens. Ended by wineserver -k, so the shell's word on the killed job is not wanted.
start_game() {
    local program="$1" title="$2" trace="${3:-/dev/null}" debug=-all
    [ -z "${3:-}" ] || debug=trace+file
    (cd "$work/elsewhere" && WINEDEBUG="$debug" timeout 120 "$wine" "$program" >/dev/null 2>"$trace") 2>/dev/null &
    game_run=$!
    wait_for_window "$title"
}

end_game() {
    "$wineserver" -k 2>/dev/null || true
    wait "$game_run" 2>/dev/null || true
}

# Usage: check_opened KIND FILE WHAT   FILE, a path in the game's folder, must be among the files that the game
# opened by wine's file trace ($work/trace), which doubles each backslash and writes each letter beyond ASCII as its
# code. Qt opens its files by their long path, after \\?\.
check_opened() {
    local kind="$1" file="$folder\\$2" what="$3" traced long='\\\\?\\'
    traced="$(printf '%s' "$file" | perl -CS -pe 's/\\/\\\\/g; s/([^\x00-\x7f])/sprintf("\\%04x", ord($1))/ge')"
    if grep -qF -e "CreateFileW L\"$traced\"" -e "CreateFileW L\"$long$traced\"" "$work/trace"; then
        pass "$kind: the game, started from another folder, opens $what from its own folder"
    else
        fail "$kind: the game did not open $file: $(grep -iF "${file##*\\}" "$work/trace" | head -n 3)"
    fi
}

# Usage: check_game_starts KIND   The game of KIND, started from another folder, must find its own DLLs, plugins and
# sounds. The start sound loops while the about window is open, so all are seen at once. Qt's texts beside the game
# are read only when Qt first needs one of them, which the about window does not: the install's list of files holds
# them, and tst_qttexts reads them from beside the program.
check_game_starts() {
    local kind="$1" about=yes
    install_kind "$kind"
    start_game "$folder\\bin\\derizi.exe" Info "$work/trace" || about=""
    sleep 2
    end_game
    if [ -n "$about" ]; then
        pass "$kind: the game shows its about window"
    else
        fail "$kind: the game showed no about window within a minute"
    fi
    check_opened "$kind" 'share\tupfolino\sounds\Start.wav' "its Start.wav"
}

# Usage: check_game_speaks_english KIND   In an English Windows the game of KIND speaks English, its own texts built
# into it. A Windows' language holds from the start of its wineserver, which end_game ends.
check_game_speaks_english() {
    local kind="$1"
    install_kind "$kind"
    if LC_ALL=en_US.UTF-8 start_game "$folder\\bin\\derizi.exe" About; then
        pass "$kind: in an English Windows the game's about window is \"About\""
    else
        fail "$kind: in an English Windows the game showed no about window \"About\" within a minute"
    fi
    sleep 2
    end_game
}

# Usage: check_installer_language LOCALE TITLE   The installer's pages come in the Windows display language: its first
# page, in a Windows of LOCALE, must bear TITLE.
check_installer_language() {
    local locale="$1" title="$2"
    if LC_ALL="$locale" start_game "$installer" "$title"; then
        pass "in a Windows of $locale the installer's pages are \"$title\""
    else
        fail "in a Windows of $locale the installer showed no page \"$title\" within a minute"
    fi
    end_game
}

# Usage: run_installer ARGUMENTS...   Its exit status is the installer's, whose end wine waits for.
run_installer() {
    "$wine" "$installer" "$@" >>"$log" 2>&1
}

# Usage: registry_list   The player's list as "rank=entry" lines, empty when there is none.
registry_list() {
    "$wine" reg query "$player_key\\Tupfolino\\High" 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *\([0-9]*\) *REG_SZ *\(.*\)$/\1=\2/p' | sort -n
}

new_prefix user
run_installer /S || fail "per user: the installer ended with status $?"
check_install_kind "per user" Uninstall.exe

# The done-when of the Windows port: a game won under wine lands in the registry at its rank.
run_logged "$log" "$wine" reg add "$player_key\\Tupfolino\\High" /v 1 /d 'Bert}2' /f
run_logged "$log" "$wine" reg add "$player_key\\Tupfolino\\High" /v 2 /d 'Cora}6' /f
run_logged "$log" env "${test_environment[@]}" timeout 120 "$wine" "$build/bin/win_game.exe" 4 Anna
expected_list="$(printf '%s\n' '1=Bert}2' '2=Anna}4' '3=Cora}6')"
if [ "$(registry_list)" = "$expected_list" ]; then
    pass "a game won in row 4 under wine is entered at rank 2 of the registry's list"
else
    fail "the registry's list after a win in row 4: $(registry_list | tr '\n' ' ')"
fi
check_game_starts "per user"

# Qt itself first shows its own English message box when a program without a console finds no platform plugin, and
# waits for it; a player answers it, and so does this check. Then the game says its own German text: in a message box
# on Windows, and on the standard error stream that wine always gives a program, in the ANSI code page.
answer_qt_box() {
    wait_for_window derizi || return 0
    sleep 0.5
    xdotool key Return
}
answer_qt_box &
answering=$!
check_answer "no usable Qt platform plugin" 1 "Qt fand kein nutzbares Plattform-Plugin" \
    env WINEQT_QPA_PLATFORM=doesnotexist timeout 120 "$wine" "$folder\\bin\\derizi.exe"
wait "$answering"
step "Installing per user, playing, and starting the game under wine"

# An upgrade over the game while it runs stops before it changes anything.
run_logged "$log" "$wine" reg add "$player_key\\Tupfolino\\Optionen" /v Farbsymbole /d 1 /f
data="$(player_data)"
# What the upgrade must keep: the list and the statistics of the game won above, and the option just set.
kept=""
for key in High Optionen Statistik; do
    if grep -qxF "HKEY_CURRENT_USER\\Software\\Quorvant\\Tupfolino\\$key" <<<"$data"; then kept+=" $key"; fi
done
if [ "$kept" = " High Optionen Statistik" ]; then
    pass "upgrade: before it, the registry holds the player's list, options and statistics"
else
    fail "upgrade: before it, the registry holds only these of the player's keys:$kept"
fi
installed="$(unix_path "$folder")"
snapshot() { find "$installed" -printf '%P %s %T@\n' | sort; }
before="$(snapshot)"
start_game "$folder\\bin\\derizi.exe" Info || fail "upgrade: the game to be replaced did not start"
status=0
run_installer /S || status=$?
end_game
if [ "$status" -eq 2 ] && [ "$(snapshot)" = "$before" ]; then
    pass "upgrade: over a running game the installer stops with status 2 and leaves every file as it was"
else
    fail "upgrade: over a running game the installer ended with status $status; files changed: $(diff <(echo "$before") <(snapshot) | head -n 4)"
fi

# Then, the game ended, the upgrade replaces the installed files where they are, damaged ones included.
echo damaged >"$installed/share/tupfolino/sounds/1.wav"
run_installer /S || fail "upgrade: the installer ended with status $?"
check_install_kind upgrade Uninstall.exe
if cmp -s "$installed/share/tupfolino/sounds/1.wav" "$root/assets/sounds/1.wav"; then
    pass "upgrade: the installed files are replaced in place"
else
    fail "upgrade: a damaged installed file stayed as it was"
fi
if [ "$(player_data)" = "$data" ]; then
    pass "upgrade: the player's list, options and statistics stay as they were"
else
    fail "upgrade: the player's data after the upgrade: $(player_data | tr '\n' ' ')"
fi
check_uninstall upgrade "$data"
step "Upgrading over the game and uninstalling it under wine"

new_prefix all-users
run_logged "$log" "$wine" reg add "$player_key\\Tupfolino\\High" /v 1 /d 'Bert}2' /f
data="$(player_data)"
run_installer /S /AllUsers || fail "all users: the installer ended with status $?"
check_install_kind "all users" Uninstall.exe
check_uninstall "all users" "$data"
step "Installing for all users and uninstalling under wine"

new_prefix portable
install_kind portable
unpacked="$(dirname "$(unix_path "$folder")")"
mkdir -p "$unpacked"
(cd "$unpacked" && run_logged "$log" cmake -E tar xf "$portable")
check_install_kind portable ""
check_game_starts portable
check_game_speaks_english portable
step "The portable ZIP under wine"

# NSIS's German and English pages, chosen by the Windows display language; English for every other.
new_prefix languages
check_installer_language de_DE.UTF-8 "Installation von Tupfolino"
check_installer_language en_US.UTF-8 "Tupfolino Setup"
step "The installer's languages under wine"
finish_checks windows
