#pragma once
// A gun whose shots scatter round the point it aims at, within groupingRange.max.
#include "kits/character/ShooterWeapon.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

class qvVWGroupingGunWeapon : public kit::chr::ShooterWeapon {
  ENGINE_COMPONENT(qvVWGroupingGunWeapon, kit::chr::ShooterWeapon)
 public:
  qvFloatMinMax groupingRange{0.5f, 3, 0};
  bool debugMode = false;

  // Aims along the muzzle at what it sees up to maxDamageDistance (or 100 ahead), moved by a
  // random point of the grouping circle, and shoots there.
  bool ShootGrouping(const engine::Ref<engine::Transform>& sender, const std::function<void(bool)>& callback = {});
  engine::Vector3 GroupingAim() const;
};

}  // namespace com::tarvel::games
