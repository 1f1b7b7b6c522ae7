#!/usr/bin/env bash
# The shipped route-guides run: the drug deal's button and START lead the route line and the
# arrow to the quay in the boy's town.
. "$(dirname "$0")/lib.sh" "$1"
play run route_line.txt 8 --scene 2
for line in "Mission Loaded Safely: 1" "SetTarget: Target assigned safely."; do
  grep -qF "$line" "$out" || fail "no '$line'"
done
grep -qE "^\[I\] Hero at \(" "$out" || fail "no 'Hero at' line"
finish "route line run"
