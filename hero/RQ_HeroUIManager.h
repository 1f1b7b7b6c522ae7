#pragma once
// The hero UI manager: moves the hero into cars and back. What the hero's other parts read of
// it is here; car entry and exit come with their own issue.
#include "engine/core/GameObject.h"

class RQ_HeroUIManager : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_HeroUIManager, engine::Behaviour)
 public:
  static engine::Ref<RQ_HeroUIManager> instance;

  engine::Ref<engine::GameObject> CurrentPlayer;
  engine::Ref<engine::GameObject> CurrentCpcCar;
  engine::Ref<engine::GameObject> TraficCarEnterButton, CPCCarEnterButton, CPCCarExitButton;
  bool EnterCarBool = false;  // the hero drives
  bool RewardVideo_SpawnCar = false;
  // The car the hero stands at and what replaces it; the enter operations read them.
  engine::Ref<engine::Transform> TraficCarPos;
  engine::Ref<engine::GameObject> CPCTraficCarModel;  // the drivable template of that traffic car
  engine::Ref<engine::GameObject> PickedTraficCarModel;
  engine::Ref<engine::GameObject> LastInstantiatedTrafficCarModel;  // the drivable car the enter button takes
  engine::Ref<engine::GameObject> CPC_Canvas;  // the car controls canvas
  // Read by the vehicle rider's door search; nothing sets it yet, so it never boards a far car.
  engine::Ref<engine::GameObject> LastTrigerdDoor;
  // Seated cars use the car kit's camera and this manager's car path instead of the vehicle camera.
  bool usePackageCarCamera = false;

  // Car shooting and leaving the car, which come with car entry and exit; until then they do nothing.
  virtual void StartShooting() {}
  virtual void ExitCurrentVehicle() {}
  void Awake() override;
  // It must exist before the skins handler is made.
  static void Reflect(engine::TypeBuilder<RQ_HeroUIManager>& t) { t.ExecutionOrder(-20); }
};
