#pragma once
// The finish ground of the stunt course: the car landing here is braked to a skid, the outcome
// sound plays, the cinematic camera watches it stop and the success or fail panel follows.
#include "engine/core/GameObject.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"

class RQ_JungleStuntGameManager;

class JungleStuntGroundTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(JungleStuntGroundTrigger, engine::Behaviour)
 public:
  engine::Ref<RQ_JungleStuntGameManager> jungleStuntGameManager;  // these three taken at start
  engine::Ref<kit::car::Controller> carController;                 // the live stunt car's
  engine::Ref<kit::car::Camera> carCamera;
  bool isCinematicActive = false;  // the car is held in its skid

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SwitchToCinematicCamera();
  void CheckSuccessOrFail();
  // A parked course's finish: its pending steps dropped, its car and camera forgotten.
  void Disarm();
  // A reused course's finish, as a new one: no landing yet, the live car and camera taken again.
  void Rearm();

  static void Reflect(engine::TypeBuilder<JungleStuntGroundTrigger>& t);

 private:
  bool landed_ = false;  // a second collider or a bounce lands nothing more
};
