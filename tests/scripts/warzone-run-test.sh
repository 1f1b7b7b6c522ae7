#!/usr/bin/env bash
# The shipped warzone run in both gameplay scenes: enter, skip level 0, next, skip level 1, exit;
# the levels' lines come in order, nothing is left on the shore and the saved level is 1.
. "$(dirname "$0")/lib.sh" "$1"
for scene in 2 3; do
  play "run$scene" warzone.txt 100 --scene "$scene"
  order=$(grep -E '^\[I\] (Accepting level: |Starting level 0\.\.\.|Level [01] completed successfully!|Moved to next level: |Exiting Warzone\.\.\.|Mission exited successfully\.)' "$out" | tr '\n' '|')
  want="[I] Accepting level: 0|[I] Starting level 0...|[I] Level 0 completed successfully!|[I] Moved to next level: 1|[I] Level 1 completed successfully!|[I] Exiting Warzone...|[I] Mission exited successfully.|"
  [ "$order" = "$want" ] || fail "scene $scene: lines out of order: $order"
  grep -qxF "[I] Warzone: active no, level 1, soldiers 0, craft 0" "$out" ||
    fail "scene $scene: $(grep -E '^\[I\] Warzone:' "$out")"
  grep -qE '^\[I\] Unloading soldiers from (boat|helicopter)\.\.\.$' "$out" || fail "scene $scene: no craft unloaded"
  grep -qE '^\[I\] Hero at \(' "$out" || fail "scene $scene: no 'Hero at' line"
done
# From the splash: the services are up, so the adverts show and the start event is logged.
play splash warzone_splash.txt 140
order=$(grep -E '^\[I\] (FB_StartDuckShooting|Accepting level: |Starting level 0\.\.\.|Level [01] completed successfully!|Moved to next level: |Exiting Warzone\.\.\.|Mission exited successfully\.)' "$out" | tr '\n' '|')
want="[I] FB_StartDuckShooting|$want"
[ "$order" = "$want" ] || fail "splash: lines out of order: $order"
grep -qxF "[I] Warzone: active no, level 1, soldiers 0, craft 0" "$out" || fail "splash: $(grep -E '^\[I\] Warzone:' "$out")"
grep -qF '[kit:adsim] showing' "$out" || fail "splash: no advert shown"
finish "warzone run"
