/*
 * Keeps a list of keys sorted by strictly increasing time and samples a cubic Hermite curve
 * through it. The constructors and SetKeys feed keys through AddKey, which alone picks the
 * insertion slot and refuses duplicate or NaN times. Evaluate relies on that order for its binary
 * search and for a non-zero segment length.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) { SetKeys(keys); }

void AnimationCurve::SetKeys(const std::vector<Keyframe>& keys) {
  keys_.clear();
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below, so the curve collapses to the start key.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // With both tangents equal to the chord's slope the cubic becomes a straight line: (0, 0) to (2,
  // 10) gives tangent 5 and the value 5 at time 1.
  float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, tangent, tangent),
                        Keyframe(timeEnd, valueEnd, tangent, tangent)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // These keys leave their tangents at 0, so the curve is flat at both ends and passes the mean
  // value halfway.
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  // The negated test also sends NaN to the first key.
  if (!(time > first.time)) return first.value;
  if (time >= last.time) return last.value;
  // Time is now strictly between the end keys, so next is neither begin nor end and next - 1
  // exists. A time exactly on a key makes that key k0.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float d = k1.time - k0.time;
  float u = (time - k0.time) / d;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1;
  float h10 = u3 - 2 * u2 + u;
  float h01 = -2 * u3 + 3 * u2;
  float h11 = u3 - u2;
  // Tangents are slopes per unit of time, while u runs from 0 to 1, hence the factor d.
  return h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  at = keys_.insert(at, key);
  return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // A copy is needed because the erase destroys the element. The returned index counts the list
  // without it: moving key 0 of times 0, 1, 2 to 1.5 returns 1.
  Keyframe old = keys_[index];
  keys_.erase(keys_.begin() + index);
  int added = AddKey(key);
  if (added < 0) AddKey(old);  // collided with another key: leave the curve as it was
  return added;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
  if (index < 0 || index >= length())
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(index) + ", size " + std::to_string(length()));
  return keys_[index];
}

}  // namespace engine
