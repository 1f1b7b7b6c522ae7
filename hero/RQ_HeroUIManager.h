#pragma once
// The hero UI manager: moves the hero from foot into a car and back. It swaps the whole control
// set (hero, third-person camera, touch pad and gameplay canvas on foot; the car, the car kit's
// camera, its controls canvas and the vehicle touch pad in the car) and points everything that
// follows the player at the car on the way in and back at the hero on the way out.
//
// Three ways in: a parked traffic car replaced by a drivable copy (EnterTraficCar, which enters it
// 0.5 s later), a drivable car already in the scene (enter), and a car the skins handler asks for
// (car mode, rewards). Two ways out: ExitCurrentVehicle (out after 0.5 s, the left car removed
// 1.5 s later) and VehicleExit (out at once, the car stays). The delayed steps are timed calls by
// name: "enter", "EnableWeapons", "DelayVehicleExit", "RemoveTrafficVehicle".
#include <vector>

#include "engine/core/GameObject.h"

namespace kit::car {
class Camera;
}
class RQ_HeroPlayerSkinsHandler;

// A UI set: UI_OnObj shown and UI_OffObj hidden when it is switched on, the other way round off.
struct UIOnOff {
  std::vector<engine::Ref<engine::GameObject>> UI_OnObj;
  std::vector<engine::Ref<engine::GameObject>> UI_OffObj;
};

class RQ_HeroUIManager : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_HeroUIManager, engine::Behaviour)
 public:
  static engine::Ref<RQ_HeroUIManager> instance;

  engine::Ref<engine::GameObject> CurrentPlayer;  // the hero, taken from the skins handler at start
  engine::Ref<engine::GameObject> CurrentCpcCar;  // the car the hero is in or last entered; kept after the exit
  engine::Ref<kit::car::Camera> CPC_Camera;       // shown while driving, following the car
  engine::Ref<engine::GameObject> CPC_Canvas;     // the car controls canvas
  UIOnOff CarUI;
  UIOnOff MotorcycleUI;
  engine::Ref<engine::GameObject> TraficCarEnterButton;  // shown at a parked traffic car's door
  engine::Ref<engine::GameObject> CPCCarEnterButton;     // shown at a drivable car's door
  engine::Ref<engine::GameObject> CPCCarExitButton;
  engine::Ref<engine::GameObject> CPCTraficCarModel;  // the drivable template EnterTraficCar copies
  // The drivable car `enter` takes: the copy EnterTraficCar made, the car whose door the hero
  // touched, or a level's vehicle.
  engine::Ref<engine::GameObject> LastInstantiatedTrafficCarModel;
  engine::Ref<engine::GameObject> DropInstantiatedTrafficCarModel;  // the car being left
  engine::Ref<engine::GameObject> PickedTraficCarModel;  // the parked car shown again once its copy goes
  engine::Ref<engine::Transform> TraficCarPos;           // the parked car EnterTraficCar replaces
  engine::Ref<RQ_HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;
  bool EnterCarBool = false;          // from the start of an entry to the start of an exit: the hero drives
  bool RewardVideo_SpawnCar = false;  // the car was granted: EnterTraficCar passes the reward gate
  // Read by the vehicle rider's door search; nothing sets it, so it never boards a far car.
  engine::Ref<engine::GameObject> LastTrigerdDoor;
  // Seated cars use the car kit's camera and this manager's car path instead of the vehicle camera.
  bool usePackageCarCamera = false;

  void Awake() override;
  void Start() override;

  void EnterTraficCar();
  void enter();
  void EnableWeapons();
  void ExitCurrentVehicle();
  void DelayVehicleExit();
  void SpawnPlayer();
  void RemoveTrafficVehicle();
  void VehicleExit();
  void Set_MotorcycleUI(bool value);
  void Set_CarUI(bool value);
  void AutoBehindTarget(bool value);
  void Restart();
  void SafeSetActive(const engine::Ref<engine::GameObject>& obj, bool state);
  void StartShooting() {}
  void EnableBikeButton() {}
  void BackToTraffic() {}

  // It must exist before the skins handler is made.
  static void Reflect(engine::TypeBuilder<RQ_HeroUIManager>& t);

 private:
  // Steps 3 to 6 of the way out: followers back on the hero, the hero beside the car and shown.
  void HeroBackOnFoot();
  void ControlsBackOnFoot();
  void ClearRideFlags();
  void FollowersOnHero();
};
