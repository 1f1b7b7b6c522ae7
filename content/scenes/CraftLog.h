#pragma once
// Log lines for the scripted runs: the tram's next stop, the airplane leaving and meeting the
// ground and its gear, the jet ski's speed, the helicopter lifting off.
#include <string>

#include "engine/core/GameObject.h"

class AirplaneController;
class JetSkiController;
class HelicopterController;
class TramNavMeshMovement;

namespace content {

class CraftLog : public engine::Behaviour {
  ENGINE_COMPONENT(CraftLog, engine::Behaviour)
 public:
  engine::Ref<TramNavMeshMovement> tram;
  engine::Ref<AirplaneController> airplane;
  engine::Ref<JetSkiController> jetSki;
  engine::Ref<HelicopterController> helicopter;

  void Update() override;
  void OnDestroy() override;

 private:
  int tramStop_ = -1;
  bool tramMoving_ = true;
  int planeGround_ = -1, planeGear_ = -1;
  float planeTop_ = 0, skiTop_ = 0;
  float skiLow_ = 0;
  bool heliUp_ = false;
};

}  // namespace content
