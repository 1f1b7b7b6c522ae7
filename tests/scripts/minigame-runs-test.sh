#!/usr/bin/env bash
# The shipped shooting runs, each from fresh data: level 0 won through the controls and EXIT; the
# completion and exit lines come in order and the end report has the mode off at level 1.
. "$(dirname "$0")/lib.sh" "$1"
for run in "duck:ducks:Duck" "bottle:bottles:Bottle"; do
  IFS=: read -r name what title <<<"$run"
  play "$name" "minigame_$name.txt" 25 --scene 2
  order=$(grep -E '^\[I\] (Level Complete! All (ducks|bottles) destroyed\.|Exiting (Duck|Bottle) Shooting\.\.\.)$' "$out" | tr '\n' '|')
  want="[I] Level Complete! All $what destroyed.|[I] Exiting $title Shooting...|"
  [ "$order" = "$want" ] || fail "$name: lines: $order"
  grep -qxF "[I] MiniGame: mode none, level 1, last panel success" "$out" ||
    fail "$name: $(grep -E '^\[I\] MiniGame:' "$out")"
done
# From the splash, with the services' adverts: the duck game's start event comes first.
play splash minigame_duck_splash.txt 110
order=$(grep -E '^\[I\] (FB_StartDuckShooting|Level Complete! All ducks destroyed\.|Exiting Duck Shooting\.\.\.)$' "$out" | tr '\n' '|')
want="[I] FB_StartDuckShooting|[I] Level Complete! All ducks destroyed.|[I] Exiting Duck Shooting...|"
[ "$order" = "$want" ] || fail "splash: lines: $order"
grep -qxF "[I] MiniGame: mode none, level 1, last panel success" "$out" || fail "splash: $(grep -E '^\[I\] MiniGame:' "$out")"
# The hunts won through the controls, each from fresh data: the mode's own line, and the end
# report with the mode off and its target raised by one success.
for run in "fish:165:7:AcceptMission" "shark:165:7:"; do
  IFS=: read -r name seconds level line <<<"$run"
  play "hunt_$name" "minigame_$name.txt" "$seconds" --scene 2
  [ -z "$line" ] || grep -qxF "[I] $line" "$out" || fail "$name: no '$line'"
  grep -qxF "[I] MiniGame: mode none, level $level, last panel success" "$out" ||
    fail "$name: $(grep -E '^\[I\] MiniGame:' "$out")"
done
# The vehicle hunt flown and fired from the helicopter: ten wrecks counted in the mode, and the
# target raised by one success.
play hunt_vehicles minigame_vehicles.txt 245 --scene 2
wrecks=$(grep -cxF "[I] destroy Vehicle" "$out")
[ "$wrecks" -eq 10 ] || fail "vehicles: $wrecks wrecks counted"
grep -qxF "[I] MiniGame: mode none, level 15, last panel success" "$out" ||
  fail "vehicles: $(grep -E '^\[I\] MiniGame:' "$out")"
finish "minigame runs"
