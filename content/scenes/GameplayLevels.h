#pragma once
// The levels manager of scenes 2 and 3 with its panels, texts, typewriters and step buttons.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace content {

void AddLevelsManager(engine::Canvas& gameplay, engine::GameObject& hero);

}  // namespace content
