#pragma once
// The plane's chase camera: follows at an offset in the plane's frame, draws back with speed, and
// has cockpit, tail and cinematic views on keys.
#include <string>

#include "engine/core/GameObject.h"

class FollowTargetCameraPlane : public engine::Behaviour {
  ENGINE_COMPONENT(FollowTargetCameraPlane, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> Target;
  float BaseDistance = 20, BaseHeight = 10;
  float PositionFollowSpeed = 10, RotationFollowSpeed = 5;
  float SpeedZoomFactor = 0.1f;
  float MinZoomDistance = 10, MaxZoomDistance = 50;
  std::string CockpitViewKey = "C", TailViewKey = "T", CinematicViewKey = "V";
  engine::Vector3 cockpitOffset{0, 2, 2}, tailOffset{0, 5, -30}, cinematicOffset{10, 15, -50};
  engine::Vector3 currentOffset;

  // The chase distance behind a target moving at this speed.
  float ZoomDistance(float speed) const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
