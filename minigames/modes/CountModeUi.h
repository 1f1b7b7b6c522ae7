#pragma once
// What the catching and destruction modes share beyond the mode controller base: a particle
// effect at a caught or wrecked target, a sound on the mode's own source, the start message.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"

namespace count_mode {

// A copy of the effect at `at`, gone after 2 s. A new particle system seeds itself from the shared
// random stream; the town's traffic and walkers keep the draws they would have had.
inline void Effect(const engine::Ref<engine::ParticleSystem>& fx, const engine::Vector3& at) {
  if (!fx) return;
  const engine::Random::State random = engine::Random::GetState();
  struct Restore {
    engine::Random::State state;
    ~Restore() { engine::Random::SetState(state); }
  } restore{random};
  engine::ParticleSystem& copy = engine::Instantiate(*fx, at, engine::Quaternion::identity);
  copy.gameObject().SetActive(true);
  engine::Destroy(copy.gameObject(), 2);
}

inline void PlayOnce(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

// The start message's animator states, in the order the popup routine plays them.
inline void PopupState(const engine::Ref<engine::GameObject>& popup, const char* state) {
  if (!popup) return;
  if (auto animator = popup->GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace count_mode
