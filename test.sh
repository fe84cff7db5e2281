#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-test/, runs every test headless, lints every QML file, and fails on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON >/dev/null
cmake --build build-test --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# No sound card on CI: OpenAL opens its silent device.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

status=0
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" || status=1

tools/lint-qml.sh build-test || status=1
if [ -x tools/fuzz.sh ]; then tools/fuzz.sh || status=1; fi

exit $status
