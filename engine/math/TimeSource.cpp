#include "engine/math/TimeSource.h"

namespace engine {

namespace {

float DefaultDeltaTime() { return 0.02f; }

float (*g_deltaTimeSource)() = &DefaultDeltaTime;

}  // namespace

float MathDeltaTime() { return g_deltaTimeSource(); }

void SetMathDeltaTimeSource(float (*source)()) { g_deltaTimeSource = source ? source : &DefaultDeltaTime; }

}  // namespace engine
