#!/usr/bin/env bash
# The shipped ui_handler.txt in the boy's scene: a called-up car entered, driven and left, the tab
# window's pause, and the advert warning 3 s before the minute of game time.
. "$(dirname "$0")/lib.sh" "$1"
play run ui_handler.txt 68 --scene 2
line="$(grep -E '^\[I\] UiHandler: ' "$out")"
[[ "$line" == *"rig on foot, time scale 1, advert warning shown, car 0 at ("* ]] || fail "unexpected end: '$line'"
# The car was driven: it stands well ahead of where it was called up (5 m before the hero).
car_z="$(sed -nE 's/.*car 0 at \([^,]+, [^,]+, ([-0-9.]+)\).*/\1/p' <<<"$line")"
awk -v z="$car_z" 'BEGIN { exit !(z > 25) }' || fail "car not driven: z $car_z"
if grep -qE "^\[(E|X)\]" "$out"; then fail "errors:
$(grep -E "^\[(E|X)\]" "$out" | head)"; fi
finish "ui handler run"
