#!/usr/bin/env bash
# The shipped powers tour: a parked car picked and thrown, a punch-follow blow, the ground hit by
# the road, and the area rage refilled through its offer and used. Played twice from fresh data: the runs end the same.
game="$1"
script="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for run in 1 2; do
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --seed 1 --input "$script" --seconds 20 \
    --data-dir "$tmp/data$run" >"$tmp/run$run.out" 2>&1
done
out="$tmp/run1.out"
for line in "PushBackPunch: Time: " "Punch started" "Punch finished" "Car Wreck(Clone)"; do
  grep -qF "$line" "$out" || { echo "no '$line' line"; fails=1; }
done
if grep -qF "FAILED" "$out"; then echo "a FAILED line:"; grep -F "FAILED" "$out"; fails=1; fi
grep -qE '^\[I\] Traffic: [0-9]+ vehicles, [0-9]+ removed' "$out" || { echo "no traffic report"; fails=1; }
hero1="$(grep -E '^\[I\] Hero at \(' "$tmp/run1.out")"
hero2="$(grep -E '^\[I\] Hero at \(' "$tmp/run2.out")"
[ -n "$hero1" ] || { echo "no 'Hero at' line"; fails=1; }
[ "$hero1" = "$hero2" ] || { echo "the runs differ: '$hero1' vs '$hero2'"; fails=1; }
# Everything the runs log, the wrecks' names and the end report included, is the same.
cmp -s "$tmp/run1.out" "$tmp/run2.out" || { echo "the two logs differ"; diff "$tmp/run1.out" "$tmp/run2.out" | head; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "powers tour run: ok"
