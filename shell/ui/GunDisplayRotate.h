#pragma once
// The weapon screen's turntable: spins the weapon shown, and turns it while the player drags.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class GunDisplayRotate : public engine::Behaviour {
  ENGINE_COMPONENT(GunDisplayRotate, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> gunRoot;
  float rotationSpeed = 0.3f;  // degrees per pixel of drag
  float smoothSpeed = 8.0f;
  bool enableAutoSpin = true;
  float autoSpinSpeed = 10.0f;  // degrees per second
  float targetYRotation = 0;
  float currentYRotation = 0;
  engine::Vector2 lastInputPos;
  bool isDragging = false;

  void SetGunRoot(engine::Transform* root);
  // The drag step alone.
  void HandleInput();

  void Update() override;

  static void Reflect(engine::TypeBuilder<GunDisplayRotate>& t);

 private:
  engine::Vector2 lastMouse_;
};
