#!/usr/bin/env bash
# The executable as a player or a script starts it: bad flags end with the message and the usage
# (status 2), --help says how headless runs step and seed, a second copy on one data directory is
# refused (status 1) and a quit signal ends a run through its quit path (status 0).
set -uo pipefail
game="$(realpath "$1")"
tmp=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -KILL "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# flag words | the message after "herotown: "
while IFS='|' read -r words message; do
  eval "set -- $words"
  out=$("$game" "$@" 2>&1 >/dev/null)
  rc=$?
  [ "$rc" -eq 2 ] || fail "$words: exit $rc, wanted 2"
  grep -qxF "herotown: $message" <<<"$out" || fail "$words: no line 'herotown: $message' in: $out"
  grep -qxF "usage: herotown [options]" <<<"$out" || fail "$words: no usage after the message"
done <<'EOF'
--data-dir ""|--data-dir needs a directory
--data-dir --headless|--data-dir needs a value, not the flag --headless
--frames 99999999999999999999|--frames needs a whole number from 0 to 500000000
--seconds 1e99|--seconds needs a number of seconds from 0 to 10000000
--seconds inf|--seconds needs a number of seconds from 0 to 10000000
--screenshot f.png@99999999999|--screenshot frame must be a whole number from 0 to 500000000: f.png@99999999999
EOF
[ ! -e ./--headless ] || fail "a folder named --headless was made"

help=$("$game" --help)
rc=$?
[ "$rc" -eq 0 ] || fail "--help: exit $rc"
tr -s ' \n' ' ' <<<"$help" | grep -qF "a virtual clock of 50 frames a second" || fail "--help does not say headless runs step 50 frames a second"
tr -s ' \n' ' ' <<<"$help" | grep -qF "default: 1 for headless runs, so they replay; from the clock in a window with no script" ||
  fail "--help does not say how runs are seeded"

# A first copy that runs until it is told to stop.
data="$tmp/data"
"$game" --headless --scene 4 --seconds 10000000 --data-dir "$data" >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
for _ in $(seq 100); do
  grep -q "^$first$" "$data/instance.lock" 2>/dev/null && break
  sleep 0.1
done
grep -q "^$first$" "$data/instance.lock" || fail "the first copy did not take its lock"

"$game" --headless --scene 4 --frames 3 --data-dir "$data" >"$tmp/second.out" 2>"$tmp/second.err"
rc=$?
[ "$rc" -eq 1 ] || fail "second copy: exit $rc, wanted 1"
grep -qF "Data directory $data is in use: another process (pid $first) holds its lock $data/instance.lock; not starting" \
  "$tmp/second.err" || fail "second copy: no refusal line in: $(cat "$tmp/second.err")"
[ ! -s "$tmp/second.out" ] || fail "second copy ran: $(cat "$tmp/second.out")"
kill -0 "$first" 2>/dev/null || fail "the first copy died"

kill -TERM "$first"
wait "$first"
rc=$?
first=""
[ "$rc" -eq 0 ] || fail "SIGTERM: exit $rc, wanted 0"
grep -qF "Quitting on SIGTERM" "$tmp/first.out" || fail "SIGTERM: no 'Quitting on SIGTERM'"
grep -qE "Stopped after [0-9]+ frames in scene 'Demo'" "$tmp/first.out" || fail "SIGTERM: no 'Stopped after' line"

[ "$fails" -eq 0 ] || exit 1
echo "herotown-cli: ok"
