#pragma once
// On an on-screen button: while the button shows, the frame its virtual button goes down (a tap
// on it, or its key or pad button from the key map) calls the named operation `onPress` binds.
// So a button that runs a manager's operation also works from the keyboard and a controller.
#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"

namespace content::ui {

class ButtonOperation : public engine::Behaviour {
  ENGINE_COMPONENT(ButtonOperation, engine::Behaviour)
 public:
  std::string button;  // the virtual button's name
  engine::Event<> onPress;

  void Update() override;
};

}  // namespace content::ui
