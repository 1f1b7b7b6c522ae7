/*
 * Polls the animator's layers in LateUpdate and raises the change event for those whose state hash
 * differs from the stored one; with no registered owner it does not poll.
 */
#include "kits/character/AnimatorStateListener.h"

#include <algorithm>

namespace kit::chr {

void AnimatorStateListener::Register(engine::Behaviour& owner) {
  if (!IsRegistered(owner)) owners_.emplace_back(owner);
}

bool AnimatorStateListener::IsRegistered(const engine::Behaviour& owner) const {
  return std::any_of(owners_.begin(), owners_.end(), [&](const auto& r) { return r.get() == &owner; });
}

void AnimatorStateListener::LateUpdate() {
  engine::Animator* a = animator.get();
  if (!a || !a->hasController() || owners_.empty()) return;
  const int layers = a->layerCount();
  // A new layer count sets the stored hashes to 0, so layers with a nonzero hash are reported in
  // this same pass.
  if (static_cast<int>(states_.size()) != layers) states_.assign(static_cast<std::size_t>(layers), 0);
  for (int layer = 0; layer < layers; ++layer) {
    const int state = a->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    if (state == states_[static_cast<std::size_t>(layer)]) continue;
    states_[static_cast<std::size_t>(layer)] = state;
    onStateChanged.Invoke(layer, state);
  }
}

}  // namespace kit::chr
