#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec ./build/zorp_kix "$@"
