#include "shell/toolkit/qvTime.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace com::tarvel::games {

using engine::Time;

bool qvTime::UseUnscaledTime = false;

bool qvTime::UnscaledMode() { return UseUnscaledTime && Time::timeScale() != 1.0f; }

float qvTime::timeScale() { return Time::timeScale(); }
void qvTime::SetTimeScale(float scale) { Time::SetTimeScale(scale); }
float qvTime::deltaTime() { return UnscaledMode() ? Time::unscaledDeltaTime() : Time::deltaTime(); }
float qvTime::smoothDeltaTime() { return UnscaledMode() ? Time::unscaledDeltaTime() : Time::smoothDeltaTime(); }
float qvTime::fixedDeltaTime() { return UnscaledMode() ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime(); }
void qvTime::SetFixedDeltaTime(float step) { Time::SetFixedDeltaTime(step); }
float qvTime::time() { return UnscaledMode() ? Time::unscaledTime() : Time::time(); }

void qvTime::SetMotionTimeScale(float newScale) {
  // A zero scale would also make the physics step zero.
  if (!(newScale > 0.0f) || !std::isfinite(newScale)) {
    engine::Log::Warning("qvTime: motion time scale " + std::to_string(newScale) + " refused; nothing changed");
    return;
  }
  Time::SetTimeScale(newScale);
  Time::SetFixedDeltaTime(fixedDeltaTime() * newScale);
}

void qvTime::ResetMotionTimeScale() {
  float scale = Time::timeScale();
  if (scale == 0.0f) {
    engine::Log::Warning("qvTime: cannot reset motion time scale while time stands still; nothing changed");
    return;
  }
  Time::SetFixedDeltaTime(fixedDeltaTime() / scale);
  Time::SetTimeScale(1.0f);
}

float qvTime::GetNormalizedTime(engine::Animator& animator, int layer, int digits) {
  engine::AnimatorStateInfo info =
      animator.IsInTransition(layer) ? animator.GetNextAnimatorStateInfo(layer) : animator.GetCurrentAnimatorStateInfo(layer);
  float fraction = info.normalizedTime - std::floor(info.normalizedTime);
  return static_cast<float>(engine::RoundDigits(static_cast<double>(fraction), digits));
}

}  // namespace com::tarvel::games
