#!/usr/bin/env bash
# The shipped bank robbery run played as its command line gives it: from mission 1's button to
# the complete panel, then the next mission loaded; the drug deal and the sky-wheel rescue to
# their complete panels; and the task mission from the offer to the shell's complete panel.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
out="$tmp/bank.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/mission_bank_robbery.txt" --seconds 80 \
  --data-dir "$tmp/data" >"$out" 2>&1
fails=0
for line in "Mission Loaded Safely: 0" "Mission Loaded Safely: 1" "Missions: active yes, current 1"; do
  grep -qF "$line" "$out" || { echo "no '$line': $(grep 'Missions:' "$out")"; fails=1; }
done
out="$tmp/deal.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/mission_drug_deal.txt" --seconds 80 \
  --data-dir "$tmp/data2" >"$out" 2>&1
grep -qF "Missions: active no, current 1, task started no, last panel complete" "$out" || {
  echo "drug deal not completed: $(grep 'Missions:' "$out")"
  fails=1
}
out="$tmp/sky.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/mission_sky_wheel.txt" --seconds 60 \
  --data-dir "$tmp/data3" >"$out" 2>&1
for line in "Mission Loaded Safely: 5" "Missions: active no, current 5, task started no, last panel complete"; do
  grep -qF "$line" "$out" || { echo "sky wheel: no '$line': $(grep 'Missions:' "$out")"; fails=1; }
done
out="$tmp/task.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/task_mission.txt" --seconds 240 \
  --data-dir "$tmp/data4" >"$out" 2>&1
grep -qF "task started no, last panel complete" "$out" || {
  echo "task mission not completed: $(grep 'Missions:' "$out")"
  fails=1
}
out="$tmp/task_van.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --seed 3 --input "$root/content/input/task_mission_van.txt" \
  --seconds 330 --data-dir "$tmp/data5" >"$out" 2>&1
grep -qF "task started no, last panel complete" "$out" || {
  echo "van delivery not completed: $(grep 'Missions:' "$out")"
  fails=1
}
[ "$fails" -eq 0 ] || exit 1
echo "mission run: ok"
