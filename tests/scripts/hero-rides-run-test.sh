#!/usr/bin/env bash
# Plays the shipped hero_rides.txt from the splash on a fresh data folder, as its header says,
# and checks that it reaches the boy's scene, fails nothing, and leaves the hero 3 units to the
# left of the car he got out of (compared in the ground plane).
set -euo pipefail
herotown="$1"
content="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
log="$data/run.log"
SDL_AUDIODRIVER=dummy "$herotown" --headless --data-dir "$data/game" --input "$content/input/hero_rides.txt" \
  --seconds 63.5 >"$log" 2>&1
fail() { echo "hero_rides: $1"; tail -20 "$log"; exit 1; }
grep -qF "Scene loaded: GameplayBoy (2)" "$log" || fail "the boy's scene never loaded"
if grep -q "FAILED" "$log"; then fail "a line says FAILED"; fi
car="$(grep -o 'Hero car at .*' "$log" | tail -1)" || fail "no car line"
hero="$(grep -o 'Hero at ([^)]*)' "$log" | tail -1)" || fail "no hero line"
[ "$(tail -3 "$log" | grep -c 'Hero at')" = 1 ] || fail "the run does not end with the hero's place"
nums() { echo "$1" | tr -c '0-9.\n-' ' '; }
read -r cx cy cz rx ry rz <<<"$(nums "$car")"
read -r hx hy hz <<<"$(nums "$hero")"
awk -v cx="$cx" -v cz="$cz" -v rx="$rx" -v rz="$rz" -v hx="$hx" -v hz="$hz" 'BEGIN {
  dx = hx - (cx - 3 * rx); dz = hz - (cz - 3 * rz);
  if (dx * dx + dz * dz > 0.01 * 0.01) { printf "hero_rides: hero %s %s is not 3 units left of the car\n", hx, hz; exit 1 }
}' || { tail -5 "$log"; exit 1; }
echo "hero_rides: $car; $hero"
