#!/usr/bin/env bash
# The shipped motorcycle runs through the executable: the long ride (the hero walks to the
# parked bike, gets on, rides round a corner and gets off; the mounting lines come in order and
# he ends beside the bike, which stands where he left it) and the crash into a building.
. "$(dirname "$0")/lib.sh" "$1"

# The last "Hero at" and "Bike: at" lines of $out as hx hz bx bz; false unless the bike was left
# parked (no rider, engine off).
hero_and_parked_bike() {
  local hero bike
  hero="$(grep -E '^\[I\] Hero at \(' "$out" | tail -1)"
  bike="$(grep -E '^\[I\] Bike: at \(' "$out" | tail -1)"
  [[ "$hero" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\) ]] || return 1
  hx="${BASH_REMATCH[1]}" hz="${BASH_REMATCH[3]}"
  [[ "$bike" =~ \((-?[0-9.]+),\ (-?[0-9.]+),\ (-?[0-9.]+)\),\ rider\ None,\ engine\ off ]] || return 1
  bx="${BASH_REMATCH[1]}" bz="${BASH_REMATCH[3]}"
}
apart() { awk -v a="$hx" -v b="$hz" -v c="$bx" -v d="$bz" 'BEGIN { print sqrt((a-c)^2 + (b-d)^2) }'; }

play bike_ride bike_ride.txt 45 --scene 2 --screenshot "$tmp/skid.png@1798" || fail "bike ride: exit $?"
last=0
for want in "Scene loaded: GameplayBoy (2)" "EnterEntryCondition Input Point" "EnterEntry Point" \
  "MotorcycleRidingState Point" "Exit Game MotorBike"; do
  n="$(grep -nE -m1 "^\[[IW]\] ${want//[()]/.}\$" "$out" | cut -d: -f1)"
  if [ -z "$n" ] || [ "$n" -le "$last" ]; then fail "bike ride: '$want' missing or out of order"; else last="$n"; fi
done
hero_and_parked_bike || fail "bike ride: no hero line or the bike not left parked: $(grep -E 'Hero at|Bike: at' "$out")"
awk -v d="$(apart)" 'BEGIN { exit !(d < 2.5) }' || fail "bike ride: hero not beside the bike ($(apart) m)"
[ -s "$tmp/skid.png" ] || fail "bike ride: no screenshot"

# The crash: ridden flat out into a building, thrown off; at the end the hero stands away from
# the bike, which was stood up and parked.
play bike_crash bike_crash.txt 30 --scene 2 || fail "bike crash: exit $?"
grep -qE '^\[I\] MotorcycleRidingState Point$' "$out" || fail "bike crash: never rode"
grep -qE '^\[I\] Air: flying None, wall run None, rolling no, health [0-9.]+/100' "$out" || fail "bike crash: hero not up"
hero_and_parked_bike || fail "bike crash: no hero line or the bike not left parked: $(grep -E 'Hero at|Bike: at' "$out")"
awk -v d="$(apart)" 'BEGIN { exit !(d > 3) }' || fail "bike crash: hero did not walk away ($(apart) m)"
finish "bike runs"
