#pragma once
// A wing model with its own animator: fast flapping, slow flapping or folded away ("Null",
// whose clip hides the wings but leaves this object, which holds the animator, on). Content
// binds the three operations to the flight's events.
#include "kits/character/Behaviour.h"

namespace engine {
class Animator;
}

namespace com::tarvel::games {

class qvAngelWing : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvAngelWing, kit::chr::Behaviour)
 public:
  qvAngelWing();

  engine::Ref<engine::Animator> animator;  // on this object, found at start; may be missing
  int fastFlapHash = 0, slowFlapHash = 0, nullHash = 0;

  void Start() override;
  void FastFlap();
  void SlowFlap();
  void StopFlap();

  static void Reflect(engine::TypeBuilder<qvAngelWing>& t);

 private:
  void FadeTo(int stateHash);
};

}  // namespace com::tarvel::games
