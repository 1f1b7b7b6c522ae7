#pragma once
// A launcher of grouping guns, whose shots scatter round the aimed hit point.
#include "vehicles/weapons/qvVWGroupingGunWeapon.h"
#include "vehicles/weapons/qvVWGunLauncher.h"

namespace com::tarvel::games {

class qvVWGroupingGunLauncher : public qvVWGunLauncher {
  ENGINE_COMPONENT(qvVWGroupingGunLauncher, qvVWGunLauncher)
 protected:
  void OnCreate() override { CollectHolders<qvVWGroupingGunWeapon>(); }
  void Fire(kit::chr::ShooterWeapon& weapon) override {
    if (auto* g = dynamic_cast<qvVWGroupingGunWeapon*>(&weapon)) g->ShootGrouping(sender);
    else weapon.Shoot(sender);
  }
};

}  // namespace com::tarvel::games
