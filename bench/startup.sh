#!/usr/bin/env bash
# Start-up benchmark: how soon the game shows its about window, how much memory it takes, which
# libraries it maps and whether it stays quiet once the start sound is over, against two yardsticks
# measured in the same rounds: a bare Qt dialog of the same size, and the same dialog playing the
# game's Start.wav once through ALSA's default device (the sounding dialog).
#
# Run it on an idle machine: a busy one stretches every program's fixed costs alike and so hides
# what the game adds to them. `uptime` before and after tells.
#
# Usage: bash bench/startup.sh [RUNS] [OTHER_DERIZI]
#   RUNS          rounds, 9 unless given; the figures are medians with the minimum and maximum
#   OTHER_DERIZI  another build of the game, say of an older commit, measured in the same rounds
#
# Every run happens under one private Xvfb server, with no sound server and throwaway HOME,
# configuration and runtime folders, so a developer's high-score list and desktop are never
# touched. The game and the sounding dialog run twice per round: with no sound device at all, as on
# CI, and with an ALSA device that swallows the samples, as on a desktop without a sound server (the
# rows marked ALSA).
# bench/probe/startprobe.cpp explains how each figure is taken.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-9}"
other="${2:-}"
game_build="$root/build-bench/game"
bench_build="$root/build-bench/baseline"
results="$root/build-bench/startup-runs.txt"
sound="$root/assets/sounds/Start.wav"

# The about window opens the game; Enter is typed once the 4 s start sound is surely over. The idle
# window opens two seconds later, so that neither the board window's first paint nor the sound
# player closing its device two seconds after the last sound is counted as idling.
title="Info"
press_ms=5000
idle_from_ms=7000
idle_ms=10000

# Mapped within this of the bare dialog's time (the goal: 1.05), with a peak RSS within this of the
# sounding dialog's.
target_map_ratio=1.1
target_rss_above_mib=1
# Libraries a sound effect or a window on X11 has no need of; the game may map them only where the
# bare dialog does too, that is where Qt itself wants them.
unwanted_libraries='SDL|wayland|drm|gbm'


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
        BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libasound2-dev)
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
# samples at once: a desktop with a sound card but no sound server. Only the idle and memory
# figures are taken from those runs.
# An array rather than a wrapper function, so that $! is the program itself.
prepare_session() {
    local sound="$1" session
    session="$(mktemp -d "$work/session.XXXXXX")"
    mkdir -m 700 "$session/runtime" "$session/config"
    if [ "$sound" = alsa-null ]; then
        echo 'pcm.!default { type null }' >"$session/.asoundrc"
    fi
    clean_env=(-u PIPEWIRE_REMOTE -u AUDIODEV -u ALSA_CONFIG_PATH -u QT_DEBUG_PLUGINS
        -u DBUS_SESSION_BUS_ADDRESS HOME="$session" PULSE_SERVER="unix:$session/runtime/no-sound-server"
        XDG_RUNTIME_DIR="$session/runtime" XDG_CONFIG_HOME="$session/config" QT_QPA_PLATFORM=xcb)
}

# Prints the probe's key=value lines, each prefixed with the run's label.
measure() {
    local label="$1" sound="$2" output="$work/probe.out"
    shift 2
    local log="$work/probe-$label.log"
    prepare_session "$sound"
    env "${clean_env[@]}" "$bench_build/startprobe" "$title" "$press_ms" "$idle_from_ms" "$idle_ms" -- "$@" \
        >"$output" 2>"$log" &
    probe_pid=$!
    if ! wait "$probe_pid"; then
        probe_pid=""
        tail -n 20 "$log" >&2
        fail "measuring $1 failed"
    fi
    probe_pid=""
    sed "s/^/$label /" "$output"
}

# Median, minimum and maximum of the values of one key for one label in the results file, as
# "median min max".
stats() {
    local label="$1" key="$2"
    awk -v label="$label" -v key="$key" '
        $1 == label { split($2, pair, "="); if (pair[1] == key) values[n++] = pair[2] + 0 }
        END {
            if (n == 0) { print "n/a n/a n/a"; exit }
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && values[j - 1] > values[j]; j--) {
                    swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
                }
            median = n % 2 ? values[(n - 1) / 2] : (values[n / 2 - 1] + values[n / 2]) / 2
            print median, values[0], values[n - 1]
        }' "$results"
}

median() {
    stats "$1" "$2" | cut -d' ' -f1
}

# "median (min–max)" of one key, optionally scaled: mib turns KiB into MiB.
cell() {
    local label="$1" key="$2" scale="${3:-1}"
    [ "$scale" = mib ] && scale=1024
    stats "$label" "$key" | awk -v scale="$scale" '{
        if ($1 == "n/a") { print "-"; exit }
        printf "%.1f (%.1f-%.1f)", $1 / scale, $2 / scale, $3 / scale }'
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

load_now() {
    uptime | sed 's/.*load average: //'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# The unwanted libraries a program mapped in its last run, one a line.
unwanted() {
    last_value "$1" library_names | tr ',' '\n' | grep -E "$unwanted_libraries" || true
}

# One row: a figure for the game, the other build when there is one, and the two yardsticks. With
# "alsa" as its fourth argument the row is of the runs with an ALSA device, where there is no other
# build and the bare dialog, which plays nothing, is not run.
row() {
    local title="$1" label_key="$2" scale="${3:-1}" suffix="${4:+-$4}" line
    line="$(printf '%-38s %-22s' "$title" "$(cell "game$suffix" "$label_key" "$scale")")"
    [ -n "$other" ] && line+="$(printf ' %-22s' "$([ -z "$suffix" ] && cell other "$label_key" "$scale")")"
    line+="$(printf ' %-22s' "$([ -z "$suffix" ] && cell bare "$label_key" "$scale")")"
    printf '%s %-22s\n' "$line" "$(cell "sounding$suffix" "$label_key" "$scale")"
}

# The game's figure (and the other build's) against a yardstick's, as median over median.
ratio_line() {
    local name="$1" key="$2" yardstick="$3"
    local line="    $name, game/$yardstick: $(ratio "$(median game "$key")" "$(median "$yardstick" "$key")")"
    [ -n "$other" ] && line+=", other/$yardstick: $(ratio "$(median other "$key")" "$(median "$yardstick" "$key")")"
    echo "$line"
}

# How far the game's median of a memory figure (peak RSS unless named) lies above a yardstick's, in MiB.
rss_above_key() {
    awk -v a="$(median "$1" "$3")" -v b="$(median "$2" "$3")" 'BEGIN { printf "%.1f", (a - b) / 1024 }'
}

rss_above() {
    rss_above_key "$1" "$2" peak_rss_kib
}

report() {
    local map_ratio rss_above_sounding rss_above_sounding_alsa extra_game header
    map_ratio="$(ratio "$(median game map_ms)" "$(median bare map_ms)")"
    rss_above_sounding="$(rss_above game sounding)"
    rss_above_sounding_alsa="$(rss_above game-alsa sounding-alsa)"
    extra_game="$(comm -23 <(unwanted game | sort) <(unwanted sounding | sort) | paste -sd ' ')"

    echo
    echo "Start-up of derizi against a bare Qt dialog and the same dialog playing Start.wav: median (min-max)"
    echo "of $runs runs each, round-robin, Xvfb $DISPLAY; load before: $load_before; after: $(load_now)"
    [ -n "$other" ] && echo "other: $other"
    echo "Sound: no sound server and no sound card, so ALSA opens no device; rows marked ALSA give it a device"
    echo "that swallows the samples."
    echo
    header="$(printf '%-38s %-22s' figure game)"
    [ -n "$other" ] && header+="$(printf ' %-22s' other)"
    printf '%s %-22s %-22s\n' "$header" "bare dialog" "sounding dialog"
    row "exec to \"Info\" mapped (ms)" map_ms
    row "exec to first pixels of \"Info\" (ms)" paint_ms
    row "peak RSS, VmHWM (MiB)" peak_rss_kib mib
    row "RSS at first pixels of \"Info\" (MiB)" rss_at_paint_kib mib
    row "peak RSS until \"Info\" is closed (MiB)" peak_rss_first_window_kib mib
    row "CPU while idle, $((idle_ms / 1000)) s after the sound (ms)" idle_cpu_ms
    row "wake-ups while idle (context switches)" idle_context_switches
    row "shared libraries mapped" libraries
    row "ALSA: exec to \"Info\" mapped (ms)" map_ms 1 alsa
    row "ALSA: CPU while idle (ms)" idle_cpu_ms 1 alsa
    row "ALSA: wake-ups while idle" idle_context_switches 1 alsa
    row "ALSA: peak RSS, VmHWM (MiB)" peak_rss_kib mib alsa
    echo
    ratio_line "mapped" map_ms bare
    ratio_line "mapped" map_ms sounding
    ratio_line "first pixels" paint_ms bare
    ratio_line "first pixels" paint_ms sounding
    ratio_line "peak RSS" peak_rss_kib sounding
    echo "    peak RSS until \"Info\" is closed, game above sounding: $(rss_above_key game sounding peak_rss_first_window_kib) MiB"
    echo
    echo "Targets:"
    echo "    mapped within $target_map_ratio x the bare dialog (goal 1.05): $map_ratio," \
        "$(verdict "$map_ratio" "$target_map_ratio")"
    echo "    peak RSS within $target_rss_above_mib MiB of the sounding dialog: $rss_above_sounding MiB above," \
        "$(verdict "$rss_above_sounding" "$target_rss_above_mib"); with an ALSA device:" \
        "$rss_above_sounding_alsa MiB above, $(verdict "$rss_above_sounding_alsa" "$target_rss_above_mib")"
    echo "    no CPU while idle: $(median game idle_cpu_ms) ms, $(verdict "$(median game idle_cpu_ms)" 0);" \
        "with an ALSA device: $(median game-alsa idle_cpu_ms) ms, $(verdict "$(median game-alsa idle_cpu_ms)" 0)"
    echo "    no $unwanted_libraries library the sounding dialog does without: ${extra_game:-none}," \
        "$([ -z "$extra_game" ] && echo met || echo missed)"
    echo
    echo "Libraries the game maps and the sounding dialog does not (last run):" \
        "$(comm -23 <(last_value game library_names | tr ',' '\n' | sort) \
            <(last_value sounding library_names | tr ',' '\n' | sort) | paste -sd ' ')"
    echo "Enter closed the game's about window in $(count_where game '^enter_closed_window=yes') of $runs runs;" \
        "windows mapped after it (last run): $(last_value game windows_mapped_later)"
    echo "Game threads at first paint (last run): $(last_value game threads_at_paint)"
    echo "Game threads while idle (last run):     $(last_value game threads_idle)"
    echo "ALSA: game threads while idle (last run): $(last_value game-alsa threads_idle)"
    echo "Figures of every run: $results"
}

one_round() {
    measure game none "$game_build/bin/derizi"
    [ -z "$other" ] || measure other none "$other"
    measure bare none "$bench_build/bare"
    measure sounding none "$bench_build/sounding" "$sound"
    measure game-alsa alsa-null "$game_build/bin/derizi"
    measure sounding-alsa alsa-null "$bench_build/sounding" "$sound"
}

main() {
    [[ "$runs" =~ ^[1-9][0-9]*$ ]] || fail "RUNS must be a positive whole number, not '$runs'"
    [ -z "$other" ] || [ -x "$other" ] || fail "OTHER_DERIZI is not a program: $other"
    install_tools
    build "$root" "$game_build" --target derizi
    build "$root/bench" "$bench_build"
    work="$(mktemp -d)"
    load_before="$(load_now)"
    start_xvfb
    : >"$results"
    local run
    # A first round, not counted, brings every program's files into the page cache.
    echo "warm-up round" >&2
    one_round >/dev/null
    # Alternating the programs spreads any drift of the machine evenly over all of them.
    for run in $(seq 1 "$runs"); do
        echo "run $run of $runs: game, ${other:+other build, }bare dialog, sounding dialog, both with ALSA" >&2
        one_round >>"$results"
    done
    report
}

main
