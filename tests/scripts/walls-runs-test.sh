#!/usr/bin/env bash
# The shipped wall run and landing roll, played headless as a player would start them, in both
# gameplay scenes. The wall run logs its gate and run lines every step along the wall and ends
# past the wall's far end; the drop from the lookout tower ends rolled out, not rolling, whole.
set -uo pipefail
game="$(realpath "$1")"
content="$(realpath "$2")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
export SDL_AUDIODRIVER=dummy
# The town's fixed seed puts its longest wall-run wall, the one "WallRun Start" faces, along the
# street at z 12 from x -114 to x -94; the run goes east along it.
wall_end=-94

for scene in 2 3; do
  run=$("$game" --headless --scene "$scene" --start-at "WallRun Start" --input "$content/input/wall_run.txt" \
    --seconds 12 --data-dir "$tmp/w$scene" 2>&1)
  gate=$(grep -c '^\[I\] In Ray Cast$' <<<"$run")
  on=$(grep -c '^\[I\] iS aCTION oN$' <<<"$run")
  # 20 m at 5 m/s is 200 steps; the side ray passes the end a little before the hero does.
  [ "$on" -ge 150 ] || fail "scene $scene: only $on 'iS aCTION oN' lines"
  [ "$gate" -ge "$on" ] || fail "scene $scene: $gate 'In Ray Cast' lines for $on steps on the wall"
  x=$(sed -n 's/^\[I\] Hero at (\([-0-9.]*\), .*/\1/p' <<<"$run" | tail -1)
  [ -n "$x" ] || fail "scene $scene: no 'Hero at' line"
  awk -v x="$x" -v e="$wall_end" 'BEGIN { exit !(x > e) }' || fail "scene $scene: ended at x $x, before the wall's end $wall_end"
  grep -qE '^\[I\] Air: flying None, wall run None, rolling no, health 100/100, ' <<<"$run" ||
    fail "scene $scene: after the wall run: $(grep 'Air:' <<<"$run")"

  drop=$("$game" --headless --scene "$scene" --input "$content/input/landing_roll.txt" --seconds 25 \
    --data-dir "$tmp/r$scene" 2>&1)
  grep -qE '^\[I\] Air: flying None, wall run None, rolling no, health 100/100, ' <<<"$drop" ||
    fail "scene $scene: after the drop: $(grep 'Air:' <<<"$drop")"
  y=$(sed -n 's/^\[I\] Hero at ([-0-9.]*, \([-0-9.]*\), .*/\1/p' <<<"$drop" | tail -1)
  # Down on the park's level again, not still up on the platform.
  awk -v y="$y" 'BEGIN { exit !(y < 2.5) }' || fail "scene $scene: the drop ended at height $y"
done
[ "$fails" -eq 0 ] && echo "wall runs past the wall's end; drops roll out whole"
exit "$fails"
