#!/usr/bin/env bash
# The shipped motorcycle runs through the executable: the long ride (the hero walks to the
# parked bike, gets on, rides round a corner and gets off; the mounting lines come in order and
# he ends beside the bike, which stands where he left it) and the crash into a building.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
out="$tmp/bike_ride.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/bike_ride.txt" --seconds 45 \
  --screenshot "$tmp/skid.png@1798" --data-dir "$tmp/ride" >"$out" 2>&1 || { echo "bike ride: exit $?"; fails=1; }
last=0
for want in "Scene loaded: GameplayBoy (2)" "EnterEntryCondition Input Point" "EnterEntry Point" \
  "MotorcycleRidingState Point" "Exit Game MotorBike"; do
  n="$(grep -nE -m1 "^\[[IW]\] ${want//[()]/.}\$" "$out" | cut -d: -f1)"
  if [ -z "$n" ] || [ "$n" -le "$last" ]; then echo "bike ride: '$want' missing or out of order"; fails=1; else last="$n"; fi
done
hero="$(grep -E '^\[I\] Hero at \(' "$out" | tail -1)"
bike="$(grep -E '^\[I\] Bike: at \(' "$out" | tail -1)"
[[ "$hero" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\) ]] || { echo "bike ride: no 'Hero at' line"; fails=1; }
hx="${BASH_REMATCH[1]}" hz="${BASH_REMATCH[3]}"
[[ "$bike" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\),\ rider\ None,\ engine\ off ]] ||
  { echo "bike ride: bike not left parked: '$bike'"; fails=1; }
bx="${BASH_REMATCH[1]}" bz="${BASH_REMATCH[3]}"
awk -v a="$hx" -v b="$hz" -v c="$bx" -v d="$bz" 'BEGIN { exit !((a-c)^2 + (b-d)^2 < 2.5^2) }' ||
  { echo "bike ride: hero not beside the bike: $hero / $bike"; fails=1; }
[ -s "$tmp/skid.png" ] || { echo "bike ride: no screenshot"; fails=1; }
# The crash: ridden flat out into a building, thrown off; at the end the hero stands away from
# the bike, which was stood up and parked.
out="$tmp/bike_crash.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/bike_crash.txt" --seconds 30 \
  --data-dir "$tmp/crash" >"$out" 2>&1 || { echo "bike crash: exit $?"; fails=1; }
grep -qE '^\[I\] MotorcycleRidingState Point$' "$out" || { echo "bike crash: never rode"; fails=1; }
grep -qE '^\[I\] Air: flying None, wall run None, rolling no, health [0-9.]+/100' "$out" || { echo "bike crash: hero not up"; fails=1; }
hero="$(grep -E '^\[I\] Hero at \(' "$out" | tail -1)"
bike="$(grep -E '^\[I\] Bike: at \(' "$out" | tail -1)"
[[ "$hero" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\) ]] || { echo "bike crash: no 'Hero at' line"; fails=1; }
hx="${BASH_REMATCH[1]}" hz="${BASH_REMATCH[3]}"
[[ "$bike" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\),\ rider\ None,\ engine\ off ]] ||
  { echo "bike crash: bike not left parked: '$bike'"; fails=1; }
bx="${BASH_REMATCH[1]}" bz="${BASH_REMATCH[3]}"
awk -v a="$hx" -v b="$hz" -v c="$bx" -v d="$bz" 'BEGIN { exit !((a-c)^2 + (b-d)^2 > 3^2) }' ||
  { echo "bike crash: hero did not walk away: $hero / $bike"; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "bike runs: ok"
