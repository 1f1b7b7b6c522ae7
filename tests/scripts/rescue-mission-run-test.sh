#!/usr/bin/env bash
# The shipped sniper and ship rescue runs played as their command lines give them: the sniper
# reached in time and beaten, the sniper too late (his shot fails the mission), and the girl
# brought back by boat.
. "$(dirname "$0")/lib.sh" "$1"
check() {  # script, seconds, the end-of-run line it must print, the mission it loads
  play "$1" "$1" "$2" --scene 2
  missions_say "$1: " "$3"
  grep -qF "Mission Loaded Safely: $4" "$out" || fail "$1: mission $4 never loaded"
}
check mission_sniper_win.txt 40 "Missions: active no, current 3, task started no, last panel complete" 3
check mission_sniper.txt 60 "Missions: active no, current 3, task started no, last panel failed" 3
check mission_ship_rescue.txt 100 "Missions: active no, current 4, task started no, last panel complete" 4
finish "rescue mission runs"
