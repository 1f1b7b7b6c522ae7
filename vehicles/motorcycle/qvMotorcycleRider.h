#pragma once
// The hero's side of riding a motorcycle: when he may get on, which entry point of the hero
// handler's current motorbike he takes, the hand-over of his body to the bike and back, the
// get-on and get-off animations with his root steered onto the seat and back to the ground,
// and every way off (animated, at once, knocked off as a ragdoll, a taking-over ability).
// qvMotorcycleRiderBasic rides; the armed riders derive from it.
#include <string>

#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"
#include "kits/character/Damage.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/AnimationHash.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace kit::chr {
class HeadTrack;
class Ragdoll;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMotorcycle;
class qvMotorcycleBase;
class qvMotorcycleInput;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvVehicleGetOnOff;
struct EntryPoint;

// Mirrored into the hero animator's int "RiderState" on every change.
enum class MotorcycleRidingState { None = 0, WaitingAutoEnter = 1, Enter = 2, Riding = 3, Exit = 4 };

class qvMotorcycleRider : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMotorcycleRider, kit::chr::Behaviour)
 public:
  // Settings.
  kit::chr::InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  kit::chr::InputBinding verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  float moveInputSmoothDamp = 3;
  kit::chr::InputBinding enterInput{"E", "", ""};
  kit::chr::InputBinding exitInput{"Q", "", ""};
  bool applyVehicleSpeedOnExit = true;  // the hero leaves with the bike's velocity
  qvFloatMinMax maxEnterDistance{4, 10, 0};  // min: squared near bound; max: the far get-on's lift
  float towardVehicleRotationThreshold = 0.4f;  // normalised time until which he turns toward the seat
  int exitObstacleLayerMask = 1;
  engine::Vector3 riderCenter;  // the hero's capsule while riding
  float riderHeight = 1.2f;
  bool allowFromVehicleRider = true, allowFromGrapplingRope = true, allowFromGrapplingHook = true,
       allowFromSoftFlying = true, allowFromWallRun = true;
  std::string chainedAction = "Chained-Actions are provided as an option";
  engine::Event<> OnStartGetOn, OnFinishGetOn, OnStartGetOff, OnFinishGetOff, OnStartAnimation, OnFinishAnimation;

  AnimationHash getOnNearLeftAnimation, getOnNearRightAnimation, getOnFarLeftAnimation, getOnFarRightAnimation,
      getOffLeftAnimation, getOffRightAnimation, getOnDummyAnimation, getOffDummyAnimation;

  // Run-time state.
  bool isAvailable = false;
  bool isOnAction = false;  // the hero rides
  engine::Vector3 input, inputSmooth;  // x steering, z throttle
  bool lockInput = false, lockMoveInput = false;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<kit::chr::HeadTrack> headTrack;
  engine::Ref<kit::chr::Ragdoll> ragdoll;
  engine::Ref<qvMotorcycleInput> vcInput;  // the bike's input; kept after a ragdoll throw-off
  engine::Ref<qvVehicleGetOnOff> vehicleGetOnOff;
  EntryPoint* entryPoint = nullptr;  // a point of vehicleGetOnOff
  engine::Vector3 exitWorldPoint;
  float enterDistanceProportion = 0;
  engine::Ref<engine::Camera> inventoryCamera;
  float oldInventoryCameraY = 0;
  float oldStrafeBodyWeight = 0, oldAimingBodyWeight = 0, oldFreeBodyWeight = 0;
  bool finishMatchXZPosition = false, finishMatchYPosition = false, finishMatchRotation = false;
  MotorcycleRidingState riderState = MotorcycleRidingState::None;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool value) { isAvailable = value; }
  bool IsOnAction() const { return isOnAction; }
  MotorcycleRidingState RiderState() const { return riderState; }
  void SetRiderState(MotorcycleRidingState state);
  // The expected get-on or get-off animation is what layer 0 plays.
  virtual bool InActionAnimation() { return false; }
  virtual bool IsPlayingAnimation() const { return playingAnimation_; }
  virtual void SetIsPlayingAnimation(bool value);

  void Awake() override;
  void Start() override;
  virtual void InputHandle();
  virtual void MoveInput() {}
  virtual void UpdateAnimator(float deltaTime);
  virtual bool HasWeapon() const { return HasLeftHandWeapon() || HasRightHandWeapon(); }
  virtual bool HasLeftHandWeapon() const { return false; }
  virtual bool HasRightHandWeapon() const { return false; }
  virtual bool EnterEntryCondition();
  virtual void CheckChainedAction();
  virtual void EnterInput();
  virtual void ExitInput();
  virtual EntryPoint* FindEntryPoint();
  virtual void EnterEntry(EntryPoint* point);
  virtual void ExitEntry(bool byRagdoll);
  virtual void EvaluateToTargetPosition(float normalizedTime) {}
  virtual void EvaluateToTargetRotation(float normalizedTime) {}
  virtual void FinishEnterExitAction();
  virtual bool CheckExitPoint();
  virtual void SetRiderCapsuleCollider();
  virtual void onReceiveDamage(kit::chr::DamageRecord damage);
  // Throws the hero off (with a ragdoll when asked); nothing to do while not riding.
  virtual void ExitByForce(bool ragdolled);
  virtual void EnterActionState();
  virtual void ExitActionState(bool byRagdoll);

  // The bike the input belongs to, if any.
  qvMotorcycle* Motorcycle() const;

 protected:
  virtual engine::Routine StartUp();
  // The basic rider fills the animation records once the start has run.
  virtual void AfterStart() {}
  engine::Animator* HeroAnimator() const;
  qvThirdPersonController* Body() const;
  engine::RoutineHandle start_;
  bool playingAnimation_ = false;
  bool mounting_ = false;  // from the start of a get-on until the hero is given back
  int damageListener_ = -1;
};

}  // namespace com::tarvel::games
