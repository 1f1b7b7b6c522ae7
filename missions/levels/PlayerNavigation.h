#pragma once
// The navigation arrow carried above the hero (higher while he flies) or above the car: it turns
// to face its target and switches its own object off when there is none, until a mission switches
// it on again with a new target.
#include "engine/core/GameObject.h"

class PlayerNavigation : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerNavigation, engine::Behaviour)
 public:
  static inline engine::Ref<PlayerNavigation> instance;  // the scene's arrow
  engine::Vector3 posInAir{0, 3.2f, 0}, posOnGround{0, 2.4f, 0}, posOnVehicle{0, 3, 0};  // local places
  engine::Ref<engine::Transform> target;  // what the arrow points at; none hides it

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // At the flying or on-foot local place.
  void SetArrowPos(bool IsFlying);
  // Under `parent` (world place kept), then at the in-car or on-foot local place.
  void SetParent(bool IsInCar, engine::Transform* parent);

  static void Reflect(engine::TypeBuilder<PlayerNavigation>& t);
};
