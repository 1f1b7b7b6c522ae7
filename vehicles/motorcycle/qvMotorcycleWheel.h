#pragma once
// One wheel of a motorcycle on a child with an engine wheel collider: it takes the steering
// and torques the core decides, reads the ground under it, fits its friction to that ground and
// to the handbrake, lays skid marks, plays the skid sound, puffs tyre smoke when it slips, spins
// its model and moves its suspension model.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

class qvMotorcycleBase;
class qvMotorcycleRearAxle;
class qvMotorcycleShockAbsorber;
class qvParticleEmitter;
class qvSkidmarkManager;

// Sub-steps handed to the wheel collider: below speedThreshold m/s, stepsBelowThreshold, else stepsAboveThreshold.
struct ConfigureVehicleSubsteps {
  float speedThreshold = 10;
  int stepsBelowThreshold = 5;
  int stepsAboveThreshold = 5;
};

class qvMotorcycleWheel : public qvBehaviour {
  ENGINE_COMPONENT(qvMotorcycleWheel, qvBehaviour)
 public:
  engine::Ref<engine::Transform> wheelModel;
  float width = 0.275f;  // skid-mark width
  ConfigureVehicleSubsteps cvs;
  engine::Ref<engine::Transform> suspension;  // optional suspension model
  float suspensionExpensionSpeed = 2;         // back to rest in the air, per second
  bool isFrontWheel = false;
  bool hasSteer = false, hasPower = true, hasBrake = true, hasHandbrake = false;
  bool useExtreamDrift = false;
  engine::WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
  float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
  float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;
  engine::Ref<engine::GameObject> skidmarkManagerPrefab;
  engine::Ref<engine::AudioSource> audioSource;  // the skid sound
  float audioVolume = 0.8f;
  engine::Ref<qvMotorcycleRearAxle> rearAxle;
  engine::Ref<qvMotorcycleShockAbsorber> rearShockAbsorber;

  // Run-time state.
  engine::Ref<qvMotorcycleBase> vc;
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<engine::Collider> wheelModelCollider;
  engine::Ref<qvSkidmarkManager> skidmarkManager;
  int lastSkidmark = -1;
  std::vector<engine::Ref<qvParticleEmitter>> wheelSmokeEmitterList;  // one per ground entry, in order
  engine::AudioClipPtr audioClip;
  bool isGrounded = false;
  int groundIndex = 0;
  engine::WheelHit wheelHit;
  float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
  engine::Vector3 wheelPosition;
  engine::Quaternion wheelRotation = engine::Quaternion::identity;
  engine::Vector3 suspensionLocalPosition;

  virtual bool WheelColliderEnable() const { return wheelColliderEnable_; }
  virtual void SetWheelColliderEnable(bool value);
  void Awake() override;
  void Start() override;
  virtual void SetWheelFrictionData();
  virtual void UpdateWheelCollider(float deltaTime);
  virtual void UpdateWheelAlignment(float deltaTime);
  virtual void UpdateFrictions();
  virtual void UpdateSkidMarks(float deltaTime);
  virtual void UpdateDrift();
  virtual void UpdateAudio();
  virtual void UpdateWheelSmoke();
  // The flag has no effect.
  virtual void ApplySteering(float steerInput, float angle, bool singleWheel);
  virtual void ApplyBrakeTorque(float torque);
  virtual void ApplyMotorTorque(float torque);

 private:
  bool wheelColliderEnable_ = false;
  bool enableSet_ = false;
};

}  // namespace com::tarvel::games
