#!/usr/bin/env bash
# The shipped punch-follow run, twice with the same seed: two dashes play the first two combo
# steps, each blow takes its car out, nothing fails, and both runs end with the hero in the same place.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for run in 1 2; do
  out="$tmp/run$run.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --seed 1 --input "$root/content/input/punch_follow.txt" \
    --seconds 11 --data-dir "$tmp/data$run" >"$out" 2>&1
  for line in "PushBackPunch: Time: 0.560000" "PushUpPunch: Time: 0.660000" "OriginalCarsName = Hatchback(Clone)" \
              "Traffic: 20 vehicles, 1 removed"; do
    grep -qF "$line" "$out" || { echo "run $run: no '$line'"; fails=1; }
  done
  [ "$(grep -c 'Punch finished' "$out")" -eq 2 ] || { echo "run $run: not two blows"; fails=1; }
  ! grep -q "FAILED" "$out" || { echo "run $run: $(grep FAILED "$out")"; fails=1; }
  grep -E "^\[I\] Hero at \(" "$out" >"$tmp/hero$run" || { echo "run $run: no 'Hero at' line"; fails=1; }
done
cmp -s "$tmp/hero1" "$tmp/hero2" || { echo "runs differ: $(cat "$tmp/hero1") / $(cat "$tmp/hero2")"; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "punch follow run: ok"
