#pragma once
// The screen fades of scenes 2 and 3 (full-screen images above every gameplay canvas) and the
// finish points of the mega-ramp and car-parking courses, each with its camera and confetti.
#include "engine/core/Engine.h"

class RQ_HeroPlayerSkinsHandler;

namespace content {

void AddScreenFades();
void AddFinishPoints(RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
