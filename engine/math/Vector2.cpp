/*
 * Implements a capped step, an angle measure and a damped follow for 2-D vectors. Only SmoothDamp
 * writes to an argument: the currentVelocity that the caller carries between calls.
 */
#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 diff = target - current;
  float sq = diff.sqrMagnitude();
  // The zero test avoids dividing by a zero length below. A negative delta skips the arrival test
  // and moves away from the target.
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + diff * (maxDistanceDelta / std::sqrt(sq));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  double sq = static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude();
  if (sq < 1e-30) return 0.0f;
  // atan2 keeps precision for nearly parallel vectors where acos(dot) does not.
  double cross = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
  double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
  return static_cast<float>(std::atan2(std::fabs(cross), dot) * (180.0 / 3.14159265358979323846));
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Shortens the gap to at most maxSpeed * smoothTime, so a distant target is chased through the
  // nearer point goal.
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector2 goal = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * e;
  Vector2 output = goal + (change + temp) * e;
  // A positive dot means the step went past the real target, so it lands there and drops its
  // velocity.
  if (Dot(target - current, output - target) > 0) {
    output = target;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
