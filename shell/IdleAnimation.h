#pragma once
// The endless idle animations a button and a full image share: one list of kinds and one step
// that starts a kind on a rect. Where the two animate a kind apart (whether it first puts the rect
// back at rest, how a shake or a hop is formed), the caller's form says which.
#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The shared kinds in their order from 0. An animator with kinds of its own declares them after
// these: enum class AnimationType { IDLE_ANIMATION_KINDS(IDLE_ANIMATION_ENUMERATOR) Own, ... };
#define IDLE_ANIMATION_KINDS(X)                                                                             \
  X(None) X(Bounce) X(Shake) X(Scale) X(Fade) X(Rotate) X(Pulse) X(Slide) X(Wiggle) X(Jump) X(Hover) X(Flip) \
  X(Flash) X(ZoomInOut) X(Swing) X(ElasticStretch) X(ElasticStretch2) X(SideToSideThin) X(CloudMoveEffect)  \
  X(PhoneRing) X(PhoneRingTwo) X(Heartbeat) X(PopSettle) X(GlowFade) X(TiltSwing) X(Breathing)              \
  X(DoubleTapRing) X(BuzzVibrate) X(TinyNudge)
#define IDLE_ANIMATION_ENUMERATOR(kind) kind,

enum class IdleAnimation { IDLE_ANIMATION_KINDS(IDLE_ANIMATION_ENUMERATOR) };

struct IdleAnimationForm {
  engine::Vector2 origin;  // the anchored position that offsets are taken from
  // Bounce, Shake and the side moves start from `origin`, and Pulse, ZoomInOut, ElasticStretch2,
  // Heartbeat and Breathing from scale 1 (ElasticStretch and PopSettle always do).
  bool restFirst = false;
  // Shakes in full randomness that put the rest pose back at the end of each loop; otherwise
  // plain shakes, the position shake followed by a 0.2 s pause.
  bool settlingShakes = false;
  // Bounce and Jump go up and back down in a two-step sequence; otherwise one tween up, yoyo.
  bool twoStepHops = false;
};

// Starts `kind` on `rect`, looping until the rect's tweens are killed. The fade kinds need `group`
// and do nothing without it.
void PlayIdleAnimation(IdleAnimation kind, engine::RectTransform& rect, engine::CanvasGroup* group,
                       const IdleAnimationForm& form);
