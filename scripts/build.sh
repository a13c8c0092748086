#!/usr/bin/env bash
# Configures and builds into ${TC_BUILD_DIR:-build}; incremental on later runs.
# Extra CMake options come from TC_CMAKE_ARGS (for example -DTC_SANITIZE=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TC_BUILD_DIR:-$root/build}

"$root/scripts/bootstrap.sh"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TC_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)"
