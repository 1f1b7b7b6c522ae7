#!/usr/bin/env bash
# The shipped lock-on run, played as a player would start it, in both gameplay scenes: it ends
# locked onto the sparring figure.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for scene in 2 3; do
  out="$tmp/run$scene.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene "$scene" --input "$root/content/input/lock_on.txt" --seconds 6 \
    --data-dir "$tmp/data$scene" >"$out" 2>&1
  grep -qE "^\[I\] Hero at \(" "$out" || { echo "scene $scene: no 'Hero at' line"; fails=1; }
  grep -qF "lock-on Sparring Figure, locked yes" "$out" || {
    echo "scene $scene: not locked onto the figure: $(grep 'Grapple:' "$out")"
    fails=1
  }
done
[ "$fails" -eq 0 ] || exit 1
echo "lock-on run: ok"
