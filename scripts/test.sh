#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# headless: no display, no sound card, no network, and never the user's own high-score list.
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
cd "$build" && ctest --output-on-failure -j"$(nproc)"
# Then the game as installed: layouts, menu entry, metadata, sounds and start-up errors.
bash "$root/scripts/check-install.sh"
