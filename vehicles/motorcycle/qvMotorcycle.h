#pragma once
// The motorcycle: its wheels, the lean of its body, the upright hold while ridden, and the
// physics step that turns the rider's steering and throttle into wheel torques.
#include <vector>

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycleBase.h"

namespace com::tarvel::games {

class qvMotorcycleWheel;
class qvSpeedometer;

class qvMotorcycle : public qvMotorcycleBase {
  ENGINE_COMPONENT(qvMotorcycle, qvMotorcycleBase)
 public:
  std::vector<engine::Ref<qvMotorcycleWheel>> wheelList;  // 0 front, 1 rear for the slip check
  float leaningSpeed = 5;
  float leaningAngle = 0;
  float leaningRotate = 0;
  engine::Quaternion leaningRotateBody = engine::Quaternion::identity;
  engine::Quaternion leaningRotateRigidbody = engine::Quaternion::identity;
  qvFloatOrigin wheelieAngle{30, 0};  // origin: the largest body pitch; current: the present one
  engine::Ref<engine::GameObject> vehicleGlassPanel;  // shown while ridden
  bool useSpeedometer = true;
  engine::Ref<qvSpeedometer> speedometer;
  // A contact that changes the bike's speed across its frame by this much (m/s) is a crash:
  // the rider goes off as a ragdoll and the body, freed of its stand, falls. Landings (along
  // the bike's up) never count.
  float crashImpact = 7;
  float crashRestTime = 1;     // seconds a fallen bike lies still before it is stood up again
  float crashAngularDrag = 6;  // while down
  bool isCrashed = false;

  void Awake() override;
  void Start() override;

  void UpdateMotor(float deltaTime) override;
  void UpdateEngine(float deltaTime) override;
  void UpdateWheel(float deltaTime) override;
  void CheckGround() override;
  void CheckESP() override;
  void CheckOverturned() override;
  void AutoRecoverOverturned() override;
  void UpdateInput(const engine::Vector3& input, float deltaTime) override;
  void UpdateSteeringWheel() override;
  void UpdateUI() override;
  void CheckHealth() override;
  void GetOn() override {}
  void GetOff() override {}
  void EngineOn() override;
  void EngineOff() override;
  void EnterActionState(qvMotorcycleRider* rider) override;
  void ExitActionState(bool byRagdoll) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // Throws the rider off and lets the body fall; stood up and held upright again once it rests.
  void Crash();

  static void Reflect(engine::TypeBuilder<qvMotorcycle>& t);

 private:
  // Brake and drive torque of one wheel for this step.
  void ApplyWheelTorques(qvMotorcycleWheel& wheel, float deltaTime);
  engine::Routine StandUpWhenAtRest();
  int wheelCount_ = 0;
  engine::RigidbodyConstraints standConstraints_ = engine::RigidbodyConstraints::None;
  float standAngularDrag_ = 0;
};

}  // namespace com::tarvel::games
