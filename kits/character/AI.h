#pragma once
// The AI character chain's kit layers, as far as the hero reaches them: an AI character is a
// character with health that the hero's powers damage and kill. Walking its waypoints,
// sensing, chasing and fighting belong to the AI stack.
#include "kits/character/Character.h"

namespace kit::chr {

class IAIMotor {
 public:
  virtual ~IAIMotor() = default;
};
class IAIControl {
 public:
  virtual ~IAIControl() = default;
};

template <class B>
class AIMotorLayer : public B, public IAIMotor {
  KIT_CHR_LAYER(AIMotorLayer, B)
};
template <class B>
class AIControlLayer : public B, public IAIControl {
  KIT_CHR_LAYER(AIControlLayer, B)
};
template <class B>
class AICombatLayer : public B {
  KIT_CHR_LAYER(AICombatLayer, B)
};
template <class B>
class AIMeleeLayer : public B {
  KIT_CHR_LAYER(AIMeleeLayer, B)
};
template <class B>
class AIShooterLayer : public B {
  KIT_CHR_LAYER(AIShooterLayer, B)
};

}  // namespace kit::chr
