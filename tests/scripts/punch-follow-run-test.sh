#!/usr/bin/env bash
# The shipped punch-follow run, twice with the same seed: two dashes play the first two combo
# steps, each blow takes its car out, nothing fails, and both runs end with the hero in the same place.
. "$(dirname "$0")/lib.sh" "$1"
for run in 1 2; do
  play "run$run" punch_follow.txt 11 --scene 2 --seed 1
  for line in "PushBackPunch: Time: 0.560000" "PushUpPunch: Time: 0.660000" "OriginalCarsName = Hatchback(Clone)" \
              "Traffic: 20 vehicles, 1 removed"; do
    grep -qF "$line" "$out" || fail "run $run: no '$line'"
  done
  [ "$(grep -c 'Punch finished' "$out")" -eq 2 ] || fail "run $run: not two blows"
  ! grep -q "FAILED" "$out" || fail "run $run: $(grep FAILED "$out")"
  grep -E "^\[I\] Hero at \(" "$out" >"$tmp/hero$run" || fail "run $run: no 'Hero at' line"
done
cmp -s "$tmp/hero1" "$tmp/hero2" || fail "runs differ: $(cat "$tmp/hero1") / $(cat "$tmp/hero2")"
finish "punch follow run"
