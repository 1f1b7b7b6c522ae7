/*
 * Moves a camera around a followed point on the physics step. Look input changes mouseX (yaw) and
 * mouseY (pitch), both in degrees, and state changes set lerpState. CameraMovement then eases
 * currentState and distance, lets followPoint_ trail the target, applies the lock, tests for walls
 * and places the camera, in that order. Nothing moves without a current target, and Init must have
 * run before the first movement, so CameraMovement calls it when that has not happened.
 */
#include "kits/character/ThirdPersonCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace kit::chr {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Into (-360, 360) by a remainder: stepping by 360 never ends once a float is too large for a
// step of 360 to change it.
float WrapAngle(float angle) { return angle < -360 || angle > 360 ? std::fmod(angle, 360.0f) : angle; }
float ClampAngle(float angle, float min, float max) { return Mathf::Clamp(WrapAngle(angle), min, max); }
// A yaw limit is a window of world yaw: the angle is first taken the way round nearest the
// window's middle, so a look of 340 degrees is -20 inside a window of -67 to 35, not its edge.
float ClampYaw(float angle, float min, float max) {
  // The middle of -67 to 35 is -16, and 340 lies -4 from it the short way round, which gives -20;
  // a plain clamp would give 35.
  const float mid = (min + max) / 2;
  return Mathf::Clamp(mid + Mathf::DeltaAngle(mid, angle), min, max);
}
// Into [0, 360).
float RepeatAngle(float angle) {
  const float r = std::fmod(angle, 360.0f);
  return r < 0 ? r + 360 : r;
}
// An infinite or NaN turn counts as none, since mouseX and mouseY are running sums and would keep
// it for good.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
float StepLerp(float a, float b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
}  // namespace

void CameraState::Lerp(const CameraState& to, float t) {
  // The name changes on the first step, while the numbers are still on their way.
  name = to.name;
  defaultDistance = StepLerp(defaultDistance, to.defaultDistance, t);
  minDistance = StepLerp(minDistance, to.minDistance, t);
  maxDistance = StepLerp(maxDistance, to.maxDistance, t);
  height = StepLerp(height, to.height, t);
  right = StepLerp(right, to.right, t);
  forward = StepLerp(forward, to.forward, t);
  rotationOffSet = Vector3::Lerp(rotationOffSet, to.rotationOffSet, t);
  xMinLimit = StepLerp(xMinLimit, to.xMinLimit, t);
  xMaxLimit = StepLerp(xMaxLimit, to.xMaxLimit, t);
  yMinLimit = StepLerp(yMinLimit, to.yMinLimit, t);
  yMaxLimit = StepLerp(yMaxLimit, to.yMaxLimit, t);
  xMouseSensitivity = StepLerp(xMouseSensitivity, to.xMouseSensitivity, t);
  yMouseSensitivity = StepLerp(yMouseSensitivity, to.yMouseSensitivity, t);
  smooth = StepLerp(smooth, to.smooth, t);
}

engine::Transform& ThirdPersonCamera::CameraTransform() {
  return targetCamera ? targetCamera->transform() : transform();
}

void ThirdPersonCamera::Start() {
  engine::Behaviour::Start();
  if (!targetCamera) targetCamera = GetComponent<engine::Camera>();
  if (const CameraState* s = FindState(startState)) {
    lerpState = *s;
    currentState = *s;
  } else if (!states.empty()) {
    lerpState = states.front();
    currentState = states.front();
  }
  distance = currentState.defaultDistance;
  Init();
}

void ThirdPersonCamera::Init() {
  if (!currentTarget) currentTarget = mainTarget;
  if (!currentTarget) return;
  const engine::Transform& target = *currentTarget;
  followPoint_ = target.position() + Vector3::up * currentState.height;
  followVelocity_ = Vector3::zero;
  mouseX = target.eulerAngles().y;
  mouseY = 0;
  // Negative means not measured yet, so the next movement takes the wall distance as it is instead
  // of easing from an old one.
  culledDistance_ = -1;
  // Set before CameraMovement is called below, which would otherwise call Init again without end.
  initialised_ = true;
  startBlending_ = startSmooth;
  if (!startSmooth) CameraMovement();
}

void ThirdPersonCamera::SetMainTarget(const engine::Ref<engine::Transform>& target) {
  mainTarget = target;
  currentTarget = target;
  if (started()) Init();
}

const CameraState* ThirdPersonCamera::FindState(std::string_view name) const {
  for (const CameraState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void ThirdPersonCamera::ChangeState(std::string_view name, bool smooth) {
  const CameraState* s = FindState(name);
  if (!s) return;
  lerpState = *s;
  if (!smooth) {
    currentState = *s;
    distance = s->defaultDistance;
  }
  mouseY = ClampAngle(mouseY, s->yMinLimit, s->yMaxLimit);
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
  if (lockCamera) return;
  if (x != 0 || y != 0) idleTime_ = 0;
  // Wrapped before they are added, so no turn, however large, leaves the camera's angles
  // unusable.
  mouseX += WrapAngle(Finite(x * currentState.xMouseSensitivity));
  mouseY -= WrapAngle(Finite(y * currentState.yMouseSensitivity));
  mouseY = ClampAngle(mouseY, currentState.yMinLimit, currentState.yMaxLimit);
  // Full limits mean free turning, so 365 becomes 5; narrower ones keep the yaw inside their
  // window.
  if (currentState.xMinLimit <= -360 && currentState.xMaxLimit >= 360) mouseX = RepeatAngle(mouseX);
  else mouseX = ClampYaw(mouseX, currentState.xMinLimit, currentState.xMaxLimit);
}

void ThirdPersonCamera::Zoom(float scroll) {
  if (lockCamera || scroll == 0) return;
  currentState.defaultDistance =
      Mathf::Clamp(currentState.defaultDistance - scroll * 10, currentState.minDistance, currentState.maxDistance);
  // Written to both states, because CameraMovement pulls currentState toward lerpState and would
  // undo the zoom. The entries in states keep their own distance, so a later ChangeState drops the
  // zoom.
  lerpState.defaultDistance = currentState.defaultDistance;
}

void ThirdPersonCamera::SetLockTarget(const engine::Ref<engine::Transform>& target, float heightOffset, float speed) {
  lockTarget_ = target;
  lockHeightOffset_ = heightOffset;
  lockSpeed_ = speed;
}

void ThirdPersonCamera::RemoveLockTarget() { lockTarget_.reset(); }

void ThirdPersonCamera::FixedUpdate() { CameraMovement(); }

void ThirdPersonCamera::UpdateLock(float dt) {
  if (!lockTarget_) return;
  const Vector3 to = lockTarget_->position() + Vector3::up * lockHeightOffset_ - followPoint_;
  if (to.sqrMagnitude() < 1e-6f) return;
  const Vector3 e = Quaternion::LookRotation(to).eulerAngles();
  // A pitch read as 350 is really -10; left at 350 it would clamp to the upper limit, 80 by
  // default.
  float pitch = e.x > 180 ? e.x - 360 : e.x;
  mouseX = Mathf::LerpAngle(mouseX, e.y, lockSpeed_ * dt);
  mouseY = Mathf::Lerp(mouseY, ClampAngle(pitch, currentState.yMinLimit, currentState.yMaxLimit), lockSpeed_ * dt);
}

void ThirdPersonCamera::CameraMovement() {
  if (!currentTarget) return;
  if (!initialised_) Init();
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Transform& target = *currentTarget;

  // Each step covers a share of what is left: 6 at a step of 0.02 s is 12 percent, so the easing
  // slows as it nears lerpState.
  if (smoothBetweenState > 0) currentState.Lerp(lerpState, smoothBetweenState * dt);
  else currentState = lerpState;
  distance = Mathf::Lerp(distance, currentState.defaultDistance, currentState.smooth * dt);

  // Follow the target with a lag of smoothDamp steps.
  const Vector3 wanted = target.position() + Vector3::up * currentState.height;
  // followVelocity_ carries the speed from step to step. A smoothDamp of 6 at steps of 0.02 s is a
  // smoothing time of 0.12 s.
  if (smoothDamp > 0) followPoint_ = Vector3::SmoothDamp(followPoint_, wanted, followVelocity_, smoothDamp * dt, Mathf::Infinity, dt);
  else followPoint_ = wanted;

  // Turn behind the target after a while without look input.
  idleTime_ += dt;
  // A lock target steers the yaw as well, so the turn behind the target is left out while one is
  // set.
  if (autoBehindTarget && idleTime_ >= behindTargetDelay && !lockTarget_)
    mouseX = Mathf::LerpAngle(mouseX, target.eulerAngles().y, behindTargetSmoothRotation * dt);
  UpdateLock(dt);

  const Quaternion look = Quaternion::Euler(mouseY + mouseOffsetY + currentState.rotationOffSet.x,
                                            mouseX + mouseOffsetX + currentState.rotationOffSet.y,
                                            currentState.rotationOffSet.z);
  const Vector3 pivot = followPoint_ + (look * Vector3::right) * currentState.right;
  // The sign of forward picks the side and its size scales the distance: -1 puts the camera behind
  // at full distance.
  const Vector3 back = look * Vector3::forward * Mathf::Sign(currentState.forward);
  float wantedDistance = distance * Mathf::Abs(currentState.forward);

  // Walls between the target and the camera pull it in; it eases back out.
  float free = wantedDistance;
  engine::RaycastHit hit;
  const Vector3 head = target.position() + Vector3::up * currentState.height;
  const Vector3 toPivot = pivot - head;
  // The shoulder offset can carry the pivot into or past a wall, so the way from the head to it is
  // tested first. If that is blocked, the camera gets no distance from the pivot at all.
  if (toPivot.sqrMagnitude() > 1e-6f &&
      engine::Physics::SphereCast(head, checkHeightRadius, toPivot.normalized(), hit, toPivot.magnitude(), cullingLayer,
                                  engine::QueryTriggerInteraction::Ignore))
    free = 0;
  else if (engine::Physics::SphereCast(pivot, checkHeightRadius, back, hit, wantedDistance + clipPlaneMargin,
                                       cullingLayer, engine::QueryTriggerInteraction::Ignore))
    free = Mathf::Max(0.0f, hit.distance - clipPlaneMargin);
  // Pulling in happens at once, so the camera does not spend steps behind the wall; only a growing
  // distance is eased.
  if (culledDistance_ < 0 || free < culledDistance_) culledDistance_ = free;
  else culledDistance_ = Mathf::Lerp(culledDistance_, free, currentState.smooth * dt);

  engine::Transform& cam = CameraTransform();
  const Vector3 place = pivot + back * culledDistance_;
  const Quaternion facing = Quaternion::LookRotation(look * Vector3::forward);
  if (startBlending_) {
    // From wherever it stood, the camera eases onto the target the first time.
    cam.SetPosition(Vector3::Lerp(cam.position(), place, startSmoothFactor * dt));
    cam.SetRotation(Quaternion::Slerp(cam.rotation(), facing, startSmoothFactor * dt));
    // Each step covers only a share of the remaining way, so being within 0.01 counts as arrival;
    // after that the camera is placed directly.
    if ((cam.position() - place).magnitude() < 0.01f) startBlending_ = false;
    return;
  }
  cam.SetPosition(place);
  cam.SetRotation(facing);
}

}  // namespace kit::chr
