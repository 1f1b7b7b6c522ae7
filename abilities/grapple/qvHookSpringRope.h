#pragma once
// The drawn rope of a throw: a line strip from the hand toward a transform (the hook's anchor) that wobbles
// with a damped spring while it flies out and waves back to the hand when released gradually.
// It draws after every component's frame step, so the hand has moved before the strip follows.
#include <vector>

#include "abilities/grapple/qvHookSpring.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "kits/character/Behaviour.h"

namespace engine {
class LineRenderer;
}

namespace com::tarvel::games {

class qvHookSpringRope : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvHookSpringRope, kit::chr::Behaviour)
 public:
  qvHookSpringRope();

  float ropeWidth = 0.05f;
  int quality = 500;       // segments while the rope flies out
  float damper = 3;        // copied into the spring every frame while thrown
  float strength = 100;
  float velocity = 60;     // the spring's kick at each new throw
  float waveCount = 3;     // half-waves along the rope
  float waveHeight = 1;
  float ropeSpeed = 5;     // how fast the tip closes on its target
  engine::AnimationCurve affectCurve;  // the wave's share along the rope: none at the hand and the tip
  qvHookSpring spring;
  engine::Ref<engine::LineRenderer> lineRenderer;  // the one on this object
  engine::Ref<engine::Transform> throwTransform;   // the hand
  engine::Ref<engine::Transform> targetTransform;
  engine::Vector3 currentGrapplePosition;          // the tip
  bool isOnAction = false;
  bool releaseImmediately = true;
  int releaseQuality = 0;  // segments of the last throw, kept for the wave back

  void Start() override;
  void LateUpdate() override;

  void SetThrowTransform(const engine::Ref<engine::Transform>& hand) { throwTransform = hand; }
  void Throw(const engine::Ref<engine::Transform>& target);
  void Release(bool immediate);

 private:
  std::vector<engine::Vector3> points_;
};

}  // namespace com::tarvel::games
