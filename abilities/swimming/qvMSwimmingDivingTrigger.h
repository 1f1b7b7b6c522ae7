#pragma once
// Marks a diving spot: a hero running into this trigger while facing within forwardAngle of its
// forward jumps into the water with swimDivingAnimation (qvSwimming::StartDivingJump).
#include <string>

#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvMSwimmingDivingTrigger : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMSwimmingDivingTrigger, kit::chr::Behaviour)
 public:
  std::string swimDivingAnimation = "Diving_Start";
  float forwardAngle = 55;  // degrees
};

}  // namespace com::tarvel::games
