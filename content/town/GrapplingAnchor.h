#pragma once
// A roof anchor made ready for the grappling hook: the hook point is the ball itself, the hero
// lands at `landing` on the roof beside the mast, and a ring round the ball shows while the
// hook would take this anchor.
#include "engine/core/GameObject.h"

namespace content {

void FitGrapplingAnchor(engine::GameObject& ball, const engine::Vector3& landing);

}  // namespace content
