#!/usr/bin/env bash
# The shipped shooting runs, each from fresh data: level 0 won through the controls and EXIT; the
# completion and exit lines come in order and the end report has the mode off at level 1.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for run in "duck:ducks:Duck" "bottle:bottles:Bottle"; do
  IFS=: read -r name what title <<<"$run"
  out="$tmp/$name.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/minigame_$name.txt" --seconds 25 \
    --data-dir "$tmp/data_$name" >"$out" 2>&1
  order=$(grep -E '^\[I\] (Level Complete! All (ducks|bottles) destroyed\.|Exiting (Duck|Bottle) Shooting\.\.\.)$' "$out" | tr '\n' '|')
  want="[I] Level Complete! All $what destroyed.|[I] Exiting $title Shooting...|"
  [ "$order" = "$want" ] || { echo "$name: lines: $order"; fails=1; }
  grep -qxF "[I] MiniGame: mode none, level 1, last panel success" "$out" || {
    echo "$name: $(grep -E '^\[I\] MiniGame:' "$out")"
    fails=1
  }
done
# From the splash, with the services' adverts: the duck game's start event comes first.
out="$tmp/splash.out"
SDL_AUDIODRIVER=dummy "$game" --headless --input "$root/content/input/minigame_duck_splash.txt" --seconds 110 \
  --data-dir "$tmp/splash" >"$out" 2>&1
order=$(grep -E '^\[I\] (FB_StartDuckShooting|Level Complete! All ducks destroyed\.|Exiting Duck Shooting\.\.\.)$' "$out" | tr '\n' '|')
want="[I] FB_StartDuckShooting|[I] Level Complete! All ducks destroyed.|[I] Exiting Duck Shooting...|"
[ "$order" = "$want" ] || { echo "splash: lines: $order"; fails=1; }
grep -qxF "[I] MiniGame: mode none, level 1, last panel success" "$out" || { echo "splash: $(grep -E '^\[I\] MiniGame:' "$out")"; fails=1; }
# The hunts won through the controls, each from fresh data: the mode's own line, and the end
# report with the mode off and its target raised by one success.
for run in "fish:165:7:AcceptMission" "shark:165:7:"; do
  IFS=: read -r name seconds level line <<<"$run"
  out="$tmp/hunt_$name.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/minigame_$name.txt" --seconds "$seconds" \
    --data-dir "$tmp/data_hunt_$name" >"$out" 2>&1
  [ -z "$line" ] || grep -qxF "[I] $line" "$out" || { echo "$name: no '$line'"; fails=1; }
  grep -qxF "[I] MiniGame: mode none, level $level, last panel success" "$out" || {
    echo "$name: $(grep -E '^\[I\] MiniGame:' "$out")"
    fails=1
  }
done
# The vehicle hunt flown and fired from the helicopter: ten wrecks counted in the mode, and the
# target raised by one success.
out="$tmp/hunt_vehicles.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/minigame_vehicles.txt" --seconds 245 \
  --data-dir "$tmp/data_hunt_vehicles" >"$out" 2>&1
wrecks=$(grep -cxF "[I] destroy Vehicle" "$out")
[ "$wrecks" -eq 10 ] || { echo "vehicles: $wrecks wrecks counted"; fails=1; }
grep -qxF "[I] MiniGame: mode none, level 15, last panel success" "$out" || {
  echo "vehicles: $(grep -E '^\[I\] MiniGame:' "$out")"
  fails=1
}
[ "$fails" -eq 0 ] || exit 1
echo "minigame runs: ok"
