#!/usr/bin/env bash
# Builds Release into build/ and runs every benchmark; each prints its figure against its floor.
# The start-up and press-lag benchmarks run again under a virtual X server (OpenGL) when xvfb-run
# is there. The machine's load is printed beside the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_BUILD_TESTS=OFF -DZK_BUILD_BENCH=ON -DZK_BUILD_TOOLS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
# The silent device counts as a sound card, so idle and first-sound figures include the mixer.
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
echo "== load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
echo "== load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
if command -v xvfb-run >/dev/null && [ -x build/bench/bench_press_lag ]; then
  echo "== bench_press_lag under xvfb"
  xvfb-run -a -s "-screen 0 1200x2000x24" env QT_QPA_PLATFORM=xcb build/bench/bench_press_lag "$@"
fi
if command -v xvfb-run >/dev/null && [ -x build/bench/bench_startup ]; then
  echo "== bench_startup under xvfb"
  # A screen as large as the largest window measured, so no part of it falls off the display.
  xvfb-run -a -s "-screen 0 2200x3900x24" env QT_QPA_PLATFORM=xcb build/bench/bench_startup "$@"
fi
