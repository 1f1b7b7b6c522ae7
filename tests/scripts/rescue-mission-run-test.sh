#!/usr/bin/env bash
# The shipped sniper and ship rescue runs played as their command lines give them: the sniper
# reached in time and beaten, the sniper too late (his shot fails the mission), and the girl
# brought back by boat.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
check() {  # script, seconds, the end-of-run line it must print
  local out="$tmp/$1.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/$1" --seconds "$2" \
    --data-dir "$tmp/data-$1" >"$out" 2>&1
  grep -qF "$3" "$out" || { echo "$1: no '$3': $(grep 'Missions:' "$out")"; fails=1; }
  grep -qF "Mission Loaded Safely: $4" "$out" || { echo "$1: mission $4 never loaded"; fails=1; }
}
check mission_sniper_win.txt 40 "Missions: active no, current 3, task started no, last panel complete" 3
check mission_sniper.txt 60 "Missions: active no, current 3, task started no, last panel failed" 3
check mission_ship_rescue.txt 100 "Missions: active no, current 4, task started no, last panel complete" 4
[ "$fails" -eq 0 ] || exit 1
echo "rescue mission runs: ok"
