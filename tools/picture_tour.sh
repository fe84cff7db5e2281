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

# The same player with every history full: 50 classic rounds per game over seven weeks, improving.
histories="$progress"'fast_tap_history="19650:39 19651:34 19652:39 19653:38 19654:41 19655:43 19656:37 19657:36 19658:36 19659:39 19660:45 19661:45 19662:41 19663:39 19664:41 19665:45 19666:46 19667:41 19668:44 19669:47 19670:42 19671:46 19672:41 19673:47 19674:49 19675:43 19676:44 19677:47 19678:50 19679:49 19680:46 19681:44 19682:48 19683:46 19684:53 19685:54 19686:51 19687:48 19688:50 19689:54 19690:52 19691:56 19692:53 19693:49 19694:55 19695:50 19696:50 19697:57 19698:50 19699:53"
reaction_test_history="19650:314 19651:307 19652:338 19653:302 19654:302 19655:324 19656:309 19657:329 19658:306 19659:308 19660:296 19661:330 19662:308 19663:320 19664:313 19665:330 19666:302 19667:321 19668:309 19669:292 19670:305 19671:280 19672:311 19673:289 19674:303 19675:282 19676:266 19677:302 19678:278 19679:259 19680:296 19681:268 19682:278 19683:262 19684:267 19685:266 19686:290 19687:250 19688:286 19689:279 19690:241 19691:262 19692:245 19693:265 19694:259 19695:263 19696:243 19697:239 19698:234 19699:260"
number_rush_history="19650:690/26117/2 19651:740/26534/0 19652:735/24417/1 19653:735/24372/1 19654:760/24845/0 19655:745/23942/1 19656:690/26123/2 19657:725/25778/1 19658:745/23410/1 19659:760/24776/0 19660:750/25238/0 19661:770/23480/0 19662:755/22979/1 19663:755/22664/1 19664:725/25046/1 19665:745/23386/1 19666:770/23167/0 19667:780/22779/0 19668:770/23647/0 19669:770/23954/0 19670:770/23012/0 19671:745/23142/1 19672:765/21297/1 19673:770/23667/0 19674:780/22528/0 19675:730/22441/2 19676:720/23334/2 19677:730/22547/2 19678:755/22955/1 19679:790/21751/0 19680:775/20179/1 19681:800/20717/0 19682:775/20981/1 19683:765/21059/1 19684:785/19620/1 19685:765/21793/1 19686:800/20298/0 19687:810/19301/0 19688:810/19375/0 19689:810/19006/0 19690:795/18696/1 19691:775/20437/1 19692:775/20608/1 19693:775/20407/1 19694:785/19094/1 19695:785/19898/1 19696:830/17415/0 19697:830/17430/0 19698:815/16820/1 19699:830/17075/0"
'

shot() { # name save_text args...   (SHOT_HEIGHT: a taller picture, for a screen that scrolls)
  local name=$1 save=$2; shift 2
  local dir="$work/$name" height=${SHOT_HEIGHT:-1920}
  mkdir -p "$dir"
  [ -n "$save" ] && printf '%s' "$save" > "$dir/save.cfg"
  if xvfb-run -a -s "-screen 0 1200x$((height + 80))x24" "$app" --data-dir "$dir" --size "1080x$height" "$@" \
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
# The whole scrolling column, so every game's trend card shows.
SHOT_HEIGHT=3400 shot stats_trends "$histories" --open stats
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
