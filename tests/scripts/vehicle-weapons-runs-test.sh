#!/usr/bin/env bash
# The shipped vehicle weapons runs through the executable: the weapon car taken at its offer and
# both its guns fired, and the rocket tower firing at the hero in front of it; the end report
# says so.
. "$(dirname "$0")/lib.sh" "$1"
play weapon_car weapon_car.txt 16 --scene 2
grep -qxF "[I] Scene loaded: GameplayBoy (2)" "$out" || fail "weapon car: no scene"
line="$(grep -E '^\[I\] Vehicle weapons: ' "$out")"
[[ "$line" =~ weapon\ car\ driven,\ rounds\ ([0-9]+), ]] || fail "weapon car: unexpected report: '$line'"
[ "${BASH_REMATCH[1]:-0}" -ge 32 ] || fail "weapon car: too few rounds: $line"
grep -qE '^\[I\] Hero car at \(' "$out" || fail "weapon car: no 'Hero car at' line"
# The rocket tower fires at the hero standing in its line of fire on the shore.
play rocket_tower rocket_tower.txt 16 --scene 2 --start-at "Warzone Jeep Destination 3"
line="$(grep -E '^\[I\] Vehicle weapons: ' "$out")"
[[ "$line" =~ tower\ standing,\ health\ 300,\ rockets\ ([0-9]+)$ ]] || fail "rocket tower: unexpected report: '$line'"
[ "${BASH_REMATCH[1]:-0}" -ge 4 ] || fail "rocket tower: too few rockets: $line"
grep -qE '^\[I\] Hero at \(3(8|9)[0-9]\.' "$out" || fail "rocket tower: hero not on the shore: $(grep 'Hero at' "$out")"
finish "vehicle weapons runs"
