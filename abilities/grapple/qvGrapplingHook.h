#pragma once
// The grappling hook: each idle frame it picks the nearest roof anchor in the hero's sight; the
// hook button plays the throw, whose clip fires the drawn rope (ThrowHook) and starts the pull
// (ReadyToGrapple), which carries the hero in a straight line to the anchor at its speed with
// gravity off and input locked. Hooks may be counted; the pull costs stamina.
// The hero's motor answers IsGrapplingHookAvailable, IsGrapplingHookOnAction and
// IsGrapplingHookOnMoveAction from its flags, and ignores damage and ragdoll by them in the pull.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

namespace com::tarvel::games {

class qvGrapplingHookTarget;
class qvGrapplingHookUI;
class qvHookSpringRope;
class qvThirdPersonInput;
class qvThirdPersonMotor;

// The animator integer "GrapplingHookState".
enum class GrapplingHookStateType { None = 0, Throw = 1, GrapplingMove = 2 };
// Chosen per anchor; the name is the animator state of the pull.
enum class GrapplingAnimationType { GrapplingTwistFlip = 0, GrapplingSwing = 1, GrapplingUp = 2, GrapplingNormal = 3 };
const char* GrapplingAnimationName(GrapplingAnimationType type);

class qvGrapplingHook : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingHook, kit::chr::Behaviour)
 public:
  // The throw clip's state: leaving it before the pull has started gives the hero back.
  static constexpr const char* kThrowState = "GrapplingHookThrow";
  // A throw whose pull has not started by then gives the hero back.
  static constexpr float kThrowFailSafeSeconds = 2;

  // ---- settings
  kit::chr::InputBinding throwInput{"Y", "", ""};
  kit::chr::InputBinding cancelInput{"Y", "", ""};
  std::string cameraState = "GrapplingHookMove";
  float gravityMultiplier = 0.5f;  // vertical speed held during the throw (m/s); exactly 1: none
  engine::Ref<qvHookSpringRope> springRope;  // required; its object holds the audio source
  engine::Ref<engine::Transform> leftHandTransform, rightHandTransform;
  std::string grapplingHookTargetTag = "GrapplingTarget";
  std::vector<engine::Ref<engine::GameObject>> grapplingHookTargetObjects;  // empty: found by tag
  int findTargetLayerMask = -257;  // what blocks the sight of an anchor: every layer but the hero's
  bool useUnlimitedHook = true;
  int hookAmount = 0, hookMaxAmount = 10;
  float grapplingStamina = 20;  // per second of the pull; 0 or less: free
  float staminaRecoveryDelay = 1.5f;
  bool noDamageOnAction = true;
  bool noActiveRagdollWhileAction = true;
  engine::AudioClipPtr acThrowHook, acStartGrappling;
  float pitchRange = 0.2f;
  std::string chainedAction = "Chained-Actions are provided as an option";
  bool allowFromVehicleRider = false;
  bool allowFromMotorcycle = true, allowFromSoftFlying = true, allowFromAboveWater = true, allowFromUnderWater = true,
       allowFromWallRun = true;
  engine::Event<> OnStartAction, OnMoving, OnFinishAction, OnHookEmpty;
  engine::Event<int> OnHookCollected;
  bool debugMode = false;

  // ---- run-time state
  bool isAvailable = false;
  bool isOnAction = false;      // from the hook's release to the end of the pull
  bool isOnMoveAction = false;  // the pull
  GrapplingHookStateType grapplingHookStateType = GrapplingHookStateType::None;
  bool isThrowing = false;      // from the button to the start of the pull
  int grapplingHookStateHash = 0;
  std::vector<engine::Ref<qvGrapplingHookTarget>> grapplingHookTargetList;
  engine::Ref<qvGrapplingHookTarget> currentTarget, prevTarget;
  engine::Vector3 lookAtOffset;  // the eye point above the hero's origin
  engine::Vector3 startPosition, targetPosition, newPosition;
  float targetDistance = 0, remainDistance = 0, timer = 0;
  float colliderRadius = 0;  // arrival distance
  engine::Ref<engine::Transform> tr;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::AudioSource> audioSource;
  int DestinationChnage = 0;  // 0: the next pull ends at the landing point, 1: at the hook point

  // ---- overridable operations
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  void Start() override;
  // The first run's steps, at the end of the first frame.
  virtual void FirstRun();
  virtual void SetMainCamera(const engine::Ref<engine::Camera>& camera);
  void Update() override;
  virtual void CreateGrapplingHookTargetList();
  virtual bool GrapplingHookThrowCondition();
  virtual void CheckChainedAction();
  virtual void UpdateThrowInput();
  virtual void UpdateCancelInput();
  virtual void MoveAndRotate();
  // Clip event of the throw: the hook leaves the hand.
  virtual void ThrowHook();
  // Clip event of the throw: the pull starts.
  virtual void ReadyToGrapple();
  void FixedUpdate() override;
  virtual void UpdateGrapplingMove();
  virtual void ReleaseHook(bool immediate);
  virtual void FinishGrapplingMove(bool byForce);
  virtual void Interrupt();

  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) { isOnAction = value; }
  GrapplingHookStateType GrapplingHookState() const { return grapplingHookStateType; }
  // A new value also goes to the animator's "GrapplingHookState".
  void SetGrapplingHookState(GrapplingHookStateType state);
  engine::Ref<qvGrapplingHookUI> GrapplingHookUI();
  // Adds hooks (the pickup checks the maximum), shows the count and raises OnHookCollected.
  void SetAmount(int value);
  void UpdateGrapplingHookTarget();
  engine::Ref<qvGrapplingHookTarget> FindGrapplingHookTarget();

  static void Reflect(engine::TypeBuilder<qvGrapplingHook>& t);

 protected:
  qvThirdPersonMotor* Motor() const { return tpMotor_.get(); }
  engine::Animator* HookAnimator() const;
  engine::Rigidbody* Body() const;
  bool IsDead() const;
  void PlayAtRandomPitch(const engine::AudioClipPtr& clip);
  void StopAudio();
  void UpdateCounter();
  // While the throw waits for its pull: the throw state left, or too long, gives the hero back.
  void ThrowFailSafe();

  engine::Ref<qvThirdPersonMotor> tpMotor_;
  engine::Ref<qvGrapplingHookUI> grapplingHookUI_;

 private:
  engine::Routine StartUp();
  float sinceThrow_ = 0;
  bool throwStateSeen_ = false;
};

}  // namespace com::tarvel::games
