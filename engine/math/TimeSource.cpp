/*
 * Forwards Time::deltaTime(), so the math code needs no include of engine/core/Time.h.
 */
#include "engine/math/TimeSource.h"

#include "engine/core/Time.h"

namespace engine {

float MathDeltaTime() { return Time::deltaTime(); }

}  // namespace engine
