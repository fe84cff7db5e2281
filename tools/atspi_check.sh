#!/usr/bin/env bash
# Drives the game through the accessibility bus that screen readers use (AT-SPI), in its own D-Bus
# session and X server, with Debian's AT-SPI Python bindings as the reader.
# Usage: tools/atspi_check.sh [BUILD_DIR]   (default build/; ./test.sh runs it on build-test/)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -x "$build/zorp_kix" ] || { echo "atspi_check: $build/zorp_kix is not built" >&2; exit 1; }
for p in python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-daemon xvfb; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
    || { echo "atspi_check: needs $p (apt-get install $p)" >&2; exit 1; }
done
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 -W ignore::DeprecationWarning tools/atspi_check.py "$build/zorp_kix"
