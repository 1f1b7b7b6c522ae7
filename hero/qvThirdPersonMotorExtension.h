#pragma once
#include "kits/character/Motor.h"

namespace com::tarvel::games {

struct qvThirdPersonMotorExtension {
  // A separate copy of a speed record (swimming keeps the walking ones aside this way).
  static kit::chr::MovementSpeed DeepCopyMovementSpeed(const kit::chr::MovementSpeed& speed) {
    kit::chr::MovementSpeed copy;
    copy.movementSmooth = speed.movementSmooth;
    copy.animationSmooth = speed.animationSmooth;
    copy.rotationSpeed = speed.rotationSpeed;
    copy.walkByDefault = speed.walkByDefault;
    copy.rotateWithCamera = speed.rotateWithCamera;
    copy.walkSpeed = speed.walkSpeed;
    copy.runningSpeed = speed.runningSpeed;
    copy.sprintSpeed = speed.sprintSpeed;
    copy.crouchSpeed = speed.crouchSpeed;
    return copy;
  }
};

}  // namespace com::tarvel::games
