#pragma once
// Watches the hero's distance from one manual spawn position and tells its spawner whether he
// is inside its detection radius.
#include <string>

#include "engine/core/GameObject.h"

namespace Corvalix {

class vSpawnerSettings;

class vManualPosition : public engine::Behaviour {
  ENGINE_COMPONENT(vManualPosition, engine::Behaviour)
 public:
  engine::Ref<vSpawnerSettings> AISpawner;
  bool PlayerInArea = false;
  float PlayerDist = 0;
  float AIDetectPlayerRadius = 50;
  std::string TagPlayer = "Player";

  void Update() override;
};

}  // namespace Corvalix
