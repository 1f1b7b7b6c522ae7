#pragma once
// The seated-vehicle assistant of a car driven by the car kit's controller: ready when the
// controller is there, hands control and the engine to a driver, lets the car settle once he
// has left, throws everyone out when it hits something fast enough, wrecks the controller when
// the car dies, and swaps the player's camera for the vehicle camera while he sits in it.
// While the player is seated as its driver it shows the car kit's controls canvas, so the car
// hears his keys and on-screen controls only then.
#include "kits/character/InputBinding.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "vehicles/seated/qvVehicleAssistant.h"

namespace kit::car {
class Controller;
class ControlsCanvas;
}  // namespace kit::car

namespace com::tarvel::games {

class qvCarAssistant : public qvVehicleAssistant {
  ENGINE_COMPONENT(qvCarAssistant, qvVehicleAssistant)
 public:
  float ragdollMass = 50;
  // Overturn settings: kept, no behaviour.
  bool useOverturnedRagdoll = true;
  kit::chr::DamageRecord overturnedDamage = NoReactionDamage();
  bool overturnedDamageByVelocity = true, overturnedForceByVelocity = true;
  float overturnedRagdollForce = 10;
  bool useCrashRagdoll = true;
  kit::chr::DamageRecord crashDamage = NoReactionDamage();
  bool crashDamageByVelocity = true, crashForceByVelocity = true;
  float upwardAngle = 30;  // degrees the crash throw is turned up
  float crashRagdollForce = 45;
  qvFloatOrigin crashVelocity{30, 0};  // origin: least crash speed (m/s); current: the last crash's
  kit::chr::InputBinding gunInput{"Mouse0", "", ""};
  kit::chr::InputBinding rocketInput{"Mouse1", "", ""};
  engine::Ref<qvVWLauncher> gunLauncher;
  engine::Ref<qvVWRocketLauncher> rocketLauncher;
  // The car kit's controls canvas shown while the player drives this car (the scene's one).
  engine::Ref<kit::car::ControlsCanvas> controlsCanvas;

  int lastGear = 0;
  engine::Ref<kit::car::Controller> carController;
  bool originControllerUseDamage = false;
  engine::Ref<engine::Camera> oldLockOnCamera;

  bool HasVehicleWeapon() const override;
  bool IsGrounded() const override;
  bool EnterEntryCondition() override;
  bool ExitEntryCondition() override;
  bool EnterEntry(qvVehicleEntry* entry, qvVehicleRider* rider) override;
  bool ExitEntry(qvVehicleEntry* entry, qvVehicleRider* rider, float delay) override;
  void EnterActionState(qvVehicleRider* rider) override;
  void ExitActionState(qvVehicleEntry* entry, qvVehicleRider* rider) override;
  void Interrupt(qvVehicleRider* rider) override;
  void SetVehicleController(qvVehicleRider* rider, bool enable, bool autoDrive) override;
  void SetVehicleCameraController(qvVehicleRider* rider, bool enable) override;
  void OnReceiveDamage(const kit::chr::DamageRecord& damage) override;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  virtual void GunLaunchInput();
  virtual void LaunchGun();
  virtual void RocketLaunchInput();
  virtual void LaunchRocket();

  // The crash test of one physics step: cast ahead and throw the riders out when fast enough.
  void CrashCheck();

 private:
  static kit::chr::DamageRecord NoReactionDamage();
  void ShowControls(bool show);
};

}  // namespace com::tarvel::games
