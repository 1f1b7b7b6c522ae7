#pragma once
// The character's input: reads its bindings every frame and drives the motor and the camera.
// The melee and shooter layers add attacks and aiming on top.
#include <string>
#include <string_view>

#include "engine/core/Events.h"
#include "engine/render/Camera.h"
#include "kits/character/Controller.h"
#include "kits/character/InputBinding.h"
#include "kits/character/ThirdPersonCamera.h"

namespace kit::chr {

class IInput {
 public:
  virtual ~IInput() = default;
  virtual void SetLockBasicInput(bool lock) = 0;
  virtual void SetLockAllInput(bool lock) = 0;
};

class Input : public Behaviour, public IInput {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::Input";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Input>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  InputBinding verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  InputBinding jumpInput{"Space", "A", "X"};
  InputBinding rollInput{"LeftAlt", "B", ""};
  InputBinding sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
  InputBinding crouchInput{"C", "RightStickClick", "Crouch"};
  InputBinding strafeInput{"Tab", "", ""};
  InputBinding rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  InputBinding rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  InputBinding cameraZoomInput{"Mouse ScrollWheel", "", ""};

  engine::Ref<IController> cc;  // the controller on this object, found at first run
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Camera> cameraMain;  // the main camera unless set
  engine::Ref<ThirdPersonCamera> tpCamera;

  bool lockInput = false;      // basic input: jump, sprint, crouch, roll, strafe
  bool lockMoveInput = false;  // the stick into the motor's input
  bool lockUpdateMoveDirection = false;
  bool lockCameraInput = false;

  // After every frame's input step.
  engine::Delegate<> onUpdate;

  void Start() override;
  void Update() override;

  IMotor* motor() const { return cc ? &cc->motor() : nullptr; }

  void SetLockBasicInput(bool lock) override;
  // Basic input and the stick together.
  void SetLockAllInput(bool lock) override;
  void SetStrafeLocomotion(bool strafe);
  void MoveInput();
  void ChangeCameraState(std::string_view name, bool smooth);
  void ResetCameraState();
  const std::string& customCameraState() const { return customCameraState_; }

  virtual void InputHandle();
  virtual void CameraInput();
  virtual void SprintInput();
  virtual void CrouchInput();
  virtual void StrafeInput();
  virtual void JumpInput();
  virtual void RollInput();
  virtual bool JumpConditions();
  virtual bool RollConditions();

 protected:
  bool IsDead() const;

 private:
  engine::Ref<HealthController> health_;
  std::string customCameraState_;
};

class IMeleeInput {
 public:
  virtual ~IMeleeInput() = default;
  virtual void LockMeleeInput(bool lock) = 0;
};

class IShooterInput {
 public:
  virtual ~IShooterInput() = default;
  virtual void SetLockShooterInput(bool lock) = 0;
};

}  // namespace kit::chr
