#pragma once
// Single-component transform setters.
#include "engine/core/Transform.h"

namespace com::tarvel::games {

struct KVXTransform {
  // A missing transform is the caller's error: it throws like any missing reference.
  static void SetLocalEulerX(const engine::Ref<engine::Transform>& t, float x) {
    engine::Vector3 e = t->localEulerAngles();
    e.x = x;
    t->SetLocalEulerAngles(e);
  }
  static void SetLocalEulerZ(const engine::Ref<engine::Transform>& t, float z) {
    engine::Vector3 e = t->localEulerAngles();
    e.z = z;
    t->SetLocalEulerAngles(e);
  }
  static void SetLocalScaleZ(const engine::Ref<engine::Transform>& t, float z) {
    engine::Vector3 s = t->localScale();
    s.z = z;
    t->SetLocalScale(s);
  }
};

}  // namespace com::tarvel::games
