#pragma once
#include "kits/character/Input.h"

namespace com::tarvel::games {

class qvThirdPersonInput : public kit::chr::Input {
  ENGINE_COMPONENT(qvThirdPersonInput, kit::chr::Input)
 public:
  void SetLockBasicInput(bool lock) override;
  void JumpInput() override;
  // A roll needs ground, a direction, stamina and no other action.
  bool RollConditions() override;
};

}  // namespace com::tarvel::games
