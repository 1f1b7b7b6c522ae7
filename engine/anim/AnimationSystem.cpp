/*
 * Steps the registered directors, animators and clip players from the engine's animation pass, and
 * physics-mode animators from the fixed step. A pass count above zero keeps Remove from closing
 * gaps in a list, so indices stay valid while callbacks enable or disable components.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
  Engine& engine = Engine::Current();
  if (AnimationSystem* s = engine.GetModule<AnimationSystem>()) return *s;
  return engine.AddModule(std::make_unique<AnimationSystem>());
}

// Unlike Get, this creates nothing and returns null without an engine or module, which teardown
// relies on.
AnimationSystem* AnimationSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetModule<AnimationSystem>() : nullptr;
}

void AnimationSystem::OnFixedStepAnimators(float dt) {
  animators_.passes++;
  // The count is taken once, so an animator added by a callback waits for the next pass; one
  // removed leaves a null that the loop skips.
  const std::size_t n = animators_.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_.items[i];
    if (a && a->updateMode() == AnimatorUpdateMode::AnimatePhysics) a->StepFromSystem(dt);
  }
  animators_.passes--;
  animators_.Compact();
}

void AnimationSystem::OnAnimate(float dt) {
  const float unscaled = Time::unscaledDeltaTime();
  // Directors first: an animation track's play is then taken up by its animator this frame.
  // They keep time on the clock's own double step so marks land on exact frames.
  const Engine::Clock& clock = Engine::Current().clock();
  directors_.passes++;
  for (std::size_t i = 0, n = directors_.items.size(); i < n; ++i)
    if (PlayableDirector* d = directors_.items[i]) d->StepFromSystem(clock.scaledDelta, unscaled);
  directors_.passes--;
  directors_.Compact();

  animators_.passes++;
  for (std::size_t i = 0, n = animators_.items.size(); i < n; ++i) {
    Animator* a = animators_.items[i];
    if (!a) continue;
    switch (a->updateMode()) {
      case AnimatorUpdateMode::Normal: a->StepFromSystem(dt); break;
      case AnimatorUpdateMode::UnscaledTime: a->StepFromSystem(unscaled); break;
      // Already stepped in OnFixedStepAnimators; stepping it here too would advance it twice.
      case AnimatorUpdateMode::AnimatePhysics: break;
    }
  }
  animators_.passes--;
  animators_.Compact();

  players_.passes++;
  for (std::size_t i = 0, n = players_.items.size(); i < n; ++i)
    if (Animation* p = players_.items[i]) p->StepFromSystem(dt);
  players_.passes--;
  players_.Compact();
}

}  // namespace engine
