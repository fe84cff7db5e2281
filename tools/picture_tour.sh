#!/usr/bin/env bash
# Renders every screen of the game in its telling states at 1080x1920 into docs/tour/, through the
# app's own --open and --grab, each from a save file written for that state.
# Usage: tools/picture_tour.sh [BUILD_DIR]   (default build/; run ./run.sh or build it first)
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
shot leaderboards_online "$progress" --simulate-services --open leaderboards
shot settings "$progress" --open settings
shot privacy "" --open privacy
