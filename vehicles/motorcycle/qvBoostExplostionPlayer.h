#pragma once
// A sequence of explosions along the exhaust when a boost starts rolling forward: each player
// in turn, `interval` seconds apart; a new sequence needs the boost released and pressed again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/toolkit/qvBehaviour.h"
#include "shell/toolkit/qvParticlePlayer.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvBoostExplostionPlayer : public qvBehaviour {
  ENGINE_COMPONENT(qvBoostExplostionPlayer, qvBehaviour)
 public:
  std::vector<engine::Ref<qvParticlePlayer>> boostExplosionPlayers;
  float interval = 0.5f;
  engine::Ref<qvMotorcycleInput> vcInput;
  bool trigger = false;
  engine::RoutineHandle boostExplosionRoutine;

  void Start() override;
  void OnUpdate(float dt);

 private:
  engine::Routine PlaySequence();
  void OnDead(engine::GameObject* bike);
  int deadListener = 0;
};

}  // namespace com::tarvel::games
