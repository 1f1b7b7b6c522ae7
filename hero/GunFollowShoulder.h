#pragma once
// Keeps a held gun at the turn it had when it first ran, whatever the arm does. The turn is
// kept relative to the character's root, so the gun still turns with the body.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class GunFollowShoulder : public engine::Behaviour {
  ENGINE_COMPONENT(GunFollowShoulder, engine::Behaviour)
 public:
  engine::Quaternion fixedRotation;  // relative to the root, taken at first run

  void Start() override {
    fixedRotation = engine::Quaternion::Inverse(transform().root().rotation()) * transform().rotation();
  }
  void LateUpdate() override { transform().SetRotation(transform().root().rotation() * fixedRotation); }
  static void Reflect(engine::TypeBuilder<GunFollowShoulder>&) {}
};
