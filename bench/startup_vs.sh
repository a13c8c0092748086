#!/usr/bin/env bash
# Start-up to the first mapped window, and resident memory then, for tallycrate,
# xcalc and galculator under one Xvfb, paired run by run (the order rotates).
#   bench/startup_vs.sh [RUNS]     (default 11)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-11}
build=${TC_BUILD_DIR:-$root/build}

need=(xvfb x11-apps galculator dbus libx11-dev gcc)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
"$root/scripts/build.sh" >/dev/null

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/map_watch" "$root/bench/startup/map_watch.c" -lX11

Xvfb :77 -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:77
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X77 ] && break; sleep 0.1; done

mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" TALLYCRATE_WINDIR="$work/win" HOME="$work"

programs=("$build/main/tallycrate" xcalc galculator)
declare -A times mems
for run in $(seq "$runs"); do
  for i in 0 1 2; do
    program=${programs[$(( (i + run) % 3 ))]}
    read -r ms kib < <(dbus-run-session -- "$work/map_watch" "$program" 2>/dev/null)
    times[$program]+="$ms "
    mems[$program]+="$kib "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf '%-12s %12s %14s\n' program "start (ms)" "memory (MiB)"
for program in "${programs[@]}"; do
  t=$(echo "${times[$program]}" | median)
  m=$(echo "${mems[$program]}" | median)
  printf '%-12s %12.1f %14.1f\n' "$(basename "$program")" "$t" "$(awk "BEGIN {print $m / 1024}")"
  declare "t_$(basename "$program")=$t" "m_$(basename "$program")=$m"
done
awk "BEGIN {printf \"start-up ratio tallycrate/xcalc: %.2f\n\", $t_tallycrate / $t_xcalc}"
awk "BEGIN {printf \"memory ratio tallycrate/galculator: %.2f\n\", $m_tallycrate / $m_galculator}"
