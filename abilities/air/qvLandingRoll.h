#pragma once
// A roll that takes the sting out of landing from a fall.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvLandingRoll : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvLandingRoll, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  bool noDamageWhileAction = true;
  bool noActiveRagdollWhileAction = true;
  float maxActionGroundDistance = 2.5f;  // the roll starts only when the ground is nearer than this
  // Starts the roll; the motor calls it from its air control. Does nothing while rolling.
  virtual void StartAction() {}
};

}  // namespace com::tarvel::games
