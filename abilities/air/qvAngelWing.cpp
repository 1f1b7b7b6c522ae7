/*
 * Turns three parameterless operations, which content can bind by name, into cross-fades on the
 * wing's animator. State names are hashed once in the constructor, and all three operations go
 * through FadeTo.
 */
#include "abilities/air/qvAngelWing.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace com::tarvel::games {

qvAngelWing::qvAngelWing()
    : fastFlapHash(engine::Animator::StringToHash("FastFlap")),
      slowFlapHash(engine::Animator::StringToHash("SlowFlap")),
      nullHash(engine::Animator::StringToHash("Null")) {}

void qvAngelWing::Reflect(engine::TypeBuilder<qvAngelWing>& t) {
  t.Op("FastFlap", &qvAngelWing::FastFlap).Op("SlowFlap", &qvAngelWing::SlowFlap).Op("StopFlap", &qvAngelWing::StopFlap);
}

void qvAngelWing::Start() { animator = GetComponent<engine::Animator>(); }

void qvAngelWing::FastFlap() { FadeTo(fastFlapHash); }
void qvAngelWing::SlowFlap() { FadeTo(slowFlapHash); }
void qvAngelWing::StopFlap() { FadeTo(nullHash); }

void qvAngelWing::FadeTo(int stateHash) {
  // Fades over 0.25 seconds on layer 0; without an animator the call does nothing.
  if (animator) animator->CrossFadeInFixedTime(stateHash, 0.25f, 0);
}

}  // namespace com::tarvel::games
