#pragma once
// Ladders: a LadderTrigger volume at a ladder's foot (or top) offers it; the character's
// LadderAction steps on by the enter input (or by itself when the ladder is automatic), climbs
// by the vertical input and steps off at the top or the bottom exit, or lets go by the exit
// input.
#include "engine/core/Transform.h"
#include "kits/character/Controller.h"
#include "kits/character/InputBinding.h"

namespace kit::chr {

class LadderTrigger : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::LadderTrigger";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<LadderTrigger>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  bool autoAction = false;
  // Where the character steps on: its x and z are the climbing line, its forward faces the ladder.
  engine::Ref<engine::Transform> matchTarget;
  engine::Ref<engine::Transform> topExitPoint;
  engine::Ref<engine::Transform> bottomExitPoint;
  std::string enterAnimation = "EnterLadder";
  std::string climbAnimation = "ClimbLadder";
  std::string exitAnimation = "ExitLadder";
};

class LadderAction : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::LadderAction";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<LadderAction>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<LadderTrigger> targetLadder;
  InputBinding enterInput{"E", "A", "Action"};
  InputBinding exitInput{"Space", "B", "X"};
  bool isUsingLadder = false;
  bool inEnterLadder = false;
  bool inExitLadder = false;
  float climbSpeed = 1.6f;
  float stepSeconds = 0.3f;  // stepping on and off

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  virtual void EnterLadderInput();
  virtual void TriggerEnterLadder();
  void ExitLadder(const engine::Transform* at);
  IMotor* motor() const { return cc_ ? &cc_->motor() : nullptr; }

 private:
  void Crossfade(const std::string& state);
  engine::Vector3 StepOnPoint() const;
  void Finish();
  engine::Ref<IController> cc_;
  engine::Vector3 stepFrom_, stepTo_;
  float stepTime_ = 0;
  bool wasKinematic_ = false;
};

}  // namespace kit::chr
