#pragma once
// The floating hit text over something that took a blow: it grows, rises, faces the camera and
// fades, then goes. Missiles and blows write the number into `text`.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class Hit : public engine::Behaviour {
  ENGINE_COMPONENT(Hit, engine::Behaviour)
 public:
  engine::Ref<engine::Text> yellow, black;  // the number and its shadow
  float startTime = 0, currentTime = 0;
  float lifespan = 1.5f;  // seconds until it goes
  float fadeTime = 0.75f; // seconds until it starts to fade
  float fadeSpeed = 0.75f;
  float maxSize = 1;      // no more growing past this scale
  float speed = 0;        // metres a second upwards, set where it is used
  std::string text;       // what the hit text shows

  void Start() override;
  void Update() override;
};
