#pragma once
// The grappling rope: every frame a ray from the gameplay camera through the crosshair looks
// for a building within reach, which arms the rope button. The aim button starts a short aim
// (strafing, the aiming camera); 0.3 s later the throw plays, whose clip fires the drawn rope
// (ThrowRope) and starts the pull (ReadyToGrappleRope) along an arc to one capsule height above
// the hit. Ropes may be counted; the pull costs stamina. The hero's motor answers
// IsGrapplingRopeAvailable, IsGrapplingRopeOnAction and IsGrapplingRopeOnMoveAction from its
// flags and ignores damage and ragdoll by them in the pull.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine

namespace com::tarvel::games {

class qvGrapplingRopeUI;
class qvScreenCrosshair;
class qvSpringRope;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvThirdPersonMotor;

// The animator integer "GrapplingRopeState".
enum class GrapplingRopeStateType { None = 0, Aiming = 1, Throw = 2, GrapplingMove = 3 };

class qvGrapplingRope : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingRope, kit::chr::Behaviour)
 public:
  // The throw clip's state: leaving it before the pull has started gives the hero back.
  static constexpr const char* kThrowState = "GrapplingRopeThrow";
  static constexpr float kThrowFailSafeSeconds = 2;
  static constexpr float kAimSeconds = 0.3f;  // from the aim to the throw

  qvGrapplingRope();

  // ---- settings
  kit::chr::InputBinding aimInput{"T", "", ""};
  kit::chr::InputBinding throwInput{"Mouse0", "", ""};  // kept for the editor
  kit::chr::InputBinding cancelInput{"Y", "", ""};
  bool aimHoldingButton = false;                        // kept for the editor
  std::string cameraState = "GrapplingRope";
  float gravityMultiplier = 0.5f;  // vertical speed held during the throw (m/s); exactly 1: none
  engine::Ref<qvSpringRope> springRope;  // required; its object holds the audio source
  bool useUnlimitedRope = true;
  int ropeAmount = 0, ropeMaxAmount = 10;
  bool noDamageOnAction = true;
  bool noRagdollOnAction = true;
  int targetLayerMask = 1;  // what the aiming ray hits
  engine::AnimationCurve moveSpeedCurve;  // extra pull speed over the pull's progress
  engine::AnimationCurve offsetYCurve;    // metres of lift over the pull's progress: the arc
  qvFloatMinMax distanceLimit{1, 20, 0};  // max: the ray's reach and the default aim point's distance
  float moveSpeed = 10;
  float grapplingStamina = 20;  // per second of the pull; 0 or less: free
  float staminaRecoveryDelay = 1.5f;
  bool canMoveOnAiming = true;
  engine::AudioClipPtr acThrowRope;  // kept for the editor
  engine::AudioClipPtr acStartGrappling;
  float pitchRange = 0.2f;
  engine::Event<> OnStartAction, OnCancelAction, OnMoving, OnFinishAction, OnRopeEmpty;
  engine::Event<int> OnRopeCollected;
  std::string aimingCameraState = "Aiming";
  std::string chainedAction = "This field is required in order to prevent compiler error.";
  bool allowFromVehicleRider = false;
  bool allowFromMotorcycle = true, allowFromWallRun = true;
  bool THrowRopeBool = false;  // armed: the crosshair rests on a usable building

  // ---- run-time state
  bool isAvailable = false;
  bool isOnAction = false;      // from the aim to the end of the pull
  bool isOnMoveAction = false;  // the pull
  bool isAiming = false;
  bool isValidTarget = false;   // the last ray test
  bool isThrowing = false;
  GrapplingRopeStateType grapplingRopeState = GrapplingRopeStateType::None;
  int grapplingRopeStateHash = 0;
  engine::Vector3 lookAtOffset;
  engine::Ref<engine::Transform> rightHandTransform, leftHandTransform;
  engine::Vector3 aimPosition;
  float remainDistance = 0, targetDistance = 0, timer = 0;
  engine::Vector3 startPosition, targetPosition, newPosition;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<qvThirdPersonController> cc;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::AudioSource> audioSource;
  float colliderRadius = 0;  // arrival distance

  // ---- overridable operations
  virtual engine::Ref<qvScreenCrosshair> ScreenCrosshair();
  virtual engine::Vector3 AimPoint();
  virtual engine::Vector3 AimDirection();
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  void Start() override;
  // The first run's steps, at the end of the first frame.
  virtual void FirstRun();
  void Update() override;
  virtual bool GrapplingRopeAimingCondition();
  // Aiming, a valid target and no throw running.
  virtual bool GrapplingRopeThrowCondition();
  virtual void CheckChainedAction();
  virtual void UpdateThrowInput();
  virtual void UpdateCancelInput();
  virtual void SetAimingMode(bool enable, bool isCancled);
  virtual void MoveAndRotate();
  virtual void UpdateAimPosition();
  // Clip event of the throw: the pull starts.
  virtual void ReadyToGrappleRope();
  void FixedUpdate() override;
  virtual void ReleaseHook(bool immediate);
  virtual void FinishGrapplingMove(bool byForce);
  virtual void Interrupt();

  // The timed call 0.3 s after the aim: the throw.
  void ThrowRopeNew();
  // Clip event of the throw: the rope leaves the hand.
  void ThrowRope();
  void SetAmount(int value);
  GrapplingRopeStateType GrapplingRopeState() const { return grapplingRopeState; }
  // A new value also goes to the animator's "GrapplingRopeState".
  void SetGrapplingRopeState(GrapplingRopeStateType state);
  engine::Ref<qvGrapplingRopeUI> GrapplingRopeUI();
  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) {
    if (value != isOnAction) isOnAction = value;
  }

  static void Reflect(engine::TypeBuilder<qvGrapplingRope>& t);

 protected:
  qvThirdPersonMotor* Motor() const { return tpMotor_.get(); }
  engine::Animator* RopeAnimator() const;
  engine::Rigidbody* Body() const;
  bool IsDead() const;
  void UpdateCounter();
  void ThrowFailSafe();
  // Hides the rope button and image and shows the crosshair's own image again.
  void Disarm();

  engine::Ref<qvThirdPersonMotor> tpMotor_;
  engine::Ref<qvGrapplingRopeUI> grapplingRopeUI_;
  engine::Ref<qvScreenCrosshair> screenCrosshair_;

 private:
  engine::Routine StartUp();
  void RestoreAfterPull();
  float sinceThrow_ = 0;
  bool throwStateSeen_ = false;
};

}  // namespace com::tarvel::games
