#pragma once
// An outboard engine: pushes and steers the hull while its point is under the water (the plane
// at height 0), swings its model with the steering, and pitches its sound by speed.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class Engine : public engine::Behaviour {
  ENGINE_COMPONENT(Engine, engine::Behaviour)
 public:
  engine::Ref<engine::Rigidbody> RB;  // the hull's, set by Boat at creation
  float VelocityMag = 0;              // the hull's squared speed
  engine::Ref<engine::AudioSource> engineSound, waterSound;
  float steeringTorque = 5;
  float horsePower = 18;
  // The engine's world position. A plain member, so a disable and re-enable never reach a
  // released buffer.
  engine::Vector3 _point;
  engine::Vector3 _heights, _normals;  // the water sample; its height stays 0
  int _guid = 0;
  float _yHeight = 0;  // water height minus the engine point's (negative above the water)
  engine::Vector3 enginePosition;  // in the hull's space
  engine::Vector3 _engineDir;
  float _turnVel = 0, _currentAngle = 0;

  void Awake() override;
  void FixedUpdate() override;
  void Accelerate(float modifier);
  void Turn(float modifier);
  bool Immersed() const { return _yHeight > -0.1f; }
};
