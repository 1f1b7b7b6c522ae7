#pragma once
// Sets the playback speed of one clip of the object's clip player when it first runs.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

class AnimSpeedAdjustment : public engine::Behaviour {
  ENGINE_COMPONENT(AnimSpeedAdjustment, engine::Behaviour)
 public:
  std::string animName;
  float animSpeed = 1;
  engine::Ref<engine::Animation> anim;

  void Start() override;
};
