#pragma once
// Keyframed curves (cubic Hermite between keys), as content uses for falloffs and tuning.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; a later key at an existing time is dropped.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // No key → 0; one key → its value; outside the keys → the nearest end key's value.
  // An infinite tangent on either side of a segment holds the left key's value (a step).
  float Evaluate(float time) const;

  // Index of the new key, or −1 when a key already sits at that time.
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  int AddKey(const Keyframe& key);
  // Replaces key `index` (re-sorting); returns its new index, or −1 when out of range or when
  // another key has that time.
  int MoveKey(int index, const Keyframe& key);
  // Out of range is ignored.
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(const std::vector<Keyframe>& keys);
  // Number of keys.
  int length() const { return static_cast<int>(keys_.size()); }
  // Throws IndexOutOfRange for a bad index.
  const Keyframe& operator[](int index) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
