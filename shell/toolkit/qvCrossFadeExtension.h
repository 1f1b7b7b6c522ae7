#pragma once
// Cross-fades an animator from editor-set values.
#include <string>

#include "engine/anim/Animator.h"

namespace com::tarvel::games {

struct qvCrossFadeData {
  std::string stateName;
  int layer = 0;
  float timeOffset = 0;
  float transitionDuration = 0;
};

struct qvCrossFadeExtension {
  // Duration and offset as fractions of the state length.
  static void CrossFade(engine::Animator& animator, const qvCrossFadeData& d) {
    animator.CrossFade(d.stateName, d.transitionDuration, d.layer, d.timeOffset);
  }
  // Duration and offset in seconds.
  static void CrossFadeInFixedTime(engine::Animator& animator, const qvCrossFadeData& d) {
    animator.CrossFadeInFixedTime(d.stateName, d.transitionDuration, d.layer, d.timeOffset);
  }
};

}  // namespace com::tarvel::games
