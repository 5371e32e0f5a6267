# Sourced by the install checks: counts what passed and failed, and hears the game's start sound.
# $work is a throwaway folder for the checks, gone when the script ends.

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Usage: run_logged LOG command...   Output goes to LOG, shown only when the command fails, which ends the checks.
run_logged() {
    local log="$1"
    shift
    if ! "$@" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "failed: $* (full log: $log)" >&2
        exit 1
    fi
}

pass() {
    echo "ok - $1"
    passed=$((passed + 1))
}

fail() {
    echo "FAIL - $1" >&2
    failed=$((failed + 1))
}

# Usage: check_start_sound NAME command...
# The start sound loops until the about window, shown modally at start-up, is closed, so the game is
# still running when timeout ends it. Found and played, Start.wav leaves samples that are not all zero.
# Qt draws offscreen and ALSA's default device, set up in a throwaway HOME, is a file that receives the
# samples: no display, no sound card.
check_start_sound() {
    local name="$1" played="$work/played.raw" status=0
    shift
    rm -f "$played"
    mkdir -p "$work/elsewhere" "$work/config" "$work/home" && mkdir -p -m 700 "$work/runtime"
    echo "pcm.!default { type file slave.pcm \"null\" file \"$played\" format \"raw\" }" >"$work/home/.asoundrc"
    (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" timeout 3 "$@" >/dev/null 2>&1) || status=$?
    if [ "$status" -ne 124 ]; then
        fail "$name: the game ended by itself with status $status instead of running"
    elif [ ! -s "$played" ]; then
        fail "$name: the game, started from another folder, played nothing: Start.wav not found"
    elif cmp -s -n "$(stat -c %s "$played")" "$played" /dev/zero; then
        fail "$name: the game played only silence"
    else
        pass "$name: the game, started from another folder, plays its Start.wav"
    fi
}

# Usage: finish_checks WHAT   Prints the tally; fails when anything failed.
finish_checks() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
