#pragma once
// The gameplay screen's controls: the joystick, the touch pad that turns the camera, the jump,
// sprint, crouch, shoot and laser buttons, the climb button, the crosshair, the swim controls
// and the oxygen bar (shown in water), and the distance task's panel and message box.
#include "engine/core/Behaviour.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "abilities/swimming/qvSwimming.h"
#include "hero/qvLadderAction.h"
#include "vehicles/seated/qvVehicleAssistant.h"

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
  engine::GameObject* sprint = nullptr;  // the sprint power's button
  // Down, dash and a sprint of their own (it presses "Sprint" only, leaving the power's speeds
  // alone); hidden until the hero is in water.
  engine::GameObject* swimControls = nullptr;
  engine::Slider* oxygen = nullptr;  // hidden; the swim component shows it
};

// The seated-vehicle controls: the get-in button (pressed away from any door it does nothing),
// and the get-out and view buttons and the vehicle touch pad, hidden until the hero sits in a
// vehicle; `onFoot` are the on-foot controls they take the place of.
struct VehicleHud {
  engine::GameObject* enter = nullptr;
  engine::GameObject* exit = nullptr;
  engine::GameObject* view = nullptr;
  engine::GameObject* touchPad = nullptr;
  std::vector<engine::GameObject*> onFoot;
};
VehicleHud BuildVehicleHud(engine::Canvas& canvas, const GameplayHud& hud);
// The vehicle's start and end of a ride swap the on-foot controls for the vehicle ones and back.
void WireVehicleHud(const VehicleHud& hud, com::tarvel::games::qvVehicleAssistant& vehicle);

// On `canvas`; the sprint button starts and stops the hero's sprint power.
GameplayHud BuildGameplayHud(engine::Canvas& canvas, RQ_CharacterController& hero);
// In water the swim controls replace the sprint power's button, and back on land.
void WireSwimControls(const GameplayHud& hud, com::tarvel::games::qvSwimming& swimming);
// The grappling controls: the hook button (throw and cancel, "Hook"), the rope button
// ("RopeAim", shown by the rope while the crosshair rests on a building) with the rope image at
// the crosshair, the hook and rope counters under the health, and the rope's screen crosshair
// (its target mark over the crosshair).
struct GrappleHud {
  engine::GameObject* hook = nullptr;
  engine::GameObject* ropeButton = nullptr;
  engine::GameObject* ropeImage = nullptr;
  engine::GameObject* hookCounter = nullptr;
  engine::GameObject* ropeCounter = nullptr;
};
GrappleHud BuildGrappleHud(engine::Canvas& canvas, const GameplayHud& hud);

// The flight controls (fast turn, boost, air brake), hidden until `hero`'s flight starts and
// again when it ends; nothing on a hero that cannot fly.
void BuildFlightControls(engine::Canvas& canvas, engine::GameObject& hero);
// The lock-on button: locks the current target, and each further press moves to the next one.
engine::GameObject& BuildLockOnButton(const GameplayHud& hud);
// The distance task's panel (bar and text) and message box, wired into the tracker.
void BuildDistancePanel(engine::Canvas& canvas, RQ_DistanceTracker& tracker);
// The vehicle reward panel, hidden: the offer of a reward car with the car's picture. The
// hero's prompts show and hide it; `pictures` are the reward cars' pictures by number.
void BuildVehicleRewardPanel(engine::Canvas& canvas, RQ_HeroPlayerSkinsHandler& skins,
                             std::vector<std::shared_ptr<const engine::Sprite>> pictures);
// The missions button at the top left, above the health: opens the missions panel of `missionUi`.
engine::GameObject& BuildMissionsButton(engine::Canvas& canvas, engine::Object& missionUi);
// The enter button of a parked car's door, hidden: the hero's prompts show it at the door.
engine::GameObject& BuildTrafficCarEnterButton(engine::Canvas& canvas);

}  // namespace content::ui
