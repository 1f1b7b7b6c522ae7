#include "shell/ui/ScaleTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ScaleTween::Start() {
  initialScale = transform().localScale();
  startTime_ = engine::Time::timeAsDouble();
}

void ScaleTween::Update() {
  // A zero duration would divide by zero: hold the far end instead.
  double p = 1;
  if (duration > 0) {
    const double phase = std::fmod((engine::Time::timeAsDouble() - startTime_) / duration, 2.0);
    p = phase <= 1 ? phase : 2 - phase;
  }
  const float f = static_cast<float>(p);
  transform().SetLocalScale(initialScale + (targetScale - initialScale) * f);
}
