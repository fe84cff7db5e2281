#!/usr/bin/env bash
# Kills the real game with SIGKILL while it records rounds, KILLS times, and after every kill
# checks what the next start would load: whole rounds only (games_played equals the sum of the
# per-game round counts) and never fewer than before.
#
#   tools/crash_rounds.sh [KILLS] [GAME]      defaults: 1000 kills of build/zorp_kix
#
# The game runs offscreen with a preloaded helper (tools/crash_rounds/kill_at_save.c) that speeds
# up its monotonic clock so a Fast Tap round passes in a fraction of a second, and kills it at one
# step of its save-file writes, each step in turn. A game that outlives its round fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
game=${2:-build/zorp_kix}
[ -x "$game" ] || { echo "crash_rounds: no game at $game (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shim="$work/kill_at_save.so"
cc -shared -fPIC -O2 -o "$shim" tools/crash_rounds/kill_at_save.c -ldl -lpthread
data="$work/data"
mkdir -m 700 "$data"

export QT_QPA_PLATFORM=offscreen
export ALSOFT_DRIVERS=null
# The helper is loaded before a sanitizer runtime in a sanitizer build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"

field() { sed -n "s/^$1=\([0-9]*\)$/\1/p" "$2" | head -1; }

played=0
steps=4 # per write: before and after the temporary file's fsync, before and after its rename
started=$(date +%s)
for ((i = 1; i <= kills; i++)); do
  # The subshell reports the kill into the log instead of this script's output.
  ( set +e; ZK_KILL_AT=$(( (i - 1) % steps + 1 )) ZK_TIME_SCALE=100 LD_PRELOAD="$shim" \
      timeout 60 "$game" --data-dir "$data" --open play --game fast_tap --level $(( i % 2 )) --size 270x480
    echo $? >"$work/status" ) >"$work/log" 2>&1
  status=$(cat "$work/status")
  if [ "$status" -ne 137 ]; then
    echo "crash_rounds: run $i was not killed at its save (exit $status):" >&2
    tail -n 20 "$work/log" >&2
    exit 1
  fi
  # What the next start loads: the save file, or the temporary file an interrupted first write left.
  file="$data/save.cfg"
  [ -e "$file" ] || file="$data/save.cfg.tmp"
  [ -e "$file" ] || continue
  now=$(field games_played "$file")
  rounds=$(( $(field fast_tap_rounds "$file") + $(field reaction_test_rounds "$file") + $(field number_rush_rounds "$file") ))
  if [ "${now:-0}" -ne "$rounds" ] || [ "${now:-0}" -lt "$played" ]; then
    echo "crash_rounds: after kill $i: games_played=${now:-?}, rounds per game sum to $rounds, before: $played" >&2
    exit 1
  fi
  played=$now
  if ls "$data"/save.cfg.corrupt* >/dev/null 2>&1; then
    echo "crash_rounds: after kill $i the save file was damaged" >&2
    exit 1
  fi
done
echo "crash_rounds: $kills kills in $(( $(date +%s) - started )) s, $played rounds recorded whole"
