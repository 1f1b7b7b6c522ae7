/*
 * Reads the current engine's Clock for game code. While a fixed step runs, the plain delta and
 * time calls answer from the fixed clock, so the same code works in both kinds of update. The step
 * and scale setters go through the Engine, while the maximum delta is written straight to the
 * clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Engine::Clock& C() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() {
  Engine* e = Engine::CurrentOrNull();
  // With no engine there is no clock to read, so callers get 1/50 second.
  if (!e) return 0.02f;
  auto& c = e->clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
  auto& c = C();
  return c.inFixedStep ? fixedUnscaledDeltaTime() : c.unscaledDeltaTime;
}
float Time::smoothDeltaTime() { return C().smoothDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { Engine::Current().SetFixedDeltaTime(step); }
float Time::fixedUnscaledDeltaTime() {
  auto& c = C();
  // A step of 0.02 at scale 0.5 spans 0.04 unscaled seconds; scale 0 gives 0 instead of a division
  // by zero.
  return c.timeScale == 0.0f ? 0.0f : c.fixedDeltaTime / c.timeScale;
}
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
// Zero, negative and NaN values keep the old maximum.
void Time::SetMaximumDeltaTime(float s) { C().maximumDeltaTime = s > 0 ? s : C().maximumDeltaTime; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
float Time::time() {
  auto& c = C();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
double Time::timeAsDouble() {
  auto& c = C();
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::timeSinceLevelLoad() {
  auto& c = C();
  return static_cast<float>((c.inFixedStep ? c.fixedTime : c.time) - c.sceneLoadTime);
}
int Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
