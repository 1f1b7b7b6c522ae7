#pragma once
// A fairground ride the hero walks up to. Its trigger shows the ride's props and the enter
// button; entering hides the hero and shows the rider figure and the ride's own cameras; leaving
// puts the hero back at the ride's exit point. The tram's boarding and leaving are the hero
// handler's own, run from here.
#include <vector>

#include "engine/core/GameObject.h"

enum class JhulaType : int {
  RollerCooster = 0,
  Tram,
  FerrisWheel,
  CircularJhula,
  Octopus,
  FreeFall,
  SkyDrop,
  Scambler,
  CupJhula,
  WaterSlide,
  ChairCable
};

// The type's name as the game logs and reports it ("FerrisWheel").
const char* JhulaTypeName(JhulaType type);

class JhulaRide : public engine::Behaviour {
  ENGINE_COMPONENT(JhulaRide, engine::Behaviour)
 public:
  static engine::Ref<JhulaRide> Instance;  // the first ride made

  std::vector<engine::Ref<engine::GameObject>> jhulaObjects;  // shown while the hero stands at the ride
  JhulaType jhulaType = JhulaType::RollerCooster;
  engine::Ref<engine::GameObject> rideCamera1, rideCamera2;
  engine::Ref<engine::GameObject> rideBoy;  // the rider figure
  engine::Ref<engine::GameObject> enterButton, exitButton, switchCameraButton;
  engine::Ref<engine::Transform> exitPosition;  // where the hero steps off
  engine::Ref<engine::Transform> WaterBoat;     // the water slide's boat, on a path mover
  bool isCamera1Active = true;
  bool isPlayerInside = false;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void EnterJhula();
  void ExitJhula();
  void SwitchCamera();
  // The hero put at the exit point, on foot, the camera easing in behind him.
  void JhulaPositionUnity();
  void DisableCameraAutoFocus();

  static void Reflect(engine::TypeBuilder<JhulaRide>& t);

 private:
  void ShowProps(bool on);
  void WaterBoatRuns(bool run);
};
