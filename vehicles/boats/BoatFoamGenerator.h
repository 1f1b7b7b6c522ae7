#pragma once
// Keeps a foam emitter on the water under a point of the hull, its particles turned with the
// hull's heading.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

class BoatFoamGenerator : public engine::Behaviour {
  ENGINE_COMPONENT(BoatFoamGenerator, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> boatTransform;
  engine::Ref<engine::ParticleSystem> ps;
  float waterLevel = 0;
  engine::Vector3 _offset;  // the emitter's local position at start

  // Radians about world up from world forward to the flattened heading: + to the right, − to the left.
  static float HeadingRotation(const engine::Vector3& forward);

  void Start() override;
  void Update() override;
};
