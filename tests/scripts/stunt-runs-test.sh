#!/usr/bin/env bash
# The shipped jungle stunt runs, each from fresh data: level 0 won and left (the completion line,
# then the leaving line, the mode off at level 1 after a success panel), and level 0 lost and left
# (only the leaving line, level 0 after a fail panel).
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
for run in "win:[I] Level Complete! All stunts completed.|[I] Leaving Game...|:level 1, last panel success" \
           "loss:[I] Leaving Game...|:level 0, last panel fail"; do
  IFS=: read -r name want report <<<"$run"
  out="$tmp/$name.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/minigame_stunt_$name.txt" --seconds 26 \
    --data-dir "$tmp/data_$name" >"$out" 2>&1
  order=$(grep -E '^\[I\] (Level Complete! All stunts completed\.|Leaving Game\.\.\.)$' "$out" | tr '\n' '|')
  [ "$order" = "$want" ] || { echo "$name: lines: $order"; fails=1; }
  grep -qxF "[I] MiniGame: mode none, $report" "$out" || { echo "$name: $(grep -E '^\[I\] MiniGame:' "$out")"; fails=1; }
done
[ "$fails" -eq 0 ] || exit 1
echo "stunt runs: ok"
