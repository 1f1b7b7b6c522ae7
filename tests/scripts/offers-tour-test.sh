#!/usr/bin/env bash
# Plays the shipped offers_tour.txt from the splash on a fresh data folder, as its header says,
# and checks the offers' analytics events in order, in the log and in the analytics file, and
# that nothing failed.
set -euo pipefail
herotown="$1"
content="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
log="$data/run.log"
SDL_AUDIODRIVER=dummy "$herotown" --headless --data-dir "$data/game" --input "$content/input/offers_tour.txt" \
  --start-at "Spot Robot" --seconds 165 >"$log" 2>&1
fail() { echo "offers_tour: $1"; grep -E "FB_|FAILED|Exception" "$log" | tail -20; exit 1; }
grep -qF "Scene loaded: GameplayBoy (2)" "$log" || fail "the boy's scene never loaded"
if grep -qE "FAILED|Exception" "$log"; then fail "a line says FAILED or Exception"; fi
grep -q "Hero at (" "$log" || fail "no hero line"
want="FB_Robot0 FB_MobileGunPannel FB_MobileGunCount10 FB_MobileAbilityCount0"
got="$(grep -oE 'FB_(Robot0|MobileGunPannel|MobileGunCount10|MobileAbilityCount0)$' "$log" | tr '\n' ' ' | sed 's/ $//')"
[ "$got" = "$want" ] || fail "events in the log: '$got', want '$want'"
file="$(grep -oE '"name":"FB_(Robot0|MobileGunPannel|MobileGunCount10|MobileAbilityCount0)"' "$data/game/analytics/analytics_a.jsonl" |
  sed 's/"name":"//; s/"//' | tr '\n' ' ' | sed 's/ $//')"
[ "$file" = "$want" ] || fail "events in analytics_a.jsonl: '$file', want '$want'"
echo "offers_tour: $got"
