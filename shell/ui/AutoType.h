#pragma once
// Types `message` into the text on this object whenever the object is enabled, then shows the
// OK button.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class AutoType : public engine::Behaviour {
  ENGINE_COMPONENT(AutoType, engine::Behaviour)
 public:
  float letterPause = 0;
  std::string message;
  engine::Ref<engine::GameObject> okBt;
  int currentIndex = 0;  // not used
  float timer = 0;       // not used
  engine::Ref<engine::Text> _text;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine TypeText();
};
