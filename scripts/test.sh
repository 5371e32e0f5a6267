#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then the
# sound and core tests once more under ThreadSanitizer, all headless: no display, no sound card, no
# network, and never the user's own high-score list; then the game as installed, and the game for Windows under wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
bash "$root/scripts/check-format.sh"

build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTUPFOLINO_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export XDG_CONFIG_HOME="$build/config-home" XDG_RUNTIME_DIR="$build/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

# The sound thread under ThreadSanitizer: a build of its own, of the tests labelled threads only.
tsan="$root/build-tsan"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=Debug -DTUPFOLINO_SANITIZE_THREADS=ON >/dev/null
mapfile -t tsan_tests < <(cd "$tsan" && ctest -N -L threads | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build "$tsan" -j"$(nproc)" --target "${tsan_tests[@]}"
(cd "$tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tests/tsan.supp" ctest --output-on-failure -j"$(nproc)" -L threads)

# Then the game as installed: layouts, menu entry, metadata, sounds and start-up errors.
bash "$root/scripts/check-install.sh"

# Then the game for Windows, when a Qt for Windows is at hand: the cache holds one, or a ready one can be unpacked into
# it. Building one takes an hour, which is not the test command's to spend.
status=0
windows_qt="$(bash "$root/scripts/windows-qt.sh" --no-build)" || status=$?
if [ "$status" -eq 0 ]; then
    TUPFOLINO_WINDOWS_QT="$windows_qt" bash "$root/scripts/windows.sh"
elif [ "$status" -eq 3 ]; then
    echo "Skipped the Windows checks: no Qt for Windows at hand; bash scripts/windows.sh builds it (about an hour the first time) and runs them."
else
    exit "$status"
fi
