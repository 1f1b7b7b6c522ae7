#include "shell/toolkit/qvTime.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/Text.h"

namespace com::tarvel::games {

using engine::Time;

bool qvTime::UseUnscaledTime = false;

bool qvTime::UnscaledMode() { return UseUnscaledTime && Time::timeScale() != 1.0f; }

float qvTime::timeScale() { return Time::timeScale(); }
void qvTime::SetTimeScale(float scale) { Time::SetTimeScale(scale); }
float qvTime::deltaTime() { return UnscaledMode() ? Time::unscaledDeltaTime() : Time::deltaTime(); }
float qvTime::smoothDeltaTime() { return UnscaledMode() ? Time::unscaledDeltaTime() : Time::smoothDeltaTime(); }
float qvTime::fixedDeltaTime() { return UnscaledMode() ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime(); }
void qvTime::SetFixedDeltaTime(float step) {
  // A zero step would stall physics; the engine would bend it to its minimum, we keep the old one.
  if (!(step > 0.0f) || !std::isfinite(step)) {
    engine::Log::Warning("qvTime: physics step " + engine::ToString(step) + " refused; nothing changed");
    return;
  }
  Time::SetFixedDeltaTime(step);
}
float qvTime::time() { return UnscaledMode() ? Time::unscaledTime() : Time::time(); }

void qvTime::SetMotionTimeScale(float newScale) {
  // A zero scale would also make the physics step zero.
  if (!(newScale > 0.0f) || !std::isfinite(newScale)) {
    engine::Log::Warning("qvTime: motion time scale " + engine::ToString(newScale) + " refused; nothing changed");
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
  // The remainder keeps the sign of the time, as a state played backwards reports it.
  float fraction = std::fmod(info.normalizedTime, 1.0f);
  return static_cast<float>(engine::RoundDigits(static_cast<double>(fraction), digits));
}

}  // namespace com::tarvel::games
