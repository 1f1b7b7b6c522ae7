#pragma once
// Running along walls tagged "WallRun". Moving beside such a wall, the hero is taken over:
// gravity off, movement, rotation and basic input locked (the stick still reads), the capsule
// halved, the side's camera state, and the animator's "WallRunState" on the wall's side, whose
// run states carry the hero along by root motion. Stamina drains while it lasts; the run ends
// at the end of the wall, when the stick is let go, or when stamina runs out, and another
// ability chaining in ends it through ExitActionState(false).
#include <string>

#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"

namespace com::tarvel::games {

class qvThirdPersonInput;
class qvThirdPersonMotor;

// The animator integer "WallRunState".
enum class WallRunStateType { None = 0, RunL = 1, RunR = 2, Jump = 3 };
const char* WallRunStateName(WallRunStateType state);

class qvWallRun : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvWallRun, kit::chr::Behaviour)
 public:
  // ---- settings
  kit::chr::InputBinding forwardInput{"W", "", ""};
  kit::chr::InputBinding leftInput{"A", "", ""};
  kit::chr::InputBinding rightInput{"D", "", ""};
  kit::chr::InputBinding sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
  kit::chr::InputBinding wallJumpInput{"Space", "X", "X"};
  std::string wallRunTag = "WallRun";
  int wallLayer = 1;
  float maxWallDistance = 1.2f;  // reach of the side checks
  float wallRunHeight = 1.5f;    // target height above the entry height
  float wallRunPositioningSpeed = 3;
  float wallRunSpeed = 5, wallRunSprintSpeed = 8;
  float wallRunUpwardSpeed = 3;
  float wallRunTime = 0;  // copied into wallRunTimer on entry
  std::string cameraStateLSide = "WallRunL", cameraStateRSide = "WallRunR";
  bool useWallJump = true;
  bool useCameraDirectionForWallJump = false;
  bool cancelWhenWallJumpFail = true;
  float maxWallJumpDistance = 10;  // the wall jump's reach, and the gate ray's
  float wallJumpSpeed = 12;
  float wallJumpAnimationLength = 1;  // seconds at speed 1
  float wallExitTime = 0.3f;
  float wallRunStamina = 5, wallRunSprintStamina = 8;  // per second
  float wallJumpStamina = 10;
  float staminaRecoveryDelay = 2.5f;
  bool allowFromGrapplingHook = true, allowFromGrapplingRope = true;
  engine::Event<> OnStartAction, OnFinishAction;
  bool debugMode = false;

  // ---- state
  bool isAvailable = false;
  bool isOnAction = false;
  bool canStartAction = false;  // the start condition's last result
  bool hasLeftWall = false, hasRightWall = false;
  float wallRunTimer = 0, wallExitTimer = 0;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::RaycastHit wallHit;
  engine::Vector3 wallRunDirection, wallJumpDirection, wallJumpStartPoint;
  float wallRunTargetHeight = 0;
  float wallDistance = 0.6f;  // twice the capsule's radius
  bool StartClimb = false;

  // ---- operations
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  virtual float AnimationSpeed() const { return animationSpeed_; }
  virtual void SetAnimationSpeed(float speed);
  void Start() override;
  void FixedUpdate() override;
  virtual bool JumpInput();
  virtual void WallJumpInput();
  virtual void CheckForWall();
  virtual void StartWallRun();
  virtual bool WallRunStartCondition();
  virtual void CheckChainedAction();
  virtual void SetCameraState();
  virtual void SetCapsuleCollider(bool halved);
  virtual bool StaminaConsumption();
  virtual void WallRunControl();
  virtual void WallRunControlBackup();
  virtual void EnterActionState(bool triggeredByJoystick);
  // Ends the run. From another ability chaining in (false), and from the run's own checks (true).
  virtual void ExitActionState(bool triggeredByJoystick);

  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) { isOnAction = value; }
  WallRunStateType WallRunState() const { return wallRunState_; }
  void SetWallRunState(WallRunStateType state);
  void StartRun();
  engine::Vector3 WallCheckPosition() const;
  engine::Vector3 LeftWallCheckDirection() const;
  engine::Vector3 RightWallCheckDirection() const;
  float WallJumpRemainDistance() const;

  static void Reflect(engine::TypeBuilder<qvWallRun>& t);

 private:
  engine::Routine StartUp();
  qvThirdPersonMotor* Motor() const;
  bool Moving() const;
  bool SideCheck(const engine::Vector3& direction, engine::RaycastHit& hit) const;
  void FaceAlongWall();
  // The run's own "leave with false": it goes on while a side wall is known and stamina lasts.
  void ExitUnlessRunLasts();
  void Finish();
  void Log(const char* text) const;

  engine::Ref<qvThirdPersonMotor> tpMotor_;
  float animationSpeed_ = 1;
  WallRunStateType wallRunState_ = WallRunStateType::None;
};

}  // namespace com::tarvel::games
