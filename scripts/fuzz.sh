#!/usr/bin/env bash
# Fuzzes one target of tests/fuzz with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, for a while.
# Usage: bash scripts/fuzz.sh fuzz_inireader|fuzz_iniwriter|fuzz_wavefile [seconds, 600 unless given] [libFuzzer option...]
# New inputs gather in build-fuzz/corpus/<target>; an input that breaks the target is written to build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?which target: fuzz_inireader, fuzz_iniwriter or fuzz_wavefile}"
seconds="${2:-600}"
shift $(($# < 2 ? $# : 2))
source "$root/scripts/packages.sh"
need_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUPFOLINO_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "$target"
mkdir -p "$build/corpus/$target" "$build/findings"
# The first folder takes what the run finds; the committed seeds are only read. QSettings keeps what it read in a
# cache for the whole process, so libFuzzer's leak check would scan the heap after nearly every input: the replay
# test looks for leaks instead, at its end.
"$build/bin/$target" -max_total_time="$seconds" -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$@" "$build/corpus/$target" "$root/tests/fuzz/corpus/$target"
