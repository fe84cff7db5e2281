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
# Before one run in four the save is damaged (a line that breaks its checksum) or moved to the
# set-aside name as an older version did, so kills also land while a copy is set aside and while
# the start salvages. Last, one run plays on a full disk (a small tmpfs, when it can be mounted).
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

# Whether `file` holds every value of before.cfg and `2` more finished rounds; a comment line
# added as damage is no fault of the store.
judge() {
  sed '/^; this line was damaged$/d' "$1" >"$work/judged.cfg" 2>/dev/null || : >"$work/judged.cfg"
  [ -e "$1" ] || rm -f "$work/judged.cfg"
  if ! "$player" --compare "$work/before.cfg" "$work/judged.cfg" "$2" >"$work/verdict" 2>&1; then
    cat "$work/verdict" >&2
    fail "$3"
  fi
}

RANDOM=$seed
started=$(date +%s)
at_step=0 at_moment=0 restarts=0 finished=0 at_damaged=0 at_gone=0
declare -A rounds=()
for ((i = 1; i <= kills; i++)); do
  { [ -e "$data/save.cfg" ] || [ -e "$data/save.cfg.tmp" ]; } && restarts=$((restarts + 1))
  # A damage an earlier run was killed before mending is still to be mended in this one.
  damaged=0
  grep -qs '^; this line was damaged$' "$data/save.cfg" && damaged=1
  [ ! -e "$data/save.cfg" ] && [ -e "$data/save.cfg.corrupt" ] && damaged=1
  if ((!damaged)) && [ -f "$data/save.cfg" ] && ((RANDOM % 4 == 0)); then
    damaged=1
    if ((RANDOM % 2)); then
      # A comment the reader skips: every value stays, only the checksum tells.
      sed -i '1a ; this line was damaged' "$data/save.cfg"
      at_damaged=$((at_damaged + 1))
    else
      mv "$data/save.cfg" "$data/save.cfg.corrupt"
      at_gone=$((at_gone + 1))
    fi
  fi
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

  # What the next start loads: the save file, or the temporary file an interrupted first write
  # left, or the copy set aside when the save file is gone.
  file="$data/save.cfg"
  [ -e "$file" ] || file="$data/save.cfg.tmp"
  [ -e "$file" ] || { [ -e "$data/save.cfg.corrupt" ] && file="$data/save.cfg.corrupt"; }
  judge "$file" "$done_now" "after kill $i ($done_now rounds finished in that run)"
  if ((!damaged)) && ls "$data"/save.cfg.corrupt* >/dev/null 2>&1; then
    fail "after kill $i the save file was set aside"
  fi
  [ -e "$file" ] && cp "$file" "$work/before.cfg"
  # The copies of a deliberate damage go once the save file stands again.
  if [ -e "$data/save.cfg" ] && ! grep -qs '^; this line was damaged$' "$data/save.cfg"; then
    rm -f "$data"/save.cfg.corrupt*
  fi
  if ((i % 100 == 0)); then
    echo "crash_rounds: $i kills, $restarts restarts, $finished rounds finished, none lost"
  fi
done

# One run on a full disk, its save damaged first so that the copy cannot be written either: it
# may save nothing, but it must lose nothing it found.
full="$work/full"
mkdir -m 700 "$full"
full_disk="skipped (no tmpfs could be mounted here)"
if [ -e "$data/save.cfg" ] && mount -t tmpfs -o size=256k,mode=700 zk_full "$full" 2>/dev/null; then
  trap 'umount "$full" 2>/dev/null || true; rm -rf "$work"' EXIT
  cp -a "$data/." "$full/"
  rm -f "$full"/save.cfg.tmp "$full"/save.cfg.corrupt* "$full"/save.cfg.lock
  cp "$full/save.cfg" "$work/before.cfg"
  sed -i '1a ; this line was damaged' "$full/save.cfg"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  ( set +e; timeout -s KILL 4 "$player" --data-dir "$full" --seed 7 >"$work/out" 2>"$work/err"
    echo $? >"$work/status" ) 2>/dev/null
  status=$(cat "$work/status")
  [ "$status" = 137 ] || fail "the run on a full disk was not killed (exit $status)"
  [ -f "$full/save.cfg" ] || fail "the run on a full disk lost its save file"
  judge "$full/save.cfg" 0 "after the run on a full disk"
  full_disk="held ($(grep -c 'Could not write save file' "$work/err" || true) writes refused, save kept)"
  # A killed player's files may close a moment after it is reaped.
  for _ in 1 2 3 4 5; do umount "$full" 2>/dev/null && break; sleep 0.2; done
  mountpoint -q "$full" && umount -l "$full"
fi

summary=""
for game in fast_tap reaction_test number_rush; do
  summary+=" $game ${rounds[$game classic]:-0} classic + ${rounds[$game level]:-0} level,"
done
echo "crash_rounds: $kills kills in $(($(date +%s) - started)) s ($at_step at a save step, $at_moment at a random moment," \
  "$at_damaged after damaging the save, $at_gone after moving it to the set-aside name), $restarts restarts;" \
  "$finished rounds finished:${summary%,}; none lost, nothing went back, no save set aside; full disk: $full_disk"
