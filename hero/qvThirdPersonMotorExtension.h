#pragma once
#include "kits/character/Motor.h"

namespace com::tarvel::games {

struct qvThirdPersonMotorExtension {
  // A separate copy of a speed record (swimming keeps the walking ones aside this way); the
  // record holds values only, so a plain copy is a deep one.
  static kit::chr::MovementSpeed DeepCopyMovementSpeed(const kit::chr::MovementSpeed& speed) { return speed; }
};

}  // namespace com::tarvel::games
