/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately, so the two lists may
 * differ in length and times. SetKeys establishes what Sample relies on: neither list is empty,
 * and times ascend within 0 to 1.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    // Finds the first key at or after t; with keys at 0.2 and 0.6, t 0.3 blends a quarter of the
    // way.
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    const float u = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * u;
  }
  return get(keys.back());
}

// Carries no alpha, so the alpha inside a colour key has no effect on Evaluate.
struct Rgb {
  float r, g, b;
  Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};
}  // namespace

Gradient::Gradient() : colorKeys_{{Color::white, 0}}, alphaKeys_{{1, 0}} {}

Gradient::Gradient(const Color& start, const Color& end) {
  SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  if (colorKeys.empty()) colorKeys.push_back({Color::white, 0});
  if (alphaKeys.empty()) alphaKeys.push_back({1, 0});
  for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
  for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
  // Stable, so keys sharing a time keep their given order and can form a hard edge: red then blue
  // at 0.5 gives red at 0.5 and starts from blue just after.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const Rgb rgb = Sample<GradientColorKey, Rgb>(colorKeys_, time, mode_, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  const float alpha = Sample<GradientAlphaKey, float>(alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
