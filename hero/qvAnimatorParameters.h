#pragma once
// Animator parameter ids the toolkit sets, hashed once from their names.

namespace com::tarvel::games {

struct qvAnimatorParameters {
  static const int AnimationSpeed;
  static const int HorizontalInput;
  static const int VerticalInput;
  static const int MoveSet_ID;
  static const int HorizontalVelocity;
  static const int IgnoreFalling;
  static const int IgnoreGravity;
  static const int FlipAnimation;
};

}  // namespace com::tarvel::games
