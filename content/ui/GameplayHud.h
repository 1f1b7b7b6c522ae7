#pragma once
// The gameplay screen's controls: the joystick, the touch pad that turns the camera, the jump,
// sprint, crouch, shoot and laser buttons, the crosshair, and the distance task's panel and
// message box.
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_DistanceTracker.h"

namespace content::ui {

struct GameplayHud {
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* crosshair = nullptr;
  engine::Image* crosshairImage = nullptr;
  engine::Image* touchPad = nullptr;
  engine::GameObject* joystick = nullptr;
};

// On `canvas`; the sprint button starts and stops the hero's sprint power.
GameplayHud BuildGameplayHud(engine::Canvas& canvas, RQ_CharacterController& hero);
// The distance task's panel (bar and text) and message box, wired into the tracker.
void BuildDistancePanel(engine::Canvas& canvas, RQ_DistanceTracker& tracker);

}  // namespace content::ui
