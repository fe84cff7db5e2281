#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-test/, runs every test headless, lints every QML file, fuzzes the save-file reader for a
# short while, and fails on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON >/dev/null
cmake --build build-test --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# No strict_string_checks: libxkbcommon-x11 trips it at start under a real X server (xvfb-run).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# No sound card on CI: OpenAL opens its silent device.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

failed_steps=()
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" | tee build-test/ctest.log \
  || failed_steps+=("ctest")
tools/lint-qml.sh build-test || failed_steps+=("qmllint")
if [ -x tools/fuzz.sh ]; then
  # The fuzzer is chatty; its log is shown only when it finds something.
  if tools/fuzz.sh >build-test/fuzz.log 2>&1; then
    echo "fuzz: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build-test/fuzz.log | tail -1), no crash"
  else
    tail -n 60 build-test/fuzz.log
    failed_steps+=("fuzz")
  fi
fi

summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' build-test/ctest.log | tail -1 || true)
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$summary")
if [ ${#failed_steps[@]} -ne 0 ]; then
  echo "test.sh: failed steps: ${failed_steps[*]}"
fi
if [ -n "$summary" ]; then
  echo "tests: $((total - failed)) passed, $failed failed"
fi
[ ${#failed_steps[@]} -eq 0 ]
