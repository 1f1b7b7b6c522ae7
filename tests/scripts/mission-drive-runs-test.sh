#!/usr/bin/env bash
# The shipped driven mission runs played as their command lines give them: the car chase driven
# and rammed to its complete panel and the sniper loaded; the bank robbery reached by car; and the
# bank robbery from the splash with the test adverts.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
# The car chase: four rams (each "Car Chased " line is one), the complete panel, the sniper next.
out="$tmp/chase.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/mission_car_chase.txt" --seconds 150 \
  --data-dir "$tmp/data3" >"$out" 2>&1
rams=$(grep -c '^\[E\] Car Chased ' "$out")
[ "$rams" -eq 4 ] || { echo "chase: $rams rams"; fails=1; }
for line in "Mission Loaded Safely: 2" "Mission Loaded Safely: 3" "Missions: active yes, current 3, task started no, last panel complete"; do
  grep -qF "$line" "$out" || { echo "chase: no '$line': $(grep 'Missions:' "$out")"; fails=1; }
done
# The bank reached by car: the mission takes the hero out at the bank and the fight is won.
out="$tmp/bycar.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/mission_bank_by_car.txt" --seconds 150 \
  --data-dir "$tmp/data5" >"$out" 2>&1
grep -qF "Missions: active no, current 0, task started no, last panel complete" "$out" || {
  echo "by car: $(grep 'Missions:' "$out")"
  fails=1
}
# From the splash with the services: NEXT's interstitial shows before the drug deal loads, and
# its impression reaches the analytics.
out="$tmp/splash.out"
SDL_AUDIODRIVER=dummy "$game" --headless --input "$root/content/input/mission_bank_splash.txt" --seconds 150 \
  --data-dir "$tmp/data4" >"$out" 2>&1
order=$(grep -E '^\[I\] (Mission Loaded Safely: [01]|\[kit:adsim\] showing Network B · Interstitial.*)$' "$out" | head -3 |
  sed -E 's/ · ….*//' | tr '\n' '|')
want="[I] Mission Loaded Safely: 0|[I] [kit:adsim] showing Network B · Interstitial|[I] Mission Loaded Safely: 1|"
[ "$order" = "$want" ] || { echo "splash: lines: $order"; fails=1; }
grep -qF '"name":"interstitial_shown_max_police"' "$tmp/data4/analytics/analytics_a.jsonl" || {
  echo "splash: no interstitial event"
  fails=1
}
[ "$fails" -eq 0 ] || exit 1
echo "driven mission runs: ok"
