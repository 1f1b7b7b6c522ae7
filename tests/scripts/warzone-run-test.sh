#!/usr/bin/env bash
# The shipped warzone run in both gameplay scenes: enter, skip level 0, next, skip level 1, exit;
# the levels' lines come in order, nothing is left on the shore and the saved level is 1.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for scene in 2 3; do
  out="$tmp/run$scene.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --input "$root/content/input/warzone.txt" --seconds 100 \
    --data-dir "$tmp/data$scene" >"$out" 2>&1
  order=$(grep -E '^\[I\] (Accepting level: |Starting level 0\.\.\.|Level [01] completed successfully!|Moved to next level: |Exiting Warzone\.\.\.|Mission exited successfully\.)' "$out" | tr '\n' '|')
  want="[I] Accepting level: 0|[I] Starting level 0...|[I] Level 0 completed successfully!|[I] Moved to next level: 1|[I] Level 1 completed successfully!|[I] Exiting Warzone...|[I] Mission exited successfully.|"
  [ "$order" = "$want" ] || { echo "scene $scene: lines out of order: $order"; fails=1; }
  grep -qxF "[I] Warzone: active no, level 1, soldiers 0, craft 0" "$out" || {
    echo "scene $scene: $(grep -E '^\[I\] Warzone:' "$out")"
    fails=1
  }
  grep -qE '^\[I\] Unloading soldiers from (boat|helicopter)\.\.\.$' "$out" || { echo "scene $scene: no craft unloaded"; fails=1; }
  grep -qE '^\[I\] Hero at \(' "$out" || { echo "scene $scene: no 'Hero at' line"; fails=1; }
done
# From the splash: the services are up, so the adverts show and the start event is logged.
out="$tmp/splash.out"
SDL_AUDIODRIVER=dummy "$game" --headless --input "$root/content/input/warzone_splash.txt" --seconds 140 \
  --data-dir "$tmp/splash" >"$out" 2>&1
order=$(grep -E '^\[I\] (FB_StartDuckShooting|Accepting level: |Starting level 0\.\.\.|Level [01] completed successfully!|Moved to next level: |Exiting Warzone\.\.\.|Mission exited successfully\.)' "$out" | tr '\n' '|')
want="[I] FB_StartDuckShooting|$want"
[ "$order" = "$want" ] || { echo "splash: lines out of order: $order"; fails=1; }
grep -qxF "[I] Warzone: active no, level 1, soldiers 0, craft 0" "$out" || { echo "splash: $(grep -E '^\[I\] Warzone:' "$out")"; fails=1; }
grep -qF '[kit:adsim] showing' "$out" || { echo "splash: no advert shown"; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "warzone run: ok"
