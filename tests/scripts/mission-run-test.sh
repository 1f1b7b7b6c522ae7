#!/usr/bin/env bash
# The shipped bank robbery run played as its command line gives it: from mission 1's button to
# the complete panel, then the next mission loaded; the drug deal and the sky-wheel rescue to
# their complete panels; the task mission from the offer to the shell's complete panel; and the
# three ambulance levels in a row.
. "$(dirname "$0")/lib.sh" "$1"
play bank mission_bank_robbery.txt 80 --scene 2
missions_say "" "Mission Loaded Safely: 0" "Mission Loaded Safely: 1" "Missions: active yes, current 1"
play deal mission_drug_deal.txt 80 --scene 2
grep -qF "Missions: active no, current 1, task started no, last panel complete" "$out" ||
  fail "drug deal not completed: $(grep 'Missions:' "$out")"
play sky mission_sky_wheel.txt 60 --scene 2
missions_say "sky wheel: " "Mission Loaded Safely: 5" "Missions: active no, current 5, task started no, last panel complete"
play task task_mission.txt 240 --scene 2
grep -qF "task started no, last panel complete" "$out" || fail "task mission not completed: $(grep 'Missions:' "$out")"
play levels ambulance_levels_1_2.txt 330 --scene 2
[ "$(grep -c 'Level Is Completed' "$out")" -eq 2 ] && grep -qF "All The Points Are Collected." "$out" ||
  fail "ambulance levels 1 and 2 not completed: $(grep -c 'Level Is Completed' "$out") levels"
play task_van task_mission_van.txt 330 --scene 2 --seed 3
grep -qF "task started no, last panel complete" "$out" || fail "van delivery not completed: $(grep 'Missions:' "$out")"
finish "mission run"
