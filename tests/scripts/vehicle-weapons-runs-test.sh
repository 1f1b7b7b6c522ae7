#!/usr/bin/env bash
# The shipped vehicle weapons runs through the executable: the weapon car taken at its offer and
# both its guns fired, and the rocket tower firing at the hero in front of it; the end report
# says so.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
out="$tmp/weapon_car.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/weapon_car.txt" --seconds 16 \
  --data-dir "$tmp/car" >"$out" 2>&1
grep -qxF "[I] Scene loaded: GameplayBoy (2)" "$out" || { echo "weapon car: no scene"; fails=1; }
line="$(grep -E '^\[I\] Vehicle weapons: ' "$out")"
[[ "$line" =~ weapon\ car\ driven,\ rounds\ ([0-9]+), ]] || { echo "weapon car: unexpected report: '$line'"; fails=1; }
[ "${BASH_REMATCH[1]:-0}" -ge 32 ] || { echo "weapon car: too few rounds: $line"; fails=1; }
grep -qE '^\[I\] Hero car at \(' "$out" || { echo "weapon car: no 'Hero car at' line"; fails=1; }
# The rocket tower fires at the hero standing in its line of fire on the shore.
out="$tmp/rocket_tower.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --start-at "Warzone Jeep Destination 3" \
  --input "$root/content/input/rocket_tower.txt" --seconds 16 --data-dir "$tmp/tower" >"$out" 2>&1
line="$(grep -E '^\[I\] Vehicle weapons: ' "$out")"
[[ "$line" =~ tower\ standing,\ health\ 300,\ rockets\ ([0-9]+)$ ]] || { echo "rocket tower: unexpected report: '$line'"; fails=1; }
[ "${BASH_REMATCH[1]:-0}" -ge 4 ] || { echo "rocket tower: too few rockets: $line"; fails=1; }
grep -qE '^\[I\] Hero at \(3(8|9)[0-9]\.' "$out" || { echo "rocket tower: hero not on the shore: $(grep 'Hero at' "$out")"; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "vehicle weapons runs: ok"
