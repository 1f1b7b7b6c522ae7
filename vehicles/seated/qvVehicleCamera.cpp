/*
 * Moves the vehicle camera in one of three views: on the inside pivot, on the outside pivot, or
 * orbiting the target in world space. SetMainTarget checks and stores the target, pivots and mode
 * data and picks the first view. Update then adds the player's input to the look angles, and the
 * pass named by the current mode's data eases the camera towards them. The mode data is shared
 * with whoever passed it in, so the orbit distance written here changes their object too.
 */
#include "vehicles/seated/qvVehicleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
// Dropping the world pose and clearing the local one puts the camera exactly on the parent,
// looking along its axes.
void Hang(Transform& me, const Ref<Transform>& parent) {
  me.SetParent(parent.get(), false);
  me.SetLocalPosition(Vector3::zero);
  me.SetLocalRotation(Quaternion::identity);
  me.SetLocalScale(Vector3::one);
}
// The horizontal angle turns about Y and the vertical one about X: a look of (30, 10) is a yaw of
// 30 and a pitch of 10, with no roll.
Quaternion LookRotationOf(const Vector2& look) { return Quaternion::Euler(look.y, look.x, 0); }
}  // namespace

// The camera stays where it is in the world. Mode None has no data, so the update passes stop
// moving it.
void qvVehicleCamera::Release() {
  transform().SetParent(static_cast<Transform*>(nullptr), true);
  cameraMode = VehicleCameraMode::None;
}

const qvCameraModeData* qvVehicleCamera::Data(VehicleCameraMode mode) const {
  switch (mode) {
    case VehicleCameraMode::Inside: return insideModeData.get();
    case VehicleCameraMode::Outside: return outsideModeData.get();
    case VehicleCameraMode::Orbit: return orbitModeData.get();
    default: return nullptr;
  }
}

bool qvVehicleCamera::Usable(VehicleCameraMode mode) const {
  const qvCameraModeData* d = Data(mode);
  return d && d->useMode;
}

void qvVehicleCamera::SetMainTarget(Ref<Transform> target, VehicleCameraMode mode, Ref<Transform> inside,
                                    Ref<Transform> outside, std::shared_ptr<qvInsideModeData> insideData,
                                    std::shared_ptr<qvOutsideModeData> outsideData,
                                    std::shared_ptr<qvOrbitModeData> orbitData) {
  if (mainTarget && !target) {
    Release();
    return;
  }
  if (!insideData && !outsideData && !orbitData) {
    if (debugMode) Log::Error("All camera modes are not available. Please set at least one!");
    Release();
    return;
  }
  // Checked before anything is stored, so a refused call keeps the old target and data but still
  // ends the current view.
  const char* error = nullptr;
  if (mode == VehicleCameraMode::Inside && (!inside || !insideData)) error = "Camera InsidePivot or InsideModeData is null";
  if (mode == VehicleCameraMode::Outside && (!outside || !outsideData))
    error = "Camera OutsidePivot or OutsideModeData is null";
  if (mode == VehicleCameraMode::Orbit && !orbitData) error = "Camera OrbitModeData is null";
  if (error) {
    if (debugMode) Log::Error(error);
    Release();
    return;
  }
  mainTarget = target;
  insidePivot = inside;
  outsidePivot = outside;
  insideModeData = std::move(insideData);
  outsideModeData = std::move(outsideData);
  orbitModeData = std::move(orbitData);
  // Orbit benefits from this as well: it is let go below with its world pose kept, and eases out
  // from the inside pivot.
  Hang(transform(), insidePivot);
  cameraMode = mode;
  // Starts halfway, less the near plane: a range of 4 to 10 and a near plane of 0.3 give 6.7.
  if (orbitModeData && localCamera)
    orbitModeData->distance.current = (orbitModeData->distance.min + orbitModeData->distance.max) / 2 -
                                      localCamera->nearClipPlane();
  // Angles built up on an earlier target must not turn the new view.
  input = look = Vector2::zero;
  // The starting view sits where the view button would put it.
  if (mode == VehicleCameraMode::Outside) Hang(transform(), outsidePivot);
  else if (mode == VehicleCameraMode::Orbit) transform().SetParent(static_cast<Transform*>(nullptr), true);
}

// The look angles carry over to the new view and CameraInput clamps them to its limits. The pivot
// views jump to their place, while Orbit glides from the present pose.
void qvVehicleCamera::Enter(VehicleCameraMode mode) {
  cameraMode = mode;
  if (mode == VehicleCameraMode::Inside) Hang(transform(), insidePivot);
  else if (mode == VehicleCameraMode::Outside) Hang(transform(), outsidePivot);
  else if (mode == VehicleCameraMode::Orbit) transform().SetParent(static_cast<Transform*>(nullptr), true);
}

void qvVehicleCamera::FixedUpdate() {
  if (!Ready()) return;
  dt_ = Time::fixedDeltaTime();
  UpdateCameraMode(qvUpdateMode::PhysicsStep);
}

void qvVehicleCamera::Update() {
  if (!Ready()) return;
  // The view changes first, so the input below is clamped to the new view's limits and the lean
  // shares are worked out before InsideCameraMode reads them.
  ChangeCameraViewInput();
  CameraInput();
  dt_ = Time::deltaTime();
  UpdateCameraMode(qvUpdateMode::Frame);
}

void qvVehicleCamera::LateUpdate() {
  if (!Ready()) return;
  dt_ = Time::deltaTime();
  UpdateCameraMode(qvUpdateMode::LateFrame);
}

void qvVehicleCamera::UpdateCameraMode(qvUpdateMode pass) {
  const qvCameraModeData* d = Data(cameraMode);
  // All three engine callbacks come through here; the check lets just one of them move the camera,
  // so the easing is not applied several times a frame.
  if (!d || d->updateMode != pass) return;
  switch (cameraMode) {
    case VehicleCameraMode::Inside: InsideCameraMode(dt_); break;
    case VehicleCameraMode::Outside: OutsideCameraMode(dt_); break;
    case VehicleCameraMode::Orbit: OrbitCameraMode(dt_); break;
    default: break;
  }
}

void qvVehicleCamera::ChangeCameraViewInput() {
  if (lockCameraInput || cameraMode == VehicleCameraMode::None || !changeCameraViewInput.useInput) return;
  if (!changeCameraViewInput.GetButtonDown()) return;
  if (!Data(cameraMode)) return;
  using M = VehicleCameraMode;
  // The order is Inside, Outside, Orbit and round again, passing over a view that is not usable.
  // From Inside with Outside switched off, the button goes to Orbit; with both others off, nothing
  // changes.
  M first = M::None, second = M::None;
  switch (cameraMode) {
    case M::Inside: first = M::Outside, second = M::Orbit; break;
    case M::Outside: first = M::Orbit, second = M::Inside; break;
    case M::Orbit: first = M::Inside, second = M::Outside; break;
    default: return;
  }
  if (Usable(first)) Enter(first);
  else if (Usable(second)) Enter(second);
}

void qvVehicleCamera::CameraZoomInput() {
  if (!cameraZoomInput.useInput || cameraMode != VehicleCameraMode::Orbit || !orbitModeData) return;
  auto& d = orbitModeData->distance;
  // A positive axis brings the camera nearer: distance 7, axis 0.5 and zoom speed 4 give 5, if
  // that lies within the range.
  d.current = Mathf::Clamp(d.current - cameraZoomInput.GetAxis() * orbitModeData->zoomSpeed, d.min, d.max);
}

void qvVehicleCamera::CameraInput() {
  input = Vector2::zero;
  if (!lockCameraInput) {
    if (cameraXInput.useInput) input.x = cameraXInput.GetAxis();
    if (cameraYInput.useInput) input.y = cameraYInput.GetAxis();
  }
  if (invertCameraInputHorizontal) input.x = -input.x;
  if (invertCameraInputVertical) input.y = -input.y;
  // The angles add up over frames, so with input locked the view holds its direction.
  look += input;
  const qvCameraModeData* d = Data(cameraMode);
  if (!d) return;
  const float h = d->rotationLimit.horizontal.origin;
  const float vmin = d->rotationLimit.vertical.min, vmax = d->rotationLimit.vertical.max;
  switch (cameraMode) {
    case VehicleCameraMode::Inside:
      look.x = Mathf::Clamp(look.x, -h, h);
      look.y = Mathf::Clamp(look.y, vmin, vmax);
      // A signed share of the limit: with a limit of 60, a look of -30 gives -0.5. A limit of 0
      // would divide by zero, so it gives 0.
      xLimitProportion = h == 0 ? 0 : Mathf::Clamp01(Mathf::Abs(look.x) / h) * (look.x < 0 ? -1.0f : 1.0f);
      yMaxLimitProportion = look.y > 0 && vmax != 0 ? Mathf::Clamp01(Mathf::Abs(look.y) / vmax) : 0;
      break;
    case VehicleCameraMode::Outside:
      look.x = Mathf::Clamp(look.x, -h, h);
      look.y = Mathf::Clamp(look.y, vmin, vmax);
      xLimitProportion = yMaxLimitProportion = -1;
      break;
    case VehicleCameraMode::Orbit:
      // The horizontal angle has no limit here, so the camera can go all the way round the target.
      look.y = Mathf::Clamp(look.y, vmin, vmax);
      xLimitProportion = yMaxLimitProportion = -1;
      break;
    default: break;
  }
}

void qvVehicleCamera::InsideCameraMode(float dt) {
  const qvInsideModeData& d = *insideModeData;
  const float sx = xLimitProportion * d.xMoveLookRange;
  const float sy = yMaxLimitProportion * d.yMaxMoveLookRange;
  Vector3 goal;
  // Turning the head also shifts it sideways, except within the dead range. With a range of 0.2
  // and a dead range of 0.05, a share of -0.5 moves it by -0.1, while a share of 0.2 gives 0.04
  // and no shift.
  goal.x = Mathf::Abs(sx) > d.xMoveLookDeadRange ? Mathf::Min(sx, d.xMoveLookRange) : 0;
  if (Mathf::Abs(sy) > d.yMoveLookDeadRange) {
    goal.y = Mathf::Min(sy, d.yMaxMoveLookRange);
    goal.z = insidePivot ? insidePivot->localPosition().z : 0;
  }
  Transform& me = transform();
  // The factor is the part of the remaining way covered in this step: speed 5 and 0.02 seconds
  // give 0.1. The clamp makes a very long step land on the goal, not beyond it.
  me.SetLocalPosition(Vector3::Lerp(me.localPosition(), goal, Mathf::Clamp01(d.positioningSpeed * dt)));
  me.SetLocalRotation(Quaternion::Lerp(me.localRotation(), LookRotationOf(look), Mathf::Clamp01(d.rotationLimit.rotationSpeed * dt)));
}

// Only the rotation is eased; the position stays on the pivot, where Hang put it.
void qvVehicleCamera::OutsideCameraMode(float dt) {
  Transform& me = transform();
  me.SetLocalRotation(Quaternion::Lerp(me.localRotation(), LookRotationOf(look),
                                       Mathf::Clamp01(outsideModeData->rotationLimit.rotationSpeed * dt)));
}

void qvVehicleCamera::OrbitCameraMode(float dt) {
  qvOrbitModeData& d = *orbitModeData;
  Transform& me = transform();
  // The look is added to the target's own rotation, so the camera swings round with the vehicle.
  const Quaternion goalRotation = mainTarget->rotation() * LookRotationOf(look);
  me.SetRotation(Quaternion::Slerp(me.rotation(), goalRotation, Mathf::Clamp01(d.rotationLimit.rotationSpeed * dt)));
  // Taken from the eased rotation, not the goal, so the camera's place matches the way it faces
  // now.
  const Vector3 back = me.rotation() * Vector3(0, 0, -1);
  CameraZoomInput();
  // The zoom above is already counted in. With the target at the origin, offset (0, 1, 0), no
  // rotation and distance 6, the goal is (0, 1, -6). The offset follows the world's axes, not the
  // target's.
  const Vector3 goal = mainTarget->position() + d.mainTargetOffset + back * d.distance.current;
  me.SetPosition(Vector3::Lerp(me.position(), goal, Mathf::Clamp01(d.followSpeed * dt)));
}

}  // namespace com::tarvel::games
