#!/usr/bin/env bash
# The shipped town population run in both gameplay scenes: from the small park both waves come
# and are fought down (their labels shown, the end of the waves once), their loot is taken, and
# at a minute the pedestrians are out round the hero, some knocked down by his blows.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for scene in 2 3; do
  out="$tmp/run$scene.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --start-at "Spawner Park Waves" \
    --input "$root/content/input/town_population.txt" --seconds 110 --data-dir "$tmp/data$scene" >"$out" 2>&1
  line="$(grep -E '^\[I\] Population: ' "$out")"
  [[ "$line" =~ pedestrians\ ([0-9]+)/50\ out,\ ([0-9]+)\ knocked\ down,\ wave\ 2/2,.*items\ taken\ ([0-9]+) ]] || {
    echo "scene $scene: unexpected report: '$line'"
    fails=1
    continue
  }
  [ "${BASH_REMATCH[1]}" -ge 20 ] || { echo "scene $scene: too few pedestrians out: $line"; fails=1; }
  [ "${BASH_REMATCH[2]}" -ge 1 ] || { echo "scene $scene: nobody knocked down: $line"; fails=1; }
  [ "${BASH_REMATCH[3]}" -ge 1 ] || { echo "scene $scene: no loot taken: $line"; fails=1; }
  # Both waves shown, both fought down, the end of the waves once.
  [[ "$line" =~ wave\ 2/2,\ wave\ enemies\ 0, ]] || { echo "scene $scene: wave enemies left: $line"; fails=1; }
  waves="$(grep -E '^\[I\] Spawner Park Waves: ' "$out" | tr '\n' '|')"
  want="[I] Spawner Park Waves: Wave 1|[I] Spawner Park Waves: Wave 2|[I] Spawner Park Waves: cleared|"
  [ "$waves" = "$want" ] || { echo "scene $scene: waves not fought through: $waves"; fails=1; }
  grep -qE "^\[I\] Hero at \(" "$out" || { echo "scene $scene: no 'Hero at' line"; fails=1; }
  if grep -qF "Ostrevan: Player Tag not found" "$out"; then echo "scene $scene: the spawner lost the hero"; fails=1; fi
done
[ "$fails" -eq 0 ] || exit 1
echo "town population run: ok"
