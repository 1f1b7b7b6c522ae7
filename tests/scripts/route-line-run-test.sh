#!/usr/bin/env bash
# The shipped route-guides run: the drug deal's button and START lead the route line and the
# arrow to the quay in the boy's town.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
out="$tmp/run.out"
SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/route_line.txt" --seconds 8 \
  --data-dir "$tmp/data" >"$out" 2>&1
fails=0
for line in "Mission Loaded Safely: 1" "SetTarget: Target assigned safely."; do
  grep -qF "$line" "$out" || { echo "no '$line'"; fails=1; }
done
grep -qE "^\[I\] Hero at \(" "$out" || { echo "no 'Hero at' line"; fails=1; }
[ "$fails" -eq 0 ] || exit 1
echo "route line run: ok"
