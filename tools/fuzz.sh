#!/usr/bin/env bash
# Builds the save-file reader's libFuzzer target into build-fuzz/ with clang and runs it for a
# bounded time (FUZZ_SECONDS, default 20). Exits non-zero when the fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
mkdir -p build-fuzz/corpus
# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc $(pkg-config --cflags Qt6Core) \
  fuzz/ini_document_fuzz.cpp src/core/ini_document.cpp \
  $(pkg-config --libs Qt6Core) -o build-fuzz/ini_document_fuzz
cp fuzz/seeds/* build-fuzz/corpus/
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
build-fuzz/ini_document_fuzz -max_total_time="${FUZZ_SECONDS:-20}" -max_len=4096 \
  -dict=fuzz/fuzz.dict -artifact_prefix=build-fuzz/ build-fuzz/corpus
