#pragma once
// A text that reads one way on the very first start of the game and another way after it: the
// start-reward panel greets a new player with "WELCOME!", not "WELCOME BACK!".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace content::ui {

class FirstStartText : public engine::Behaviour {
  ENGINE_COMPONENT(FirstStartText, engine::Behaviour)
 public:
  engine::Ref<engine::Text> text;
  std::string firstStart, later;

  // Decided when the scene is made, before the coin wallet's first run creates its key: the
  // component must sit on an object active from the start.
  void Awake() override;
  void Start() override;

 private:
  bool first_ = false;
};

}  // namespace content::ui
