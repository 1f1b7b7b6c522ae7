#pragma once
// The navigation arrow over the player. What the hero's managers reach of it: the one instance
// and its move onto the car and back; the pointing comes with the missions.
#include "engine/core/GameObject.h"

class PlayerNavigation : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerNavigation, engine::Behaviour)
 public:
  static inline engine::Ref<PlayerNavigation> instance;
  engine::Vector3 posOnVehicle{0, 3, 0}, posOnGround{0, 2.4f, 0};  // local places over the car or the hero
  engine::Ref<engine::Transform> target;  // what the arrow points at

  void Awake() override { instance = engine::Ref<PlayerNavigation>(*this); }
  // Under `parent`, at the in-car or on-foot local place.
  void SetParent(bool IsInCar, engine::Transform* parent) {
    transform().SetParent(parent, true);
    transform().SetLocalPosition(IsInCar ? posOnVehicle : posOnGround);
  }
};
