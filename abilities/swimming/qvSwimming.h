#pragma once
// Swimming and diving.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

// The animator integer "SwimMode".
enum class SwimModeAnimatorState { None = 0, AboveWater = 1, UnderWater = 2, DivingAboveWater = 3, DivingJump = 4 };

class qvSwimming : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvSwimming, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  SwimModeAnimatorState swimMode = SwimModeAnimatorState::None;
  SwimModeAnimatorState SwimMode() const { return swimMode; }
};

}  // namespace com::tarvel::games
