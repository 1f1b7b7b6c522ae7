#pragma once
// The "next" button of a finished mission: ends the mission and gives the level selection back,
// every level button usable again.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

class NextLevelHandler : public engine::Behaviour {
  ENGINE_COMPONENT(NextLevelHandler, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> levelSelectionPanel, missionstartpanel;
  std::vector<engine::Ref<engine::Button>> levelButtons;
  engine::Ref<engine::Behaviour> scrollerAnimationScript;  // animates the level list

  void OnNextButtonClick();

  static void Reflect(engine::TypeBuilder<NextLevelHandler>& t);
};
