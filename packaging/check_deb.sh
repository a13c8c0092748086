#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry and the AppStream data,
# installs the package, starts the installed program under Xvfb, takes a
# screenshot (docs/screenshots/installed.png) and removes the package again.
# Run as root or with sudo on a Debian 12 machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TC_BUILD_DIR:-$root/build}
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  desktop-file-utils appstream dpkg-dev xvfb x11-apps imagemagick >/dev/null
"$root/scripts/build.sh" >/dev/null
desktop-file-validate "$root/packaging/io.github.tallycrate.Tallycrate.desktop"
appstreamcli validate --no-net "$root/packaging/io.github.tallycrate.Tallycrate.metainfo.xml"
(cd "$build" && rm -f tallycrate_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tallycrate_*.deb)
echo "package: $deb"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null

work=$(mktemp -d)
trap 'kill "${app:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb :93 -screen 0 640x480x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
mkdir -m 700 "$work/run"
env -u QT_QPA_PLATFORM DISPLAY=:93 XDG_RUNTIME_DIR="$work/run" TALLYCRATE_WINDIR="$work/win" /usr/bin/tallycrate & app=$!
sleep 2
xwd -root -display :93 -silent | convert xwd:- "$root/docs/screenshots/installed.png"
echo "screenshot: docs/screenshots/installed.png"
kill "$app"

"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tallycrate >/dev/null
if [ -e /usr/bin/tallycrate ]; then echo "not removed" >&2; exit 1; fi
echo "installed, started and removed cleanly"
