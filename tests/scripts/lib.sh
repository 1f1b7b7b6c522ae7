# Shared by the played-run checks; sourced with the game's path as its argument:
#   . "$(dirname "$0")/lib.sh" "$1"
# Sets game, root and tmp (removed on exit) and fails=0.
game="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# play NAME SCRIPT SECONDS [FLAG...]: content/input/SCRIPT played headless from fresh data
# ($tmp/data-NAME); the output goes to $tmp/NAME.out, named by $out.
play() {
  local name="$1" script="$2" seconds="$3"
  shift 3
  out="$tmp/$name.out"
  SDL_AUDIODRIVER=dummy "$game" --headless "$@" --input "$root/content/input/$script" --seconds "$seconds" \
    --data-dir "$tmp/data-$name" >"$out" 2>&1
}

# fail MESSAGE: says what went wrong and marks the run failed.
fail() {
  echo "$1"
  fails=1
}

# missions_say PREFIX LINE...: each line is in $out; a missing one is named with the missions'
# end-of-run line.
missions_say() {
  local prefix="$1" line
  shift
  for line in "$@"; do
    grep -qF "$line" "$out" || fail "${prefix}no '$line': $(grep 'Missions:' "$out")"
  done
}

# finish WHAT: the exit status, and "WHAT: ok" when every check held.
finish() {
  [ "$fails" -eq 0 ] || exit 1
  echo "$1: ok"
}
