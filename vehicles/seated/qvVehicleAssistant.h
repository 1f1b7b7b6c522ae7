#pragma once
// A vehicle that characters sit in: its entries and seats, who sits where and in which phase,
// the doors, the riders' collisions with the vehicle, what happens to riders when it is
// destroyed, and its health. The base is generic; a vehicle type (qvCarAssistant) fills the
// control and camera hooks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvHealthController.h"
#include "hero/qvVehicleType.h"
#include "shell/toolkit/IKVXColliderFilter.h"
#include "shell/toolkit/qvKVXBoxCast.h"
#include "shell/toolkit/qvKVXSphereCast.h"
#include "vehicles/seated/qvVehicleCameraModeData.h"
#include "vehicles/seated/qvVehicleEntry.h"

namespace engine {
class Camera;
}

namespace com::tarvel::games {

class qvVehicleCamera;

class qvVehicleAssistant : public qvHealthController, public IKVXColliderFilter {
  ENGINE_COMPONENT(qvVehicleAssistant, qvHealthController)
 public:
  using VehicleType = qvVehicleType;
  enum class WaterTriggerType { Trigger = 0, WaterSurfaceLevel };

  // Settings.
  bool useHealth = true;        // death runs the destroy handling
  bool destroySelf = false;     // the object is destroyed destroyDelay seconds after death
  float destroyDelay = 3;
  qvRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy = qvRiderBehaviourOnVehicleDestroy::None;
  std::string boardingCameraState = "CarRider_Boarding";  // the character camera's state while getting in or out
  engine::Ref<engine::Transform> outsidePivot;
  qvVehicleCameraMode defaultCameraMode = qvVehicleCameraMode::Inside;
  std::shared_ptr<qvInsideModeData> insideModeData;
  std::shared_ptr<qvOutsideModeData> outsideModeData;
  std::shared_ptr<qvOrbitModeData> orbitModeData;
  int groundLayerMask = 1;
  qvKVXBoxCast groundCaster;
  qvKVXSphereCast waterCaster{{0, 0, 0}, 0.1f, engine::Physics::kInfinity};
  int obstacleLayerMask = 1;
  qvKVXBoxCast crashCaster;
  std::vector<qvVehicleEntry> entryList;
  VehicleType vehicleType = VehicleType::None;
  bool useFreeze = false;  // last freeze applied to the body
  float minGroundDistance = 0.3f;
  float maxExitVehicleSpeed = 1;  // above it a vehicle type refuses a normal exit
  int waterLayerMask = 16;
  std::string waterTag = "Water";
  float waterResistance = 5.5f;
  WaterTriggerType waterTriggerType = WaterTriggerType::WaterSurfaceLevel;
  float waterThreshold = 0;
  float waterSurfaceThreshold = 0.3f;
  bool debugMode = false;

  engine::Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
  engine::Event<engine::GameObject*> OnCrash;
  engine::Event<std::string> OnCameraStateChanged;

  // Run-time state.
  bool isAvailable = false;  // false until a vehicle type declares itself ready
  bool isOnAction = false;   // a driver is in control
  bool lockInput = false;
  bool isPlayerOnBoard = false;
  float speed = 0;  // m/s
  bool inWater = false;
  engine::Ref<engine::GameObject> water;
  float waterSurfaceLevel = 0, waterDistance = 0;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Collider>> colliders;  // the vehicle's and its children's
  engine::Ref<qvVehicleCamera> vehicleCamera;
  engine::Ref<engine::Camera> vehicleMainCamera;
  float originMass = 0;
  engine::RoutineHandle WaitUntilStabledCoroutine;
  bool isDestroySelfTriggered = false;
  engine::Ref<qvVehicleRider> playerRider;  // the player's rider while it boards or sits

  // True for the vehicle's own colliders, so its casts skip them.
  bool FilterCollider(engine::Collider& collider) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool value) { isAvailable = value; }
  virtual bool HasVehicleWeapon() const { return false; }
  virtual bool UseVehicleWeapon() const { return useVehicleWeapon_; }
  virtual void SetUseVehicleWeapon(bool value) { useVehicleWeapon_ = value; }
  virtual float Speed() const { return speed; }
  virtual bool IsGrounded() const { return true; }
  // The vehicle's up axis points below the horizon.
  virtual bool IsOverturned() const;
  virtual bool InWater() const { return inWater; }
  virtual void SetInWater(bool value) { inWater = value; }
  virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
  virtual void SetWaterSurfaceLevel(float value) { waterSurfaceLevel = value; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  virtual void IgnoreColliders(engine::Collider* collider, bool ignore);
  virtual void IgnoreColliders(engine::Collider* collider, const std::vector<engine::Ref<engine::Collider>>& others,
                               bool ignore);
  virtual void DelayedIgnoreCollision(engine::Ref<engine::Collider> collider, bool ignore, float delay);
  virtual void SetVehicleController(qvVehicleRider* rider, bool enable, bool autoDrive) {}
  // Either flag: constraints none when enable, otherwise every axis frozen.
  virtual void SetVehicleRigidbody(bool enable, bool freeze);
  virtual void SetFreezeRigidbody(bool freeze);
  // The scene's one vehicle camera (inactive ones too); any other is destroyed.
  virtual bool FindVehicleCamera();
  virtual void SetVehicleCameraController(qvVehicleRider* rider, bool enable) {}
  virtual engine::Routine WaitUntilStabled(std::function<void()> callback);
  virtual void UpdateWaterDepthDetection();
  virtual void OnReceiveDamage(const kit::chr::DamageRecord& damage);
  virtual bool EnterEntryCondition() { return true; }
  virtual bool ExitEntryCondition() { return true; }
  // Writes the seat that holds (or is to hold) the rider; none when the entry is not this vehicle's.
  virtual qvVehicleEntry* SetEntry(qvVehicleEntry* entry, qvVehicleRider* rider, VehicleSeatState state);
  virtual bool HasEmptySeat() const;
  virtual bool HasAllSeatOccupied() const;
  virtual bool IsAllRidersOnBoard() const;
  // A crash throws every seated rider out.
  virtual void ApplyRagdollForce(kit::chr::DamageRecord damage, float mass, const engine::Vector3& direction, float force);
  virtual engine::Routine DoorAnimation(qvVehicleEntry* entry, bool isGroupEntry);
  virtual bool EnterEntry(qvVehicleEntry* entry, qvVehicleRider* rider);
  virtual bool ExitEntry(qvVehicleEntry* entry, qvVehicleRider* rider, float delay);
  virtual void EnterActionState(qvVehicleRider* rider) {}
  virtual void ExitActionState(qvVehicleEntry* entry, qvVehicleRider* rider);
  virtual void Interrupt(qvVehicleRider* rider);

  // 90 when not grounded, else 100 x ((right x normal) . up).
  float GetSlopeAngle(const engine::Vector3& hitNormal) const;
  // Dead, or at 0 health already: the kit raises its damage event before it marks the death.
  bool IsDestroyed() const { return isDead() || currentHealth() <= 0; }
  // The entry's index in entryList, or -1.
  int IndexOf(const qvVehicleEntry* entry) const;

 protected:
  // Riders still aboard leave at once just before the object goes, so the hero never goes with it.
  engine::Routine DestroyAfterDelay(float delay);
  void StartDoorRoutine(qvVehicleEntry& entry);

 private:
  bool useVehicleWeapon_ = false;
  int damageSubscription_ = -1;
};

}  // namespace com::tarvel::games
