#pragma once
// A launcher of ordinary guns: every shooter weapon below each holder container.
#include "vehicles/weapons/qvVWLauncher.h"

namespace com::tarvel::games {

class qvVWGunLauncher : public qvVWLauncher {
  ENGINE_COMPONENT(qvVWGunLauncher, qvVWLauncher)
 public:
  using qvVWLauncher::Shoot;
  void Shoot(engine::Ref<engine::Transform> target) override;

 protected:
  void OnCreate() override { CollectHolders<kit::chr::ShooterWeapon>(); }
  // One weapon's shot with the launcher's sender as shooter.
  virtual void Fire(kit::chr::ShooterWeapon& weapon);
  void LogShot() const;
};

}  // namespace com::tarvel::games
