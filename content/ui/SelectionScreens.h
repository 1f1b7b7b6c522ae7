#pragma once
// The five selection screens of the menu (characters, dogs, helicopters, vehicles, weapons):
// each a garage stage with its models and camera, and a canvas with the stat bars, arrows and
// the buy, watch-video, select and back buttons.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

class MenuScript;

namespace content::ui {

// One screen: its stage (models, camera) and its canvas are shown and hidden together.
struct SelectionScreenObjects {
  engine::GameObject* stage = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::Button* back = nullptr;
};

// Each builder makes its screen hidden, its stage centred on `at`.
SelectionScreenObjects BuildCharacterSelection(const engine::Vector3& at);
SelectionScreenObjects BuildDogSelection(const engine::Vector3& at);
SelectionScreenObjects BuildHelicopterSelection(const engine::Vector3& at);
SelectionScreenObjects BuildVehicleSelection(const engine::Vector3& at);
SelectionScreenObjects BuildWeaponSelection(const engine::Vector3& at);

// The garage column on the menu's main view: one button per screen, each opening its screen in
// place of the main view and its camera (with the menu's selection-screen advert); each screen's
// back button returns.
void AddSelectionScreens(engine::GameObject& mainPanel, engine::GameObject& menuCamera, MenuScript* script);

}  // namespace content::ui
