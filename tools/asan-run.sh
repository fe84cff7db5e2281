#!/usr/bin/env bash
# Runs the sanitizer build of the game (build-test/, from ./test.sh) with the options test.sh
# uses, for playing it or looking at it by hand, e.g. under xvfb-run -a.
#   tools/asan-run.sh --data-dir "$HOME/zk-data" --open levels --game fast_tap
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Slow unwinding lets the report of a leak inside Mesa's unloaded driver reach the frames that
# tools/lsan.supp names; a few seconds more at start.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
exec "$root/build-test/zorp_kix" "$@"
