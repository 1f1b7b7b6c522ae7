#!/usr/bin/env bash
# The shipped bank robbery run played as its command line gives it: from mission 1's button to
# the complete panel, then the next mission loaded; the drug deal and the sky-wheel rescue to
# their complete panels; and the task mission from the offer to the shell's complete panel.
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
finish "mission run"
