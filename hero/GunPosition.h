#pragma once
// Holds a gun model at its grip pose in the hand after every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class GunPosition : public engine::Behaviour {
  ENGINE_COMPONENT(GunPosition, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> shoulderBone;  // kept for the editor; nothing reads it
  engine::Ref<engine::Transform> gun;
  engine::Vector3 GunPositions;
  engine::Quaternion GunRotation;

  void LateUpdate() override {
    if (!gun) return;
    gun->SetLocalPosition(GunPositions);
    gun->SetLocalRotation(GunRotation);
  }
  static void Reflect(engine::TypeBuilder<GunPosition>&) {}
};
