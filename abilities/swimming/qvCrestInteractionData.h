#pragma once
// How the hero stirs a moving water surface, idling and swimming. A water renderer that makes
// waves would read it; ours draws a flat sea, so nothing does yet.
#include "shell/toolkit/qvScriptableObject.h"

namespace com::tarvel::games {

class qvCrestInteractionData : public qvScriptableObject {
 public:
  std::string_view TypeName() const override { return "qvCrestInteractionData"; }

  float idleRadius = 0.3f, swimRadius = 0.25f;
  float idleWeight = 1, swimWeight = 1.5f;
  float idleVerticalWeight = 1.2f, swimVerticalWeight = 0.5f;
  float idleShapeMultiplier = 1, swimShapeMultiplier = 1.5f;
  float idleShapeOffset = 0.1f, swimShapeOffset = 0.2f;
  float idleVelocityOffset = 0.01f, swimVelocityOffset = 0.04f;
  bool idleBoostLargeWaves = false, swimBoostLargeWaves = false;
};

}  // namespace com::tarvel::games
