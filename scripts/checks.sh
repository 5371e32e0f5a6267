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

# Usage: check_files NAME FOLDER EXPECTED   EXPECTED lists the files under FOLDER, one a line.
check_files() {
    local name="$1" folder="$2" expected="$3" actual
    actual="$(cd "$folder" 2>/dev/null && find . -type f -printf '%P\n' | sort)" || true
    if [ "$actual" = "$(sort <<<"$expected")" ]; then
        pass "$name: installs exactly the expected files"
    else
        fail "$name: installed files differ from the expected ones (< expected, > installed):"
        diff <(sort <<<"$expected") <(echo "$actual") >&2 || true
    fi
}

# Usage: check_answer NAME STATUS TEXT command...   TEXT must be in the output, on standard output for
# status 0 and on standard error otherwise, with nothing on the other stream.
check_answer() {
    local name="$1" expected_status="$2" text="$3" status=0 said quiet
    shift 3
    (cd "$work/elsewhere" && "$@" >"$work/out" 2>"$work/err") || status=$?
    if [ "$expected_status" -eq 0 ]; then said="$work/out" quiet="$work/err"; else said="$work/err" quiet="$work/out"; fi
    if [ "$status" -ne "$expected_status" ]; then
        fail "$name: exit status $status, expected $expected_status; it said: $(cat "$work/out" "$work/err")"
    elif ! grep -qF -- "$text" "$said"; then
        fail "$name: \"$text\" missing from: $(cat "$said")"
    elif [ -s "$quiet" ]; then
        fail "$name: unexpected output on the other stream: $(cat "$quiet")"
    else
        pass "$name: exit status $status, says \"$text\""
    fi
}

# Usage: run_offscreen command...   Runs the command from another folder, with Qt drawing offscreen and
# ALSA's default device, set up in a throwaway HOME, a file that receives the samples ($work/played.raw):
# no display, no sound card. Gives the command's exit status.
run_offscreen() {
    mkdir -p "$work/elsewhere" "$work/config" "$work/home" && mkdir -p -m 700 "$work/runtime"
    echo "pcm.!default { type file slave.pcm \"null\" file \"$work/played.raw\" format \"raw\" }" >"$work/home/.asoundrc"
    (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$@" >/dev/null 2>&1)
}

# Usage: check_start_sound NAME command...
# The start sound loops until the about window, shown modally at start-up, is closed, so the game is
# still running when timeout ends it. Found and played, Start.wav leaves samples that are not all zero.
check_start_sound() {
    local name="$1" played="$work/played.raw" status=0
    shift
    rm -f "$played"
    run_offscreen timeout 3 "$@" || status=$?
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

# Usage: check_quit_on_signal SIGNAL command...
# The game, running with its about window open, is sent the signal after 3 s: it must end as quitting does, by
# itself and with status 0, not killed by the signal, and within the store's wait of 2 s for its last writes.
check_quit_on_signal() {
    local signal="$1" status=0
    shift
    run_offscreen timeout --preserve-status --kill-after=5 --signal="$signal" 3 "$@" || status=$?
    if [ "$status" -eq 0 ]; then
        pass "SIG$signal ends the game as quitting does, with status 0"
    else
        fail "SIG$signal: the game ended with status $status instead of quitting"
    fi
}

# Usage: finish_checks WHAT   Prints the tally; fails when anything failed.
finish_checks() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
