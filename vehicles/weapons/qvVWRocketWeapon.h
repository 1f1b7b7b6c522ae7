#pragma once
// A rocket tube: spawns its rocket in the tube, pushes it off after launchDelay at the tube's
// speed plus the sender's, and shows its dummy rocket again after the reload while rounds last.
#include "engine/core/Routine.h"
#include "kits/character/ShooterWeapon.h"

namespace com::tarvel::games {

class qvVWRocketWeapon : public kit::chr::ShooterWeapon {
  ENGINE_COMPONENT(qvVWRocketWeapon, kit::chr::ShooterWeapon)
 public:
  engine::Ref<engine::GameObject> dummyRocket;  // shown in the tube while loaded
  bool debugMode = false;
  float launchDelay = 0.25f;
  float reloadFakeRocketDelay = 1;

  // Straight ahead: at the muzzle + 100 along its forward.
  bool Shoot(float senderVelocity, const engine::Ref<engine::Transform>& sender,
             const engine::Ref<engine::Transform>& target, const std::function<void(bool)>& callback = {});
  bool Shoot(const engine::Vector3& aim, float senderVelocity, const engine::Ref<engine::Transform>& sender,
             const engine::Ref<engine::Transform>& target, const std::function<void(bool)>& callback = {});
  using kit::chr::ShooterWeapon::Shoot;

 protected:
  void HandleShot(const engine::Vector3& aimPosition, const engine::Ref<engine::Transform>& sender) override;
  void ShootBullet(const engine::Vector3& aim, float senderVelocity, const engine::Ref<engine::Transform>& sender,
                   const engine::Ref<engine::Transform>& target);
  engine::Routine ApplyBulletForce(engine::Ref<engine::GameObject> projectile, engine::Vector3 direction, float speed);

 private:
  float senderVelocity_ = 0;
  engine::Ref<engine::Transform> target_;
};

}  // namespace com::tarvel::games
