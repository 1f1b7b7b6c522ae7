#pragma once
// Lock-on with no weapon behaviour.
#include "abilities/lockon/qvLockOn.h"

namespace com::tarvel::games {

class qvLockOnBasic : public qvLockOn {
  ENGINE_COMPONENT(qvLockOnBasic, qvLockOn)
 public:
  void Start() override;
  bool HasWeapon() override { return false; }

 private:
  engine::Routine BasicStartUp();
};

}  // namespace com::tarvel::games
