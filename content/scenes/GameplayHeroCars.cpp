// The hero UI manager's car path in scenes 2 and 3.
#include "content/TagsAndLayers.h"
#include "content/scenes/GameplayHeroRides.h"
#include "content/ui/ButtonOperation.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/EngineLookups.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "hero/RQ_DistanceTracker.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/OnScreenControls.h"
#include "missions/levels/CheckDistance.h"
#include "missions/world/PedestrianManager.h"
#include "vehicles/game/VehicleSpawner.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

const Color kControl{0.1f, 0.12f, 0.18f, 0.45f};
const Color kLabel{1, 1, 1, 0.9f};

// Its operation on `target` runs when the button is tapped or its key pressed.
void Operate(GameObject& button, const char* virtualButton, Object& target, const char* op) {
  auto& relay = button.AddComponent<ButtonOperation>();
  relay.button = virtualButton;
  relay.onPress.Bind(Ref<Object>(target), op);
}

GameObject& RoundButton(Transform& parent, const char* object, const char* label, const char* virtualButton,
                        Vector2 anchor, Vector2 position, float size) {
  RectTransform& rect = Rect(parent, object, anchor, position, {size, size});
  Panel(rect, kControl);
  Text& text = Label(rect, "Label", label, static_cast<int>(size * 0.22f), {0.5f, 0.5f}, {0, 0}, {size, size});
  text.fontStyle = FontStyle::Bold;
  text.color = kLabel;
  rect.gameObject().AddComponent<kit::vin::Button>().name = virtualButton;
  return rect.gameObject();
}

// The car kit's chase camera, shown while the hero drives. It is the main camera then: the hero's
// rig is hidden with him.
kit::car::Camera& CarCamera() {
  GameObject& go = GameObject::Create("Car Camera");
  go.SetTag("MainCamera");
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  go.AddComponent<AudioListener>();
  auto& chase = go.AddComponent<kit::car::Camera>();
  chase.thirdPersonDistance = 6.5f;
  chase.thirdPersonHeight = 2.2f;
  go.SetActive(false);
  return chase;
}

}  // namespace

void AddHeroCars(Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins) {
  ui.CPC_Camera = Ref<kit::car::Camera>(CarCamera());
  // The seated car's driving canvas serves the hero's cars too; one set of pedals on screen.
  Ref<kit::car::ControlsCanvas> pedals = FindObjectOfType<kit::car::ControlsCanvas>(true);
  if (!pedals) pedals = Ref<kit::car::ControlsCanvas>(kit::car::ControlsCanvas::Create("CarControlsCanvas", 5));
  GameObject& driving = pedals->gameObject();
  ui.CPC_Canvas = Ref<GameObject>(driving);

  // Top right, left of the minimap, clear of the pedals below.
  GameObject& exit = RoundButton(driving.transform(), "CPCCarExitButton", "EXIT CAR", "ExitCar", {1, 1}, {-340, -230}, 150);
  Operate(exit, "ExitCar", ui, "ExitCurrentVehicle");
  exit.SetActive(false);
  ui.CPCCarExitButton = Ref<GameObject>(exit);
  // A drivable car's door: where the parked car's ENTER CAR stands; the two never show together.
  GameObject& enter =
      RoundButton(gameplay.transform(), "CPCCarEnterButton", "ENTER", "EnterCpcCar", {1, 0}, {-990, 70}, 130);
  Operate(enter, "EnterCpcCar", ui, "enter");
  enter.SetActive(false);
  ui.CPCCarEnterButton = Ref<GameObject>(enter);
  if (ui.TraficCarEnterButton) Operate(*ui.TraficCarEnterButton, "EnterTraficCar", ui, "EnterTraficCar");

  // The two UI sets: the car's controls against the on-foot screen, the motorcycle's canvas.
  ui.CarUI.UI_OnObj = {ui.CPC_Canvas};
  ui.CarUI.UI_OffObj = {Ref<GameObject>(gameplay.gameObject())};
  if (skins.MotorCycleCanvas) ui.MotorcycleUI.UI_OnObj = {skins.MotorCycleCanvas};

  // The car mode makes its car here, in front of the hero, never at a real traffic car.
  GameObject& marker = GameObject::Create("Car Mode Spawn Point");
  skins.CarModeSpawnPoint = Ref<Transform>(marker.transform());

  // The on-foot screen hides while the hero drives; the distance task he drives for stays up on a
  // canvas of its own.
  if (!skins.PlayerCanvas) skins.PlayerCanvas = Ref<GameObject>(gameplay.gameObject());
  if (auto tracker = FindObjectOfType<RQ_DistanceTracker>(true)) {
    Canvas& task = MakeCanvas("Distance Canvas", 2);
    for (const Ref<GameObject>& part : {tracker->uiGroup, tracker->popupMessage})
      if (part) part->transform().SetParent(&task.transform(), false);
  }

  // What the way in and out moves onto the car and back, when the scene has not given it yet.
  // The pedestrians and the parked-offer check have no behaviour yet; their objects are here so
  // that whoever follows the player is pointed at him.
  if (!FindObjectOfType<PedestrianManager>(true)) GameObject::Create("PedestrianManager").AddComponent<PedestrianManager>();
  if (!FindObjectOfType<CheckDistance>(true)) GameObject::Create("CheckDistance").AddComponent<CheckDistance>();
  if (!skins._PedestrianManager) skins._PedestrianManager = FindObjectOfType<PedestrianManager>(true);
  if (!skins._CheckDistance) skins._CheckDistance = FindObjectOfType<CheckDistance>(true);
  if (!skins._MiniMap) skins._MiniMap = FindObjectOfType<kit::minimap::Map>(true);
  if (!skins.TrafficComponenet) skins.TrafficComponenet = FindObjectOfType<kit::traffic::System>(true);
  if (!skins._VehicleSpawner) skins._VehicleSpawner = FindObjectOfType<VehicleSpawner>(true);
  if (!skins._DistanceTracker) skins._DistanceTracker = FindObjectOfType<RQ_DistanceTracker>(true);
}

void AddHeroRideContent(Town& town, Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins) {
  // Nothing here draws from the run's generator: a seed gives the town the same traffic with these
  // rides as without them, so the scripted runs keep their timing.
  const Random::State random = Random::GetState();
  AddHeroRides(town, skins);
  AddHeroCars(gameplay, ui, skins);
  Random::SetState(random);
}

}  // namespace content
