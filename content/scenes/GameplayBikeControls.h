#pragma once
// The gameplay scenes' motorcycle controls on the gameplay canvas, and the jump ramp with its
// barrels on the lawn by the start.
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace content {

void AddBikeControls(engine::Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
