#!/usr/bin/env bash
# The shipped gorilla and bull runs, each from fresh data: the animal's blow lands on a traffic
# car (its own lines, once) and nothing fails.
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
check() {  # name seconds line...
  local name="$1" seconds="$2"
  shift 2
  local out="$tmp/$name.out"
  SDL_AUDIODRIVER=dummy "$game" --headless --scene 2 --input "$root/content/input/$name.txt" --seconds "$seconds" \
    --data-dir "$tmp/data_$name" >"$out" 2>&1
  for line in "$@"; do
    [ "$(grep -c -E "^\[I\] $line" "$out")" = 1 ] || { echo "$name: '$line' not once"; fails=1; }
  done
  if grep -q -E "FAILED|Animator '(Gorilla|Bull)': no" "$out"; then
    echo "$name: $(grep -E "FAILED|Animator '(Gorilla|Bull)': no" "$out" | head -3)"
    fails=1
  fi
  grep -q '^\[I\] Hero at ' "$out" || { echo "$name: no end-of-run report"; fails=1; }
}
check gorilla_attack 110 "Punch: otherRigidbody obtained for GorillaAttack$" "OriginalCarsName = .+"
check bull_charge 110 "Original car: .+"
[ "$fails" -eq 0 ] || exit 1
echo "beasts runs: ok"
