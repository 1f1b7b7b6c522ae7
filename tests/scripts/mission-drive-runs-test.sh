#!/usr/bin/env bash
# The shipped driven mission runs played as their command lines give them: the car chase driven
# and rammed to its complete panel and the sniper loaded; the bank robbery reached by car; and the
# bank robbery from the splash with the test adverts.
. "$(dirname "$0")/lib.sh" "$1"
# The car chase: four rams (each "Car Chased " line is one), the complete panel, the sniper next.
play chase mission_car_chase.txt 150 --scene 2
rams=$(grep -c '^\[E\] Car Chased ' "$out")
[ "$rams" -eq 4 ] || fail "chase: $rams rams"
missions_say "chase: " "Mission Loaded Safely: 2" "Mission Loaded Safely: 3" \
  "Missions: active yes, current 3, task started no, last panel complete"
# The bank reached by car: the mission takes the hero out at the bank and the fight is won.
play bycar mission_bank_by_car.txt 150 --scene 2
grep -qF "Missions: active no, current 0, task started no, last panel complete" "$out" ||
  fail "by car: $(grep 'Missions:' "$out")"
# From the splash with the services: NEXT's interstitial shows before the drug deal loads, and
# its impression reaches the analytics.
play splash mission_bank_splash.txt 150
order=$(grep -E '^\[I\] (Mission Loaded Safely: [01]|\[kit:adsim\] showing Network B · Interstitial.*)$' "$out" | head -3 |
  sed -E 's/ · ….*//' | tr '\n' '|')
want="[I] Mission Loaded Safely: 0|[I] [kit:adsim] showing Network B · Interstitial|[I] Mission Loaded Safely: 1|"
[ "$order" = "$want" ] || fail "splash: lines: $order"
grep -qF '"name":"interstitial_shown_max_police"' "$tmp/data-splash/analytics/analytics_a.jsonl" ||
  fail "splash: no interstitial event"
finish "driven mission runs"
