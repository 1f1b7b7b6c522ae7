#pragma once
// A warzone soldier: sits on a craft's or jeep's seat, goes ashore to its landing point on the
// navigation mesh, faces the warzone's target, takes a standing or sitting pose and fires bullets
// at the target in bursts with reloads until it dies. Its death counts a kill.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class NavMeshAgent;
class Collider;
}  // namespace engine
namespace kit::chr {
class HealthController;
}

class SoldierBehavior : public engine::Behaviour {
  ENGINE_COMPONENT(SoldierBehavior, engine::Behaviour)
 public:
  engine::Ref<engine::Animation> animationComponent;  // taken from the object at start
  engine::Ref<engine::NavMeshAgent> agent;            // taken from the object at start
  bool isMoving = false;
  std::string sittingAnimation = "Sit";
  std::string walkingAnimation = "Walk";
  std::string standingPoseAnimation = "StandPose";
  std::string sittingPoseAnimation = "SitPose";
  std::string standingShootingAnimation = "StandShoot";
  std::string sittingShootingAnimation = "SitShoot";
  std::string standingReloadAnimation = "StandReload";
  std::string sittingReloadAnimation = "SitReload";
  std::string standingDeathAnimation = "StandDeath";
  std::string sittingDeathAnimation = "SitDeath";
  engine::Ref<engine::GameObject> bulletPrefab;  // carries a rigid body
  engine::Ref<engine::Transform> shootingPoint;  // the muzzle
  float shootingRate = 1;      // seconds between shots
  bool isReloading = false;
  float shootingDuration = 5;  // a burst, before the reload
  float reloadTime = 3;
  bool isStandingPose = true;  // picks the standing or sitting clip of each pair
  bool isShooting = false;
  bool IsFromBoat = false;        // set by the craft
  bool IsFromHelicopter = false;  // template data
  bool IsMovingToGlobalTarget = false;
  bool IsMoving = false;  // walking to the target in the disembark routine
  bool isDead = false;
  bool IsFromJeep = false;  // template data
  // Looked up at start; its death event, bound in the template, calls HandleDeath.
  engine::Ref<kit::chr::HealthController> health;

  static constexpr float kBulletSpeed = 50;
  static constexpr float kBulletLife = 2;

  void SitAtSeat(engine::Transform& seat);
  void DisembarkToPosition(const engine::Vector3& position);
  // Run by the boat or helicopter that put the soldier ashore.
  engine::Routine BoatDisembarkBehavior();
  void CheckDestinationReached();
  void AssignRandomPoseAndStartShooting();
  void StartShooting(const std::string& clip);
  void StopShooting();
  void Reload();
  void ResumeShooting();
  void ShootBullet();
  void PlayAnimation(const std::string& clip);
  void HandleDeath();
  void MoveToTarget();
  void StopMovingAndStartShooting();
  void HandleVehicleDisembark();
  void HandleBoatBehavior();
  void HandleJeepBehavior();
  engine::Routine RunToTargetAndShoot();
  void OnColliderEnter(engine::Collider& other);

  void Start() override;
  void OnDestroy() override;
  static void Reflect(engine::TypeBuilder<SoldierBehavior>& t);

 private:
  void FaceTarget();
  bool AgentOn() const;
  void AgentOff();
  const std::string& PoseClip(const std::string& standing, const std::string& sitting) const {
    return isStandingPose ? standing : sitting;
  }
  bool started_ = false;
};
