#pragma once
// The character's side of riding a seated vehicle: it finds an entry and a free seat, plays the
// get-in animation while matching the body to the seat, hands the character over to the
// vehicle (input locks, physics off, capsule resized, camera states) and reverses all of it on
// every way out: animated, at once, interrupted by another ability, or thrown out as a ragdoll.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Events.h"
#include "engine/physics/Collider.h"
#include "kits/character/Behaviour.h"
#include "kits/character/Damage.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/IKVXColliderFilter.h"
#include "shell/toolkit/qvKVXCapsuleCast.h"
#include "vehicles/seated/qvVehicleAssistant.h"

namespace engine {
class Camera;
class CapsuleCollider;
}  // namespace engine

namespace kit::chr {
class HeadTrack;
class Ragdoll;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvThirdPersonInput;

class qvVehicleRider : public kit::chr::Behaviour, public IKVXColliderFilter {
  ENGINE_COMPONENT(qvVehicleRider, kit::chr::Behaviour)
 public:
  static engine::Ref<qvVehicleRider> instance;  // the last rider created

  // Settings.
  kit::chr::InputBinding enterInput{"E", "", ""};
  kit::chr::InputBinding exitInput{"Q", "", ""};
  float ridingCapsuleColliderHeight = 0.9f;
  engine::Vector3 ridingCapsuleColliderCenter{0, 0.5f, 0};
  bool applyVehicleSpeedOnExit = true;  // an interrupted rider keeps the vehicle's velocity
  int exitGroundLayerMask = 17;                                  // layers 0 and 4
  int exitObstacleLayerMask = (1 << 0) | (1 << 12) | (1 << 17);  // default, props, traffic
  int doorLayerMask = 1 << 29;
  qvKVXCapsuleCast doorCheckCaster;  // looks for a door in front of the character
  bool useForceExitRagdoll = true;
  kit::chr::DamageRecord forceExitDamage = ForceExitDamage();
  float minForceExitVehicleSpeed = 5;  // m/s from which leaving throws the character out
  float exitRagdollForce = 8;
  std::string chainedAction = "Chained-Actions are provided as an option";
  bool allowFromGrapplingHook = true, allowFromGrapplingRope = true, allowFromSoftFlying = true,
       allowFromSwimming = true, allowFromWallRun = true;
  engine::Event<> OnStartRiderEnter, OnStartAction, OnStartRiderExit, OnFinishAction, OnInterruptedAction;
  bool debugMode = false;

  // Run-time state.
  bool isAvailable = false;  // once the start has found the character's input
  bool isOnAction = false;   // boarding, seated or leaving
  bool lockInput = false;
  bool isPlayer = false;
  bool hasInterrupted = false;
  int seatIndex = -1;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::Ref<kit::chr::Ragdoll> ragdoll;
  engine::Ref<kit::chr::HeadTrack> headTrack;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<qvVehicleAssistant> vehicleAssistant;
  qvVehicleEntry* vehicleEntry = nullptr;  // an entry of vehicleAssistant
  engine::MatchTargetWeightMask weightMask;
  engine::Vector3 exitPosition;
  engine::Quaternion exitRotation = engine::Quaternion::identity;
  engine::Ref<engine::Camera> characterCamera;
  float freeBodyWeight = 0, strafeBodyWeight = 0, aimingBodyWeight = 0;  // saved head-track weights
  engine::Ref<engine::Camera> inventoryCamera;
  int inventoryCameraCullingMask = 0;
  engine::Vector3 inventoryCameraLocalPosition, inventoryCameraLocalEuler;

  VehicleEntrySeat* Seat() const;
  bool IsMultiSeat() const { return vehicleEntry && vehicleEntry->seatList.size() > 1; }

  bool FilterCollider(engine::Collider& collider) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool value) { isAvailable = value; }
  virtual float AnimationSpeed() const;
  virtual void SetAnimationSpeed(float value);
  virtual VehicleRidingMode VehicleRidingModeState() const;
  virtual void SetVehicleRidingModeState(VehicleRidingMode value);
  virtual VehicleRidingState VehicleRiderState() const;
  virtual void SetVehicleRiderState(VehicleRidingState value);
  virtual int RiderState() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnAnimatorIK(int layerIndex) override;
  virtual void OnIKHands();
  virtual void OnIKFeet();
  virtual void MatchTarget(engine::Animator& animator, const engine::Vector3& position, const engine::Quaternion& rotation,
                           engine::AvatarTarget target, float normalizedTime, const engine::MatchTargetWeightMask& mask,
                           float start, float end);
  virtual void MatchTarget(bool enter, float normalizedTime);
  virtual void EnterInput();
  virtual void EnterVehicle();
  virtual void ExitInput();
  virtual void ExitVehicle();
  virtual void SetHeadTrackCamera(engine::Camera* camera);
  virtual void ResetHeadTrackCamera();
  virtual void SetCharacterCamera(engine::Camera* camera);
  virtual void ResetCharacterCamera();
  virtual void SetCapsuleEnable(engine::CapsuleCollider* capsule, bool enable);
  virtual void SetCapsuleCollider(engine::CapsuleCollider* capsule, float height, const engine::Vector3& center);
  virtual bool FindEntry();
  virtual void ChangeRidingDirection(bool forward);
  virtual void ChangeGear(bool gearUp);
  virtual void RidingCollision();
  virtual void SetRigidbodyVelocity(const engine::Vector3& velocity);
  virtual bool HasWeapon() const { return false; }
  virtual bool IsRagdolled() const;
  virtual bool HasInterrupted() const { return hasInterrupted; }
  virtual bool EnterEntryCondition();
  virtual bool ExitEntryCondition(float radius, float height);
  virtual void EnterEntry();
  virtual void ExitEntry(bool useAnimation);
  virtual void ExitByRagdoll(kit::chr::DamageRecord damage, const engine::Vector3& direction, float force);
  virtual void CheckChainedAction();
  virtual void EnterActionState();
  virtual void ExitActionState(bool byRagdoll);
  // Breaks the ride off at once (another ability takes over); the on-action flag clears first.
  virtual void Interrupt();

 protected:
  static kit::chr::DamageRecord ForceExitDamage();
  engine::Ref<engine::Camera> CharacterCamera() const;
  engine::Animator* animator() const;
  // Steps 3-6 of getting out, shared by every way out.
  void RestoreCharacter(bool interrupted);
  void BoardingUpdate(bool entering);
  float matchFrom_ = -1;          // normalised time the root match has reached
  bool haveExitPosition_ = false;  // exitPosition was found by ExitEntryCondition
};

}  // namespace com::tarvel::games
