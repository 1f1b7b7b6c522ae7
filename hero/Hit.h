#pragma once
// The floating hit text over something that took a blow. Missiles and blows write the number
// into `text`; its drawing and fading come with the hero's mode flows.
#include <string>

#include "engine/core/GameObject.h"

class Hit : public engine::Behaviour {
  ENGINE_COMPONENT(Hit, engine::Behaviour)
 public:
  std::string text;  // what the hit text shows
};
