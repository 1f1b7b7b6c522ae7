/*
 * Scales particle start sizes from a copy taken once, with taken_ marking that even when no
 * systems were found.
 */
#include "shell/toolkit/qvParticleSizeAdjust.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace com::tarvel::games {

void qvParticleSizeAdjust::Reflect(engine::TypeBuilder<qvParticleSizeAdjust>& t) {
  t.Op("SetSizeRatio", &qvParticleSizeAdjust::SetSizeRatio);
}

void qvParticleSizeAdjust::SetSizeRatio(float ratio) {
  if (!std::isfinite(ratio) || ratio < 0) return;
  if (!taken_) {
    taken_ = true;
    for (auto& ps : GetComponentsInChildren<engine::ParticleSystem>(true)) configured_.push_back({ps, ps->main().startSize});
  }
  for (Configured& c : configured_) {
    if (!c.system) continue;
    engine::MinMaxCurve size = c.startSize;
    // All three values are scaled, so the curve's mode need not be checked: a range of 2 to 4 at
    // ratio 1.5 becomes 3 to 6.
    size.constantMin *= ratio;
    size.constantMax *= ratio;
    size.curveMultiplier *= ratio;
    c.system->main().startSize = size;
  }
}

}  // namespace com::tarvel::games
