#!/usr/bin/env bash
# Start-up benchmark: how soon the game shows its about window, how much memory it takes and
# whether it stays quiet once the start sound is over, against a bare Qt dialog of the same size.
#
# Usage: bash bench/startup.sh [RUNS]     (RUNS defaults to 5; the figures are medians)
#
# Every run happens under one private Xvfb server, with no sound server and throwaway HOME,
# configuration and runtime folders, so a developer's high-score list and desktop are never
# touched. The game runs twice per round: with no sound device at all, as on CI, and with an ALSA
# device that swallows the samples, as on a desktop without a sound server (the rows marked ALSA).
# bench/probe/startprobe.cpp explains how each figure is taken.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
game_build="$root/build-bench/game"
bench_build="$root/build-bench/baseline"
results="$root/build-bench/startup-runs.txt"

# The about window opens the game; Enter is typed once the 4 s start sound is surely over. The idle
# window opens two seconds later, so that neither the board window's first paint nor the sound
# player shutting SDL's audio down two seconds after the last sound is counted as idling.
title="Info"
press_ms=5000
idle_from_ms=7000
idle_ms=10000

targets_rss_mib=30
targets_map_ratio=1.2

work=""
xvfb_pid=""
probe_pid=""
clean_env=()

# The probe takes its program down with it, so ending the probe and Xvfb ends everything we started.
cleanup() {
    set +e
    if [ -n "$probe_pid" ]; then
        kill "$probe_pid" 2>/dev/null
        wait "$probe_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "startup.sh: $*" >&2
    exit 1
}

install_tools() {
    if [ -f "$root/scripts/packages.sh" ]; then
        # shellcheck source=scripts/packages.sh
        source "$root/scripts/packages.sh"
    else
        BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libsdl2-dev)
        need_packages() {
            local missing=() package
            for package in "$@"; do
                dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
                    || missing+=("$package")
            done
            [ ${#missing[@]} -eq 0 ] && return 0
            [ "$(id -u)" -eq 0 ] || fail "run as root to install: ${missing[*]}"
            apt-get update -qq
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
        }
    fi
    need_packages "${BUILD_PACKAGES[@]}" xvfb xauth libx11-dev libxdamage-dev libxtst-dev
}

# Build output goes to a log, shown only when the build fails, so the table stays readable.
build() {
    local source="$1" build="$2" log="$2/build.log"
    shift 2
    mkdir -p "$build"
    if ! { cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        && cmake --build "$build" -j"$(nproc)" "$@"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "the build in $build failed (full log: $log)"
    fi
}

free_display() {
    local number
    for number in $(seq 90 199); do
        if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
            echo "$number"
            return 0
        fi
    done
    fail "no free X display number between :90 and :199"
}

# -br gives a uniform black root: the probe counts a pixel of the measured window as drawn by the
# program as soon as it differs from the root's colour (Qt leaves its windows' background unset).
start_xvfb() {
    local number ready_file="$work/display-ready" waited=0
    number="$(free_display)"
    export DISPLAY=":$number"
    export XAUTHORITY="$work/Xauthority"
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -br -nolisten tcp -auth "$XAUTHORITY" -displayfd 3 \
        3>"$ready_file" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    until [ -s "$ready_file" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start on $DISPLAY"; }
        [ "$waited" -lt 100 ] || fail "Xvfb did not get ready on $DISPLAY within 10 s"
        sleep 0.1
        waited=$((waited + 1))
    done
}

# Fills clean_env with the env(1) arguments every measured program runs under: no sound server to
# find (a dead PulseAudio address also stops libpulse from spawning one), fresh HOME and XDG
# folders, the X11 platform. With "alsa-null" as SOUND, ALSA offers a device that swallows the
# samples: a desktop with a sound card but no sound server, where SDL keeps its ALSA driver
# instead of the dummy one. That device does not pace playback, so SDL's audio thread spins while
# the start sound plays: only the idle and memory figures are taken from those runs.
# An array rather than a wrapper function, so that $! is the program itself.
prepare_session() {
    local sound="$1" session
    session="$(mktemp -d "$work/session.XXXXXX")"
    mkdir -m 700 "$session/runtime" "$session/config"
    if [ "$sound" = alsa-null ]; then
        echo 'pcm.!default { type null }' >"$session/.asoundrc"
    fi
    clean_env=(-u PIPEWIRE_REMOTE -u SDL_AUDIODRIVER -u AUDIODEV -u ALSA_CONFIG_PATH -u QT_DEBUG_PLUGINS
        -u DBUS_SESSION_BUS_ADDRESS HOME="$session" PULSE_SERVER="unix:$session/runtime/no-sound-server"
        XDG_RUNTIME_DIR="$session/runtime" XDG_CONFIG_HOME="$session/config" QT_QPA_PLATFORM=xcb)
}

# Prints the probe's key=value lines, each prefixed with the run's label.
measure() {
    local label="$1" sound="$2" program="$3" output="$work/probe.out"
    local log="$work/probe-$label.log"
    prepare_session "$sound"
    env "${clean_env[@]}" "$bench_build/startprobe" "$title" "$press_ms" "$idle_from_ms" "$idle_ms" -- "$program" \
        >"$output" 2>"$log" &
    probe_pid=$!
    if ! wait "$probe_pid"; then
        probe_pid=""
        tail -n 20 "$log" >&2
        fail "measuring $program failed"
    fi
    probe_pid=""
    sed "s/^/$label /" "$output"
}

# Median of the values of one key for one label in the results file.
median() {
    local label="$1" key="$2"
    awk -v label="$label" -v key="$key" '
        $1 == label { split($2, pair, "="); if (pair[1] == key) values[n++] = pair[2] }
        END {
            if (n == 0) { print "n/a"; exit }
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && values[j - 1] + 0 > values[j] + 0; j--) {
                    swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
                }
            if (n % 2) print values[(n - 1) / 2]; else print (values[n / 2 - 1] + values[n / 2]) / 2
        }' "$results"
}

# The value of one key in the last run of one label, for the lines that describe rather than measure.
last_value() {
    awk -v label="$1" -v key="$2" '
        $1 == label { split($2, pair, "="); if (pair[1] == key) { sub(/^[^=]*=/, "", $2); value = $2 } }
        END { print value }' "$results"
}

count_where() {
    awk -v label="$1" -v entry="$2" '$1 == label && $2 ~ entry { n++ } END { print n + 0 }' "$results"
}

verdict() {
    if awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value + 0 <= limit + 0) }'; then
        echo "met"
    else
        echo "missed"
    fi
}

mib() {
    awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'
}

# The game's player falls back to SDL's "dummy" driver when the default one opens no device.
sound_report() {
    local none alsa
    prepare_session none
    none="$(env "${clean_env[@]}" "$bench_build/audiodriver" 2>/dev/null)"
    prepare_session alsa-null
    alsa="$(env "${clean_env[@]}" "$bench_build/audiodriver" 2>/dev/null)"
    echo "Sound, no sound server, no sound card: $none"
    if [[ "$none" == *"opens no output device"* || "$none" == "no SDL audio driver"* ]]; then
        echo "    so the game plays its start sound into SDL's silent, real-time \"dummy\" driver"
    fi
    echo "Sound, no sound server, ALSA null device (rows marked ALSA): $alsa"
}

report() {
    local map_game map_bare paint_game paint_bare rss_game rss_bare cpu_game cpu_bare cpu_alsa ratio
    map_game="$(median game map_ms)"
    map_bare="$(median bare map_ms)"
    paint_game="$(median game paint_ms)"
    paint_bare="$(median bare paint_ms)"
    rss_game="$(mib "$(median game peak_rss_kib)")"
    rss_bare="$(mib "$(median bare peak_rss_kib)")"
    cpu_game="$(median game idle_cpu_ms)"
    cpu_bare="$(median bare idle_cpu_ms)"
    cpu_alsa="$(median game-alsa idle_cpu_ms)"
    ratio="$(awk -v a="$map_game" -v b="$map_bare" 'BEGIN { printf "%.2f", a / b }')"

    echo
    echo "Start-up of derizi against a bare Qt dialog: medians of $runs runs each, Xvfb $DISPLAY"
    sound_report
    echo
    printf '%-44s %10s %10s  %s\n' "figure" "game" "baseline" "target"
    printf '%-44s %10s %10s  %s\n' "exec to \"Info\" mapped (ms)" "$map_game" "$map_bare" \
        "game/baseline $ratio <= $targets_map_ratio: $(verdict "$ratio" "$targets_map_ratio")"
    printf '%-44s %10s %10s\n' "exec to first pixels of \"Info\" (ms)" "$paint_game" "$paint_bare"
    printf '%-44s %10s %10s  %s\n' "peak RSS, VmHWM (MiB)" "$rss_game" "$rss_bare" \
        "game <= $targets_rss_mib MiB: $(verdict "$rss_game" "$targets_rss_mib")"
    printf '%-44s %10s %10s  %s\n' "CPU while idle, $((idle_ms / 1000)) s after the sound (ms)" "$cpu_game" "$cpu_bare" \
        "game 0 ms: $(verdict "$cpu_game" 0)"
    printf '%-44s %10s %10s\n' "wake-ups while idle (context switches)" \
        "$(median game idle_context_switches)" "$(median bare idle_context_switches)"
    printf '%-44s %10s %10s  %s\n' "ALSA: CPU while idle (ms)" "$cpu_alsa" "-" "game 0 ms: $(verdict "$cpu_alsa" 0)"
    printf '%-44s %10s %10s\n' "ALSA: wake-ups while idle (context switches)" \
        "$(median game-alsa idle_context_switches)" "-"
    printf '%-44s %10s %10s\n' "ALSA: peak RSS, VmHWM (MiB)" "$(mib "$(median game-alsa peak_rss_kib)")" "-"
    echo
    echo "Enter closed the game's about window in $(count_where game '^enter_closed_window=yes') of $runs runs;" \
        "windows mapped after it (last run): $(last_value game windows_mapped_later)"
    echo "Game threads at first paint (last run): $(last_value game threads_at_paint)"
    echo "Game threads while idle (last run):     $(last_value game threads_idle)"
    echo "ALSA: game threads while idle (last run): $(last_value game-alsa threads_idle)"
    echo "Figures of every run: $results"
}

main() {
    [[ "$runs" =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number, not '$runs'"
    install_tools
    build "$root" "$game_build" --target derizi
    build "$root/bench" "$bench_build"
    work="$(mktemp -d)"
    start_xvfb
    : >"$results"
    local run
    # Alternating the programs spreads any drift of the machine evenly over all of them.
    for run in $(seq 1 "$runs"); do
        echo "run $run of $runs: game, baseline, game with ALSA (about $(((idle_from_ms + idle_ms) * 3 / 1000)) s)" >&2
        {
            measure game none "$game_build/bin/derizi"
            measure bare none "$bench_build/bare"
            measure game-alsa alsa-null "$game_build/bin/derizi"
        } >>"$results"
    done
    report
}

main
