#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
need_packages "${BUILD_PACKAGES[@]}"

cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" --target derizi -j"$(nproc)"
exec "$root/build-release/bin/derizi"
