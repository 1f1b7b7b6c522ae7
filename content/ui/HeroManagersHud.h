#pragma once
// The skins handler's controls on the gameplay canvas, laid out as the phone game: the selected
// power's button with its uses, the POWERS, ATTACK and GUNS buttons and their panels, the hold
// and throw buttons, the refill, unlock and reload offers, the weapons panel, the shooting set,
// the fly and phone buttons, the mission panel, the loading panels and the home controls.
#include "content/ui/GameplayHud.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace content::ui {

// A keyboard or gamepad key for an on-screen button: while the button is shown and can be
// pressed, the virtual button `name` (content/config/input.json) presses it.
class ButtonKey : public engine::Behaviour {
  ENGINE_COMPONENT(ButtonKey, engine::Behaviour)
 public:
  std::string name;
  void OnEnable() override;
  void Update() override;

 private:
  int shownAt_ = -1;
};

// Builds the controls on `canvas`, fills the handler's references and binds the buttons; the
// HUD's SPRINT button then runs the sprint power through the handler.
void BuildHeroManagersHud(engine::Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins, GameplayHud& hud);

}  // namespace content::ui
