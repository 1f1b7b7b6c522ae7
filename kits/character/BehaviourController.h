#pragma once
// The AI character's states: idle, patrolling its waypoint area, chasing a seen target,
// attacking it in range, and dead. It drives the AI control on its object each frame.
#include <string_view>

#include "kits/character/Behaviour.h"

namespace kit::chr {

class IAIControl;
class IAICombat;

enum class AIState { Idle, Patrol, Chase, Attack, Dead };

class BehaviourController : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::BehaviourController";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<BehaviourController>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  AIState state = AIState::Idle;
  float patrolSpeed = 0.5f;  // input size: a walk
  float chaseSpeed = 1;      // a run
  int waypointIndex = -1;
  float waitTimer = 0;

  void Start() override;
  void Update() override;
  // Back to idle, the walk started afresh (a pooled character's reuse).
  void ResetFSM();
  static std::string_view StateName(AIState state);

 private:
  void Patrol();
  void Change(AIState next);
  IAIControl* control_ = nullptr;
  IAICombat* combat_ = nullptr;
};

}  // namespace kit::chr
