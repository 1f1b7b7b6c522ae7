#pragma once
// The route line drawn from the player to the mission target. What the hero's managers reach of
// it: the one instance, whose object moves onto the car and back. The drawing comes with the
// missions.
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

class PathMaker : public engine::Behaviour {
  ENGINE_COMPONENT(PathMaker, engine::Behaviour)
 public:
  static inline engine::Ref<PathMaker> instance;
  void Awake() override { instance = engine::Ref<PathMaker>(*this); }

  // What the missions reach of it: the line, its target, and the origin kept on the car or hero.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> target;
  bool isTargetOnGround = false;  // along the navigation mesh rather than straight
  void SetTarget(engine::Transform* newTarget, bool value) {
    if (!lineRenderer) return;
    isTargetOnGround = value;
    target = newTarget ? engine::Ref<engine::Transform>(*newTarget) : engine::Ref<engine::Transform>();
    lineRenderer->SetEnabled(static_cast<bool>(target));
  }
  void SetParent() {}
};
