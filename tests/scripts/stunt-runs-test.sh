#!/usr/bin/env bash
# The shipped jungle stunt runs, each from fresh data: level 0 won and left (the completion line,
# then the leaving line, the mode off at level 1 after a success panel), and level 0 lost and left
# (only the leaving line, level 0 after a fail panel).
. "$(dirname "$0")/lib.sh" "$1"
for run in "win:[I] Level Complete! All stunts completed.|[I] Leaving Game...|:level 1, last panel success" \
           "loss:[I] Leaving Game...|:level 0, last panel fail"; do
  IFS=: read -r name want report <<<"$run"
  play "$name" "minigame_stunt_$name.txt" 26 --scene 2
  order=$(grep -E '^\[I\] (Level Complete! All stunts completed\.|Leaving Game\.\.\.)$' "$out" | tr '\n' '|')
  [ "$order" = "$want" ] || fail "$name: lines: $order"
  grep -qxF "[I] MiniGame: mode none, $report" "$out" || fail "$name: $(grep -E '^\[I\] MiniGame:' "$out")"
done
finish "stunt runs"
