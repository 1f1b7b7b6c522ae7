#pragma once
// Shows the coin panel in the main menu only, with the wallet's balance in its text.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

class CoinsUIController : public engine::Behaviour {
  ENGINE_COMPONENT(CoinsUIController, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> coinsPanel;
  engine::Ref<engine::Text> coinsText;  // optional

  void Start() override;
  void Update() override;
};
