#pragma once
// The motorcycle's clock and button reader: it runs the bike's physics step, raises the
// per-frame event the bike's effects listen to, and while someone rides reads the boost,
// handbrake and jump buttons. Steering and throttle come from the rider through MoveInput.
#include "engine/core/Events.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

class qvMotorcycle;

class qvMotorcycleInput : public qvBehaviour {
  ENGINE_COMPONENT(qvMotorcycleInput, qvBehaviour)
 public:
  kit::chr::InputBinding boostInput{"LeftShift", "", ""};
  kit::chr::InputBinding handBrakeInput{"Space", "", ""};
  kit::chr::InputBinding jumpInput{"LeftControl", "", ""};
  bool lockInput = false;      // blocks boost, handbrake and jump
  bool lockMoveInput = false;  // blocks MoveInput
  engine::Delegate<float> onUpdate;  // per frame, with the frame time
  engine::Ref<qvMotorcycle> vc;
  float deltaTime = 0;  // the last step time stored

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  virtual void SetLockAllInput(bool value);
  virtual void InputHandle();
  virtual void MoveInput(float x, float y, float z);
  virtual void JumpInput();
  virtual void BoostInput(bool isManual);
  virtual void HandbrakeInput();
  virtual void ExternalBrakeInput(float value);
  virtual void ExternalHandBrakeInput(bool value);

  static void Reflect(engine::TypeBuilder<qvMotorcycleInput>& t);
};

}  // namespace com::tarvel::games
