#pragma once
// Extra jumps in the air: up to maxJumpCount jumps a spell, the one that leaves the ground
// included, and a jump out of the water for a hero swimming at the surface. It has no frame
// step of its own: it runs in the input's per-frame update, after the kit's jump input, and
// each jump it allows is the motor's own jump with its stamina cost.
#include <string>

#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

class qvThirdPersonInput;
class qvThirdPersonMotor;

class qvMultiJump : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMultiJump, kit::chr::Behaviour)
 public:
  kit::chr::InputBinding jumpInput{"Space", "X", "X"};
  qvIntOrigin maxJumpCount{3, 0};  // origin: jumps a spell; current: jumps made so far
  std::string chainedAction = "Chained-Actions are provided as an option";
  bool allowFromCrouch = true;
  bool allowFromAboveWater = true;  // a jump out of the water from the surface
  float jumpTimerInWater = 0.5f;    // the motor's jump timer for that jump
  // Before each jump, with the number of jumps made before it (0 for the one from the ground).
  engine::Event<int> OnMultiJump;
  bool debugMode = false;  // log why a jump is refused

  bool isAvailable = false;
  bool canStartAction = false;  // the last condition check
  engine::Ref<qvThirdPersonInput> tpInput;
  float jumpInputDealy = 0.1f;  // input ignored this long after a spell's first jump
  float jumpInputDealyTimestamp = 0;
  float oldJumpTimer = 0;  // the motor's jump timer as set, restored before each jump on land

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  void Start() override;
  void OnDestroy() override;
  virtual void OnUpdate();
  virtual void MultiJumpInput();
  virtual bool MultiJumpConditions();
  virtual void CheckChainedAction();
  // Tries one jump; the flag is not read (the motor's jump always spends its stamina).
  void Jump(bool consumeStamina);
  void DebugMultiJumpCondition();

 private:
  engine::Routine StartUp();
  qvThirdPersonMotor* Motor() const;
  engine::Ref<qvThirdPersonMotor> tpMotor_;
};

}  // namespace com::tarvel::games
