#!/usr/bin/env bash
# The shipped gorilla and bull runs, each from fresh data: the animal's blow lands on a traffic
# car (its own lines, once) and nothing fails.
. "$(dirname "$0")/lib.sh" "$1"
check() {  # name seconds line...
  local name="$1" seconds="$2" line
  shift 2
  play "$name" "$name.txt" "$seconds" --scene 2
  for line in "$@"; do
    [ "$(grep -c -E "^\[I\] $line" "$out")" = 1 ] || fail "$name: '$line' not once"
  done
  if grep -q -E "FAILED|Animator '(Gorilla|Bull)': no" "$out"; then
    fail "$name: $(grep -E "FAILED|Animator '(Gorilla|Bull)': no" "$out" | head -3)"
  fi
  grep -q '^\[I\] Hero at ' "$out" || fail "$name: no end-of-run report"
}
check gorilla_attack 110 "Punch: otherRigidbody obtained for GorillaAttack$" "OriginalCarsName = .+"
check bull_charge 110 "Original car: .+"
finish "beasts runs"
