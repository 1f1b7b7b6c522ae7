#pragma once
// The third-person camera rig: orbits its target by the look input within the state's limits,
// follows it with a little lag, eases between named states, pulls in against walls and can
// turn behind the target or onto a locked target by itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

struct CameraState {
  std::string name = "Default";
  float defaultDistance = 2.5f;
  float minDistance = 1;
  float maxDistance = 6;
  float height = 1.5f;
  float right = 0;       // shoulder offset
  float forward = -1;    // -1: behind the target
  engine::Vector3 rotationOffSet;  // degrees added to the look
  float xMinLimit = -360, xMaxLimit = 360;
  float yMinLimit = -40, yMaxLimit = 80;
  float xMouseSensitivity = 3, yMouseSensitivity = 3;
  float smooth = 10;

  CameraState() = default;
  explicit CameraState(std::string stateName) : name(std::move(stateName)) {}
  // Every number a step of t toward `to`; the name becomes its name.
  void Lerp(const CameraState& to, float t);
};

class ThirdPersonCamera : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ThirdPersonCamera";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ThirdPersonCamera>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::Transform> mainTarget;
  engine::Ref<engine::Transform> currentTarget;
  engine::Ref<engine::Camera> targetCamera;  // the camera this rig moves; its own when unset
  // The scene's states; ChangeState picks from them.
  std::vector<CameraState> states;
  std::string startState = "default";

  CameraState lerpState;     // what the current state eases toward
  CameraState currentState;  // what the camera uses now
  float distance = 2.5f;

  int cullingLayer = 1;
  float checkHeightRadius = 0.25f;  // the wall test's sphere
  float clipPlaneMargin = 0.1f;
  float smoothBetweenState = 6;
  float smoothCameraRotation = 12;
  // Follow lag in physics steps: 0 keeps the camera locked to its target.
  float smoothDamp = 6;
  bool lockCamera = false;
  bool autoBehindTarget = false;
  float behindTargetDelay = 1;
  float behindTargetSmoothRotation = 3;
  float mouseX = 0, mouseY = 0;
  float mouseOffsetX = 0, mouseOffsetY = 0;
  bool startSmooth = false;       // ease in from where the camera stands instead of jumping
  float startSmoothFactor = 1;

  void Start() override;
  // The physics-step update: the camera moves here.
  void FixedUpdate() override;

  void Init();
  void SetMainTarget(const engine::Ref<engine::Transform>& target);
  // The lerp state becomes the named state of the list; without smoothing the current state
  // copies it at once. An unknown name changes nothing.
  void ChangeState(std::string_view name, bool smooth);
  const CameraState* FindState(std::string_view name) const;
  void RotateCamera(float x, float y);
  void Zoom(float scroll);
  void SetLockTarget(const engine::Ref<engine::Transform>& target, float heightOffset, float speed);
  void RemoveLockTarget();
  const engine::Ref<engine::Transform>& lockTarget() const { return lockTarget_; }

  // Where the camera orbits now (the followed point).
  const engine::Vector3& followPoint() const { return followPoint_; }

 protected:
  virtual void CameraMovement();
  engine::Transform& CameraTransform();

 private:
  void UpdateLock(float dt);
  engine::Vector3 followPoint_, followVelocity_;
  float culledDistance_ = -1;
  float idleTime_ = 0;
  bool initialised_ = false;
  bool startBlending_ = false;
  engine::Ref<engine::Transform> lockTarget_;
  float lockHeightOffset_ = 0, lockSpeed_ = 0;
};

}  // namespace kit::chr
