#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-test/, runs every test headless, lints every QML file, drives the game through the
# accessibility bus as a screen reader does, fuzzes the save-file reader for a short while beside
# the tests, and fails on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

# The benchmarks and the picture tools are never run here, so they are not built either.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON -DZK_WARNINGS_AS_ERRORS=ON \
  -DZK_BUILD_BENCH=OFF -DZK_BUILD_TOOLS=OFF >/dev/null
cmake --build build-test --parallel "$(nproc)"

# The tests take their environment (headless, silent sound device, sanitizer options) from CTest.
failed_steps=()
fuzz_pid=""
if [ -x tools/fuzz.sh ]; then
  # Beside the tests, on its own build; the fuzzer is chatty, so its log is shown only when it
  # finds something.
  tools/fuzz.sh >build-test/fuzz.log 2>&1 &
  fuzz_pid=$!
fi
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" | tee build-test/ctest.log \
  || failed_steps+=("ctest")
tools/lint-qml.sh build-test || failed_steps+=("qmllint")
# The game as a screen reader drives it, over the accessibility bus in its own X and D-Bus session.
if tools/atspi_check.sh build-test >build-test/atspi.log 2>&1; then
  tail -n 1 build-test/atspi.log
else
  grep -v '^dbus-daemon' build-test/atspi.log | tail -n 40
  failed_steps+=("atspi")
fi
if [ -n "$fuzz_pid" ]; then
  if wait "$fuzz_pid"; then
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
