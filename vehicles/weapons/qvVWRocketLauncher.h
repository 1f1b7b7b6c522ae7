#pragma once
// A vehicle's or a tower's rocket launcher: its weapons are rocket tubes. A shot is a volley of
// the chosen tubes at the target when it lies within maxTargetAimAngle of the reference, else
// straight ahead; each tube's dummy rocket hides and comes back after the reload. An enemy's
// launcher warns the target's rocket detector.
#include "engine/core/Routine.h"
#include "vehicles/weapons/qvVWLauncher.h"

namespace com::tarvel::games {

class qvVWRocketWeapon;

class qvVWRocketLauncher : public qvVWLauncher {
  ENGINE_COMPONENT(qvVWRocketLauncher, qvVWLauncher)
 public:
  static void Reflect(engine::TypeBuilder<qvVWRocketLauncher>& t);

  float maxTargetAimAngle = 20;  // degrees
  float launchDelay = 0.25f;     // seconds from the spawn to the push
  float reloadFakeRocketDelay = 1;
  bool notifyLaunch = true;  // cleared for the player's launcher
  engine::RoutineHandle repeatShootCoroutine;

  using qvVWLauncher::Shoot;
  void Shoot(engine::Ref<engine::Transform> target) override;
  bool IsInTargetAngle() const override;
  // `count` volleys `interval` seconds apart at the current target, with no checks.
  virtual engine::Routine RepeatShoot(int count, float interval);
  void StartRepeatShoot(int count, float interval);
  // The target's position when it lies within the aim angle; false (and zero) otherwise.
  bool GetAimPosition(engine::Vector3& aim) const;

 protected:
  void OnCreate() override;
  // Every chosen tube fires at the aim or straight ahead.
  void Volley(const std::vector<kit::chr::ShooterWeapon*>& tubes, const engine::Ref<engine::Transform>& target,
              bool withDummies);
  engine::Routine ReloadFakeWeapon(engine::Ref<qvVWRocketWeapon> tube);
};

}  // namespace com::tarvel::games
