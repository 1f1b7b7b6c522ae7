#pragma once
// Colour over a 0..1 range from colour keys and alpha keys, blended or stepped, as lines,
// trails and particles colour themselves along their length or lifetime.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white;
  float time = 0;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(const Color& color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  // White and opaque over the whole range.
  Gradient();
  // Two colours blended from start to end (alpha from the colours).
  Gradient(const Color& start, const Color& end);

  // Keys are sorted by time and clamped to [0, 1]; an empty list keeps one white / opaque key.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  // Outside the keys the nearest end key holds; Fixed steps to the next key's value.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
