#pragma once
// A plain rigid-body wall run: with a building straight ahead, the body is pushed along the
// on-screen joystick and up the wall for at most maxWallRunTime seconds. It talks to no motor
// and no other ability; nothing in the game's own flow places it (its operations are for scene
// bindings).
#include "engine/core/Ref.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Rigidbody;
}
namespace kit::vin {
class Joystick;
}

namespace com::tarvel::games {

class WallRun : public kit::chr::Behaviour {
  ENGINE_COMPONENT(WallRun, kit::chr::Behaviour)
 public:
  float wallRunForce = 10;  // along the stick
  float maxWallRunTime = 2;
  float jumpForce = 10;  // the jump off the wall, an impulse
  engine::Ref<kit::vin::Joystick> joystick;  // whose axis names are read
  float verticalWallRunForce = 5;  // up, per unit of vertical stick
  bool isWallRunning = false;
  float wallRunTimer = 0;  // seconds into the run
  engine::Ref<engine::Rigidbody> rb;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartWallRun();
  void StopWallRun();
  void Jump();

  static void Reflect(engine::TypeBuilder<WallRun>& t);
};

}  // namespace com::tarvel::games
