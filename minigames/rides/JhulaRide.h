#pragma once
// A fairground ride the hero walks up to: its trigger shows the enter button, and entering hands
// the hero to the ride. The tram's boarding and leaving are the hero handler's own.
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

class JhulaRide : public engine::Behaviour {
  ENGINE_COMPONENT(JhulaRide, engine::Behaviour)
 public:
  JhulaType jhulaType = JhulaType::RollerCooster;
  engine::Ref<engine::GameObject> enterButton, exitButton;
  bool isPlayerInside = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void EnterJhula();
  void ExitJhula();

  static void Reflect(engine::TypeBuilder<JhulaRide>& t);
};
