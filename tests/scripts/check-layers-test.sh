#!/usr/bin/env bash
# The layer check passes a tree in order and names the file, the include and the rule of one
# that is not.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{engine/core,kits/tween,hero,abilities/air,shell/ui,shell/toolkit}
echo '#include "engine/core/Behaviour.h"' > "$tree/hero/qvMotor.h"
echo '#include "hero/qvMotor.h"' > "$tree/abilities/air/qvSoftFlying.h"
echo '#include "abilities/air/qvSoftFlying.h"' > "$tree/hero/qvMotor.cpp"   # game .cpp: any header
echo '#include "hero/qvMotor.h"' > "$tree/shell/ui/Panel.h"                # shell/ui sits above hero
echo '#include "engine/core/Behaviour.h"' > "$tree/engine/core/Behaviour.h"

"$here/scripts/check-layers" "$tree" || { echo "FAIL: an ordered tree was refused"; exit 1; }

echo '#include "abilities/air/qvSoftFlying.h"' >> "$tree/hero/qvMotor.h"
echo '#include "hero/qvMotor.h"' > "$tree/kits/tween/Tween.cpp"
echo '#include "shell/ui/Panel.h"' > "$tree/shell/toolkit/qvTool.h"
set +e
out=$("$here/scripts/check-layers" "$tree" 2>&1)
rc=$?
set -e
[ "$rc" -eq 1 ] || { echo "FAIL: exit $rc, wanted 1"; echo "$out"; exit 1; }
for want in \
  'hero/qvMotor.h:2: includes "abilities/air/qvSoftFlying.h": a header in hero/ may not include abilities/' \
  'kits/tween/Tween.cpp:1: includes "hero/qvMotor.h": a .cpp file in kits/ may not include hero/' \
  'shell/toolkit/qvTool.h:1: includes "shell/ui/Panel.h": a header in shell/toolkit/ may not include shell/ui/' \
  'check-layers: 3 include(s) break the game layer order'; do
  grep -qF "$want" <<<"$out" || { echo "FAIL: missing line: $want"; echo "$out"; exit 1; }
done
echo "check-layers: ok"
