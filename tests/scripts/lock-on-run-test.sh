#!/usr/bin/env bash
# The shipped lock-on run, played as a player would start it, in both gameplay scenes: it ends
# locked onto the sparring figure.
. "$(dirname "$0")/lib.sh" "$1"
for scene in 2 3; do
  play "run$scene" lock_on.txt 6 --scene "$scene"
  grep -qE "^\[I\] Hero at \(" "$out" || fail "scene $scene: no 'Hero at' line"
  grep -qF "lock-on Sparring Figure, locked yes" "$out" ||
    fail "scene $scene: not locked onto the figure: $(grep 'Grapple:' "$out")"
done
finish "lock-on run"
