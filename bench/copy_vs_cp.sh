#!/usr/bin/env bash
# The copy routine against cp: builds, then runs bench_copy (options pass through).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
exec "${TC_BUILD_DIR:-$root/build}/bench/bench_copy" "$@"
