#pragma once
// A rocket in flight, on the character kit's projectile: flies straight, lets a flare take it
// over, and explodes on demand. Homing kinds steer toward their target.
#include "kits/character/Projectile.h"

namespace com::tarvel::games {

enum class VWRocketLostTargetBehaviour { KeepForward = 0, Explosion = 1 };

class qvVWRocketProjectile : public kit::chr::Projectile {
  ENGINE_COMPONENT(qvVWRocketProjectile, kit::chr::Projectile)
 public:
  static void Reflect(engine::TypeBuilder<qvVWRocketProjectile>& t);

  std::string flareTag = "Flare";
  float targetMissDistance = 5;
  VWRocketLostTargetBehaviour lostTargetBehaviour = VWRocketLostTargetBehaviour::KeepForward;
  bool debugMode = false;
  // From the tube at the shot.
  int minDamage = 0, maxDamage = 0;
  bool damageByDistance = false;
  float minDamageDistance = 0, maxDamageDistance = 0;

  engine::Ref<engine::Transform> targetTransform;
  bool isInitializedDirection = false;
  float magnitude = 0;  // current speed
  bool isFlareTarget = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // The tube pushed it off.
  virtual void Launched() { isInitializedDirection = true; }
  // Blows up where it is now, with its full damage.
  void ExploreOnDemand();
  float LifeTimeAtStart() const { return lifeTimeAtStart_; }

 protected:
  engine::Ref<engine::Rigidbody> rb;
  // Drops the target and flies on straight at the launch speed.
  void KeepForward();
  // Faces along the velocity above a speed of 1, keeping its up.
  void FaceVelocity();

 private:
  float lifeTimeAtStart_ = 0;
  bool exploded_ = false;
};

}  // namespace com::tarvel::games
