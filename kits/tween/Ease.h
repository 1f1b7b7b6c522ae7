#pragma once
// Easing curves: map the linear progress of a tween, 0..1, onto the eased progress. Every curve
// starts at 0 and ends at exactly 1; Back and Elastic overshoot in between.
namespace kit::tw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Tweens ease OutQuad unless told otherwise; sequences run their timeline linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1] (t outside is clamped).
float Evaluate(Ease ease, float t);

}  // namespace kit::tw
