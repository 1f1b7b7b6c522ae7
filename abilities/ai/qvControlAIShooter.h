#pragma once
// The toolkit's AI shooter: its own aiming rules (aim only while strafing, not while reloading,
// ragdolled or in an action; turn to a target beyond the aim turn angle), the weapon's aim events
// by the upper-body pose, the arms-only layer, and a shooting rhythm that can be changed for a
// while and restored.
#include "abilities/ai/qvControlAICombat.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIShooterLayer<com::tarvel::games::qvControlAICombat>;

namespace com::tarvel::games {

class qvControlAIShooter : public kit::chr::AIShooterLayer<qvControlAICombat> {
  ENGINE_COMPONENT(qvControlAIShooter, kit::chr::AIShooterLayer<qvControlAICombat>)
 public:
  float oldMinTimeShooting = 0, oldMaxTimeShooting = 0, oldMinShotWaiting = 0, oldMaxShotWaiting = 0;

  void UpdateShooterAnimator() override;
  void CheckCanAiming() override;
  virtual void ChangeShootingFrequency(float minTimeShooting, float maxTimeShooting, float minShotWaiting,
                                       float maxShotWaiting);
  virtual void RestoreShootingFrequency();
};

}  // namespace com::tarvel::games
