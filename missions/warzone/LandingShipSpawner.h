#pragma once
// The landing-craft spawner, as far as the warzone jeep reaches it: the jeeps' return points.
// Its craft spawning lands with the warzone issue.
#include <vector>

#include "engine/core/GameObject.h"

class LandingShipSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(LandingShipSpawner, engine::Behaviour)
 public:
  static engine::Ref<LandingShipSpawner> instance;

  std::vector<engine::Ref<engine::Transform>> jeepReturnPoints;

  // The nearest return point; the earlier entry on a tie; none when there are none.
  engine::Ref<engine::Transform> GetJeepReturnPoint(const engine::Transform& jeep) const;

  void Awake() override;
  void OnDestroy() override;
};
