#!/usr/bin/env bash
# The shipped ui_handler.txt in the boy's scene: a called-up car entered, driven and left, the tab
# window's pause, and the advert warning 3 s before the minute of game time.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
out="$tmp/run.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/ui_handler.txt" --seconds 68 \
  --data-dir "$tmp/data" >"$out" 2>&1
fails=0
line="$(grep -E '^\[I\] UiHandler: ' "$out")"
[[ "$line" == *"rig on foot, time scale 1, advert warning shown, car 0 at ("* ]] || {
  echo "unexpected end: '$line'"
  fails=1
}
# The car was driven: it stands well ahead of where it was called up (5 m before the hero).
car_z="$(sed -nE 's/.*car 0 at \([^,]+, [^,]+, ([-0-9.]+)\).*/\1/p' <<<"$line")"
awk -v z="$car_z" 'BEGIN { exit !(z > 25) }' || { echo "car not driven: z $car_z"; fails=1; }
grep -qE "^\[(E|X)\]" "$out" && { echo "errors:"; grep -E "^\[(E|X)\]" "$out" | head; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "ui handler run: ok"
