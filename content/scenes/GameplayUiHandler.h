#pragma once
// The gameplay UI handler of scenes 2 and 3: its rigs, prepared cars, bikes and helicopters, the
// hero's detection trigger, the spawn points, the advert warning, the mission popup, the tab
// window and the fail panel.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

class RQ_HeroPlayerSkinsHandler;

namespace content {

struct UiHandlerScene {
  engine::Canvas* canvas = nullptr;  // the gameplay canvas
  engine::GameObject* hero = nullptr;
  engine::GameObject* camera = nullptr;  // the hero's camera
  engine::Vector3 start;
  engine::Quaternion facing;
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
};

void AddGameplayUiHandler(const UiHandlerScene& scene);

}  // namespace content
