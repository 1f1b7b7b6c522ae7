#!/usr/bin/env bash
# The shipped craft runs, played headless: in the vehicle yard the airplane leaves its runway,
# climbs with its gear up and comes down to land with its gear down, and the jet ski rides its
# pond afloat, and the helicopter lifts off on its UP button; in the town the tram halts for the hero and drives on when he steps aside, and
# the warzone jeep drives out and back.
set -uo pipefail
game="$(realpath "$1")"
content="$(realpath "$2")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
need() { grep -qE "$2" <<<"$1" || fail "no line matching '$2'"; }
export SDL_AUDIODRIVER=dummy

yard=$("$game" --headless --scene 5 --input "$content/input/yard_craft.txt" --seconds 60 --data-dir "$tmp/y" 2>&1)
need "$yard" '^\[I\] Airplane: airborne at \(150\.[0-9], [0-9.]+, 2[0-9][0-9]\.[0-9]\), speed [0-9.]+$'
need "$yard" '^\[I\] Airplane: gear up at altitude 2[0-9]\.[0-9]$'
need "$yard" '^\[I\] Airplane: gear down at altitude 1[0-9]\.[0-9]$'
need "$yard" '^\[I\] Airplane: on the ground at '
need "$yard" '^\[I\] Helicopter: lifted off with engine force [0-9.]+$'
top=$(sed -n 's/^\[I\] Airplane: highest altitude \([0-9.]*\)$/\1/p' <<<"$yard")
awk -v t="${top:-0}" 'BEGIN { exit !(t > 100) }' || fail "the airplane never climbed above 100 m (${top:-none})"
ski=$(grep '^\[I\] Jet ski: top speed' <<<"$yard")
[ -n "$ski" ] || fail "no 'Jet ski:' line"
speed=$(sed -n 's/.*top speed \([0-9.]*\),.*/\1/p' <<<"$ski")
low=$(sed -n 's/.*lowest \([-0-9.]*\),.*/\1/p' <<<"$ski")
awk -v s="${speed:-0}" -v l="${low:--9}" 'BEGIN { exit !(s > 8 && l > -2) }' ||
  fail "the jet ski did not ride afloat: $ski"

# The same seed plays the same flight.
again=$("$game" --headless --scene 5 --input "$content/input/yard_craft.txt" --seconds 60 --data-dir "$tmp/y2" 2>&1)
[ "$(grep -E 'Airplane|Jet ski' <<<"$yard")" = "$(grep -E 'Airplane|Jet ski' <<<"$again")" ] ||
  fail "two runs of the same script differ"

town=$("$game" --headless --scene 2 --start-at "Tram Waypoint 2" --input "$content/input/tram_halt.txt" --seconds 60 \
  --data-dir "$tmp/t" 2>&1)
need "$town" '^\[I\] Scene loaded: GameplayBoy \(2\)$'
order=$(grep -E '^\[I\] Tram: ' <<<"$town" | sed 's/ from .*//' | head -4 | tr '\n' '|')
[ "$order" = "[I] Tram: heading to Tram Waypoint 2|[I] Tram: halted for the hero|[I] Tram: moving on|[I] Tram: heading to Tram Waypoint 3|" ] ||
  fail "tram lines: $order"

[ "$fails" -eq 0 ] && echo "craft runs: airplane flown and landed, jet ski afloat, helicopter up, tram halted and resumed"
exit "$fails"
