#!/usr/bin/env bash
# Kills the whole game with SIGKILL while it plays every game's classic and level rounds, KILLS
# times, and after every kill checks what the next start loads: a save that is not set aside,
# whole rounds only, none of the finished rounds lost, and no recorded value (round counts, bests,
# stars, opened levels, experience, badges) going backwards.
#
#   tools/crash_rounds.sh [KILLS] [BUILD_DIR] [SEED]      defaults: 1000 kills, build/, seed 1
#
# The player (BUILD_DIR/tools/zk_crash_player) is the app with its root window on the test's
# stepped clock, played by touch from home through each game's classic round and a level in turn.
# Each run dies either at a random step of one of its first save writes (the preloaded
# tools/crash_rounds/kill_at_save.c) or at a random moment; the next run starts on what it left.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
build=${2:-build}
seed=${3:-1}
# A path to the game names its build directory.
[ -f "$build" ] && build=$(dirname "$build")
player="$build/tools/zk_crash_player"
[ -x "$player" ] || { echo "crash_rounds: no player at $player (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shim="$work/kill_at_save.so"
cc -shared -fPIC -O2 -o "$shim" tools/crash_rounds/kill_at_save.c -ldl
data="$work/data"
mkdir -m 700 "$data"

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null
export QML_IMPORT_PATH="$build/qml"
# The helper is loaded before a sanitizer runtime in a sanitizer build; a killed run checks no leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"

fail() {
  echo "crash_rounds: $*" >&2
  tail -n 20 "$work/err" >&2 || true
  exit 1
}

RANDOM=$seed
started=$(date +%s)
at_step=0 at_moment=0 restarts=0 finished=0
declare -A rounds=()
for ((i = 1; i <= kills; i++)); do
  { [ -e "$data/save.cfg" ] || [ -e "$data/save.cfg.tmp" ]; } && restarts=$((restarts + 1))
  if ((RANDOM % 2)); then
    # One of the four steps of one of the run's first three writes (a first start's write of
    # its launch time counts as one).
    at_step=$((at_step + 1))
    run=(timeout 120 env ZK_KILL_AT=$((RANDOM % 12 + 1)) LD_PRELOAD="$shim")
  else
    at_moment=$((at_moment + 1))
    ms=$((RANDOM % 3000 + 300))
    run=(timeout -s KILL "$((ms / 1000)).$(printf %03d $((ms % 1000)))")
  fi
  # The subshell reports the kill into its own stderr instead of this script's output.
  ( set +e; "${run[@]}" "$player" --data-dir "$data" --seed $((RANDOM + 1)) >"$work/out" 2>"$work/err"
    echo $? >"$work/status" ) 2>/dev/null
  status=$(cat "$work/status")
  case $status in
    137) ;;
    3) fail "run $i found its save set aside" ;;
    *) fail "run $i was not killed (exit $status)" ;;
  esac
  done_now=$(grep -c '^finished ' "$work/out" || true)
  finished=$((finished + done_now))
  while read -r _ game level; do
    [ "$level" = 0 ] && kind=classic || kind=level
    rounds[$game $kind]=$(( ${rounds[$game $kind]:-0} + 1 ))
  done < <(grep '^finished ' "$work/out" || true)

  # What the next start loads: the save file, or the temporary file an interrupted first write left.
  file="$data/save.cfg"
  [ -e "$file" ] || file="$data/save.cfg.tmp"
  if ! "$player" --compare "$work/before.cfg" "$file" "$done_now" >"$work/verdict" 2>&1; then
    cat "$work/verdict" >&2
    fail "after kill $i ($done_now rounds finished in that run)"
  fi
  if ls "$data"/save.cfg.corrupt* >/dev/null 2>&1; then
    fail "after kill $i the save file was set aside"
  fi
  [ -e "$file" ] && cp "$file" "$work/before.cfg"
  if ((i % 100 == 0)); then
    echo "crash_rounds: $i kills, $restarts restarts, $finished rounds finished, none lost"
  fi
done

summary=""
for game in fast_tap reaction_test number_rush; do
  summary+=" $game ${rounds[$game classic]:-0} classic + ${rounds[$game level]:-0} level,"
done
echo "crash_rounds: $kills kills in $(($(date +%s) - started)) s ($at_step at a save step, $at_moment at a random moment)," \
  "$restarts restarts;" \
  "$finished rounds finished:${summary%,}; none lost, nothing went back, no save set aside"
