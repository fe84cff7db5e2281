#!/usr/bin/env bash
# Renders every screen of the game in its telling states at 1080x1920 into docs/tour/, through the
# app's own --open and --grab, each from a save file written for that state.
# Usage: tools/picture_tour.sh [BUILD_DIR]   (default build/, built with its picture tools:
# tools/bench.sh builds them, ./run.sh does not)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
app="$build/zorp_kix"
[ -x "$app" ] || { echo "picture_tour: $app is not built" >&2; exit 1; }
out=docs/tour
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# A player some rounds in: bests, stars on the first levels, a nickname, an avatar and badges.
progress='[save]
fast_tap_best=57
reaction_best_ms=231
number_rush_best_score=812
number_rush_best_time_ms=14350
number_rush_best_mistakes=1
games_played=23
fast_tap_stars="3322"
reaction_test_stars="21"
number_rush_stars="3"
fast_tap_unlocked=5
reaction_test_unlocked=3
number_rush_unlocked=2
nickname="Zed"
avatar=4
xp=1375
badges="first_round,rounds_10,all_games,first_star,three_stars,tap_50"
fast_tap_rounds=11
reaction_test_rounds=7
number_rush_rounds=5
first_launch_unix=1700000000
'
# Every Fast Tap level passed with three stars: the expert door is open.
expert='[save]
fast_tap_stars="3333333333333"
fast_tap_unlocked=14
games_played=40
fast_tap_rounds=40
xp=4200
first_launch_unix=1700000000
'

shot() { # name save_text args...
  local name=$1 save=$2; shift 2
  local dir="$work/$name"
  mkdir -p "$dir"
  [ -n "$save" ] && printf '%s' "$save" > "$dir/save.cfg"
  if xvfb-run -a -s "-screen 0 1200x2000x24" "$app" --data-dir "$dir" --size 1080x1920 "$@" \
       --grab "$out/$name.png" >"$dir/log" 2>&1; then
    echo "picture_tour: $out/$name.png"
  else
    echo "picture_tour: $name failed:" >&2; tail -n 5 "$dir/log" >&2
  fi
}

shot home_fresh ""
shot home "$progress"
shot levels_fresh "" --open levels --game fast_tap
shot levels_expert "$expert" --open levels --game fast_tap
shot intro_classic "$progress" --open intro --game number_rush --level 0
shot intro_twist "$progress" --open intro --game fast_tap --level 4
shot play_fast_tap "$progress" --open play --game fast_tap --level 3
shot play_reaction_test "$progress" --open play --game reaction_test --level 0
shot play_number_rush "$progress" --open play --game number_rush --level 0
shot profile "$progress" --open profile
shot stats_fresh "" --open stats
shot stats "$progress" --open stats
shot leaderboards "$progress" --open leaderboards
# Launched first just now, so the ads' grace period keeps the consent form off the boards.
shot leaderboards_online "${progress/first_launch_unix=1700000000/first_launch_unix=$(date +%s)}" \
  --simulate-services --open leaderboards
shot settings "$progress" --open settings
shot privacy "" --open privacy

# The moments inside a round, the results and the share card come from the picture tools, which
# step the round clock themselves; each picture keeps a tour name.
tool_shots() { # tool [args...] -- then pairs of "picture-in-the-tool's-folder tour-name"
  local tool=$1; shift
  local dir="$work/$tool" args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  shift
  if [ ! -x "$build/tools/zk_$tool" ]; then echo "picture_tour: $build/tools/zk_$tool is not built" >&2; return; fi
  mkdir -p "$dir"
  if ! xvfb-run -a -s "-screen 0 1200x2000x24" "$build/tools/zk_$tool" "$dir" "${args[@]}" >"$dir.log" 2>&1; then
    echo "picture_tour: $tool failed:" >&2; tail -n 5 "$dir.log" >&2; return
  fi
  while [ $# -gt 1 ]; do
    cp "$dir/$1" "$out/$2.png" && echo "picture_tour: $out/$2.png"
    shift 2
  done
}

tool_shots play_shots 10 -- running_1080x1920.png round_fast_tap \
  paused_1080x1920.png round_paused end_1080x1920.png round_end
tool_shots reaction_shots 8 -- go_L8_1080x1920.png round_reaction_go \
  too_soon_L8_1080x1920.png round_reaction_too_soon
tool_shots rush_shots -- running_1080x1920.png round_number_rush \
  wrong_flash_1080x1920.png round_number_rush_wrong
tool_shots results_shots -- results_classic_new_best_1080x1920.png results_new_best \
  results_level_passed_1080x1920.png results_passed results_level_failed_1080x1920.png results_failed
tool_shots share_cards -- card_classic.png share_card_classic card_level.png share_card_level
