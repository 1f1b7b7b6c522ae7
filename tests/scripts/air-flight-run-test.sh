#!/usr/bin/env bash
# The shipped flight run, played headless as a player would start it, in both gameplay scenes:
# it ends on the ground, no longer flying, whole, with the body's drag as it was before the
# take-off.
set -uo pipefail
game="$(realpath "$1")"
script="$(realpath "$2")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
export SDL_AUDIODRIVER=dummy

for scene in 2 3; do
  # Before the first jump, and at the end of the run.
  before=$("$game" --headless --scene "$scene" --input "$script" --seconds 0.4 --data-dir "$tmp/b$scene" 2>&1)
  after=$("$game" --headless --scene "$scene" --input "$script" --seconds 40 --data-dir "$tmp/a$scene" 2>&1)
  drag=$(grep -o 'drag [-0-9.]*$' <<<"$before" | tail -1)
  [ -n "$drag" ] || fail "scene $scene: no Air line before the flight"
  grep -qE "^\[I\] Air: flying None, wall run None, rolling no, health 100/100, $drag\$" <<<"$after" ||
    fail "scene $scene: no 'Air: flying None, ..., health 100/100, $drag' line in: $(grep 'Air:' <<<"$after")"
  y0=$(sed -n 's/^\[I\] Hero at ([-0-9.]*, \([-0-9.]*\), .*/\1/p' <<<"$before" | tail -1)
  y1=$(sed -n 's/^\[I\] Hero at ([-0-9.]*, \([-0-9.]*\), .*/\1/p' <<<"$after" | tail -1)
  [ -n "$y0" ] && [ -n "$y1" ] || fail "scene $scene: no 'Hero at' lines"
  # The town's streets and parks lie level: back on the ground is back at the start's height.
  awk -v a="$y0" -v b="$y1" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.5) }' ||
    fail "scene $scene: ended at height $y1, started at $y0"
done
[ "$fails" -eq 0 ] && echo "flight runs: on the ground, not flying, whole, drag kept"
exit "$fails"
