#!/usr/bin/env bash
# The shipped town population run in both gameplay scenes: from the small park both waves come
# and are fought down (their labels shown, the end of the waves once), their loot is taken, and
# at a minute the pedestrians are out round the hero, some knocked down by his blows.
. "$(dirname "$0")/lib.sh" "$1"
for scene in 2 3; do
  play "run$scene" town_population.txt 110 --scene "$scene" --start-at "Spawner Park Waves"
  line="$(grep -E '^\[I\] Population: ' "$out")"
  [[ "$line" =~ pedestrians\ ([0-9]+)/50\ out,\ ([0-9]+)\ knocked\ down,\ wave\ 2/2,.*items\ taken\ ([0-9]+) ]] || {
    fail "scene $scene: unexpected report: '$line'"
    continue
  }
  [ "${BASH_REMATCH[1]}" -ge 20 ] || fail "scene $scene: too few pedestrians out: $line"
  [ "${BASH_REMATCH[2]}" -ge 1 ] || fail "scene $scene: nobody knocked down: $line"
  [ "${BASH_REMATCH[3]}" -ge 1 ] || fail "scene $scene: no loot taken: $line"
  # Both waves shown, both fought down, the end of the waves once.
  [[ "$line" =~ wave\ 2/2,\ wave\ enemies\ 0, ]] || fail "scene $scene: wave enemies left: $line"
  waves="$(grep -E '^\[I\] Spawner Park Waves: ' "$out" | tr '\n' '|')"
  want="[I] Spawner Park Waves: Wave 1|[I] Spawner Park Waves: Wave 2|[I] Spawner Park Waves: cleared|"
  [ "$waves" = "$want" ] || fail "scene $scene: waves not fought through: $waves"
  grep -qE "^\[I\] Hero at \(" "$out" || fail "scene $scene: no 'Hero at' line"
  if grep -qF "Ostrevan: Player Tag not found" "$out"; then fail "scene $scene: the spawner lost the hero"; fi
done
finish "town population run"
