#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it in a window. Only
# what playing needs is built: no tests, benchmarks or picture tools.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_BUILD_TESTS=OFF -DZK_BUILD_BENCH=OFF \
  -DZK_BUILD_TOOLS=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec ./build/zorp_kix "$@"
