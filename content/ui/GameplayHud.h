#pragma once
// The gameplay screen's controls: the joystick, the touch pad that turns the camera, the jump,
// sprint, crouch, shoot and laser buttons, the climb button, the crosshair, and the distance
// task's panel and message box.
#include "engine/core/Behaviour.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/qvLadderAction.h"

namespace content::ui {

// Shows `button` while the hero stands at a ladder he steps on by the action input, so there is
// a way up without a keyboard.
class ClimbPrompt : public engine::Behaviour {
  ENGINE_COMPONENT(ClimbPrompt, engine::Behaviour)
 public:
  engine::Ref<com::tarvel::games::qvLadderAction> ladder;
  engine::Ref<engine::GameObject> button;

  void Update() override;
};

struct GameplayHud {
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* crosshair = nullptr;
  engine::Image* crosshairImage = nullptr;
  engine::Image* touchPad = nullptr;
  engine::GameObject* joystick = nullptr;
  engine::GameObject* climb = nullptr;
};

// On `canvas`; the sprint button starts and stops the hero's sprint power.
GameplayHud BuildGameplayHud(engine::Canvas& canvas, RQ_CharacterController& hero);
// The distance task's panel (bar and text) and message box, wired into the tracker.
void BuildDistancePanel(engine::Canvas& canvas, RQ_DistanceTracker& tracker);

}  // namespace content::ui
