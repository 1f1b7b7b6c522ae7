// Swimming: steering, speeds, turning and moving the body, the capsule, gravity and drag, the
// ground under the hero, his depth, and the foot splashes.
#include <cmath>

#include "abilities/swimming/qvSwimming.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/Footstep.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvParticlePlayer.h"
#include "shell/toolkit/qvParticleSizeAdjust.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;

namespace {

// The camera's forward laid level: its right turned a quarter back about up (not normalised).
Vector3 LevelForward(const Vector3& right) { return Quaternion::AngleAxis(-90, Vector3::up) * Vector3(right.x, 0, right.z); }

}  // namespace

// Turns input into a swim state and a unit moveDirection, which SetTargetSpeed, UpdateRotation and
// UpdateMovement then work from. The up button wins over the down button, and both win over the
// axes.
void qvSwimming::SwimmingInput() {
  // The last test relies on the order of the enum: states declared after SwimDown take no
  // steering.
  if (swimMode == M::DivingAboveWater || swimMode == M::DivingJump || swimState > S::SwimDown) return;
  kit::chr::IMotor* m = Motor();
  const float dt = qvTime::deltaTime();
  const float h = horizontalInput.GetAxisRaw(), v = verticalInput.GetAxisRaw();
  // The motor gets the raw axes, which also decide the state, while the smoothed ones below shape
  // the direction and the animation.
  m->input = {h, v};
  inputSmooth = Vector3::SmoothDamp(inputSmooth, Vector3(h, 0, v), inputSmoothVel, moveInputSmooth * dt,
                                    Mathf::Infinity, dt);
  // Capped because a diagonal is longer than 1: (1, 1) has a length of about 1.41.
  m->inputMagnitude = Mathf::Min(1.0f, inputSmooth.magnitude());

  const auto cam = CameraTransform();
  const Vector3 camRight = cam ? cam->right() : transform().right();
  const Vector3 camForward = cam ? cam->forward() : transform().forward();
  const auto setState = [&](S state) {
    // A dash keeps its state until it finishes; steering meanwhile changes only moveDirection.
    if (swimState != S::SwimDash) SetSwimState(state);
  };
  if (upInput.GetButton()) {
    if (WaterSurfaceTargetY() < WaterSurfaceLevel()) {
      setState(S::SwimUp);
      moveDirection = Vector3::up;
    } else {
      moveDirection = Vector3::zero;  // already at the surface: nowhere further up
    }
  } else if (downInput.GetButton()) {
    setState(S::SwimDown);
    moveDirection = Vector3::down;
  } else if (swimMode == M::AboveWater) {
    setState(KVXMath::IsCircaZero(m->input) ? S::None : S::Swim);
    // Built from the camera's right because its forward has hardly any level part when looking
    // straight down: a right of (1, 0, 0) gives a forward of (0, 0, 1).
    const Vector3 f = LevelForward(camRight);
    moveDirection = Vector3(camRight.x * inputSmooth.x + f.x * inputSmooth.z, 0, camRight.z * inputSmooth.x + f.z * inputSmooth.z);
  } else if (h != 0 && v == 0) {
    setState(S::Swim);
    // Pure sideways input follows the hero's own axes instead of the camera's.
    moveDirection = transform().right() * inputSmooth.x + transform().forward() * inputSmooth.z;
  } else if (v != 0) {
    // Under water the hero swims where the camera looks, up and down too.
    setState(S::Swim);
    moveDirection = camRight * inputSmooth.x + camForward * inputSmooth.z;
  } else {
    setState(S::None);
    moveDirection = Vector3::zero;
  }
  // Unit length, so the pace comes from the swim speed alone and not from how far the stick is
  // pushed.
  moveDirection = moveDirection.normalized();

  if (engine::Animator* a = SwimAnimator()) {
    a->SetFloat("HorizontalInput", inputSmooth.x, animatorSmooth, dt);
    a->SetFloat("VerticalInput", inputSmooth.z, animatorSmooth, dt);
    a->SetFloat("InputMagnitude", m->inputMagnitude, animatorSmooth, dt);
  }
}

void qvSwimming::SetTargetSpeed() {
  const float sprint = SwimSprint() ? sprintSpeedMultiplier : 1;
  const auto facing = [&] {
    // The hero turns toward the direction first, then sets off.
    targetSwimSpeed = Vector3::Dot(transform().forward(), moveDirection) > 0.7f ? swimSpeed * sprint : 0;
  };
  // Decided before CanSwimMove(), so a surface dive gets its speed whatever that answers.
  if (swimMode == M::DivingAboveWater) return facing();
  if (!CanSwimMove()) {
    targetSwimSpeed = 0;
    return;
  }
  switch (swimState) {
    case S::Swim: facing(); break;
    case S::SwimUp: targetSwimSpeed = swimUpSpeed * sprint; break;
    case S::SwimDown: targetSwimSpeed = swimDownSpeed * sprint; break;
    // Also covers the dash, whose velocity SwimDashControl sets by itself.
    default: targetSwimSpeed = 0; break;
  }
}

void qvSwimming::UpdateSpeed() {
  const float dt = qvTime::deltaTime();
  // currentSwimSpeedVel carries the smoothing from one call to the next, so it must not be reset
  // or shared in between.
  currentSwimSpeed = Mathf::SmoothDamp(currentSwimSpeed, targetSwimSpeed, currentSwimSpeedVel, swimSpeedSmooth * dt,
                                       Mathf::Infinity, dt);
}

void qvSwimming::UpdateRotation() {
  const float step = qvTime::fixedDeltaTime();
  if (swimState == S::SwimUp || swimState == S::SwimDown) {
    const auto cam = CameraTransform();
    // Going straight up or down gives no heading, so the hero levels out and faces the way the
    // camera looks.
    Vector3 f = LevelForward(cam ? cam->right() : transform().right());
    if (f.sqrMagnitude() < 1e-10f) return;
    rb->SetRotation(Quaternion::Slerp(rb->rotation(), Quaternion::LookRotation(f), resetPoseSpeed * step));
    return;
  }
  // With no direction the heading is kept, as LookRotation needs a vector with length.
  if (moveDirection.sqrMagnitude() < 1e-10f) return;
  if (swimMode == M::AboveWater) {
    // On the surface he turns at a steady rate in radians: a rotationSpeed of 5 and a 0.02 s step
    // give 0.1, almost 6 degrees. The Slerp used under water slows down as it closes in.
    const Vector3 turned = Vector3::RotateTowards(transform().forward(), moveDirection, rotationSpeed * step, 0);
    rb->MoveRotation(Quaternion::LookRotation(turned));
  } else if (swimMode == M::UnderWater) {
    // Without forward or backward input the separate turning speed for sideways swimming applies.
    const float s = Motor()->input.y == 0 ? rotationAtSpotSpeed : rotationSpeed;
    rb->SetRotation(Quaternion::Slerp(rb->rotation(), Quaternion::LookRotation(moveDirection), s * step));
  }
}

void qvSwimming::UpdateMovement(float deltaTime) {
  // Still coming down from a fall: the braking of the physics step has the body.
  if (swimMode == M::DivingAboveWater || Motor()->verticalVelocity < 0) return;
  // Speed is multiplied by deltaTime to give the velocity, so speed values are large: 200 with a
  // 0.02 s step gives 4 units per second. A hero who cannot move loses a share of his velocity
  // instead; a resetPoseSpeed of 5 takes 10% per step.
  Vector3 v = CanSwimMove() ? moveDirection * (currentSwimSpeed * deltaTime)
                            : rb->velocity() * (1 - Mathf::Clamp01(resetPoseSpeed * deltaTime));
  if (swimMode == M::AboveWater && (swimState == S::None || swimState == S::Swim)) {
    // The chest point settles on the surface.
    engine::Transform& t = transform();
    const Vector3 p = t.position();
    // The root must sit below the surface by the chest's distance: with the surface at 10 and a
    // distance of 1.2 it eases to 8.8, and a matchSurfaceSpeed of 10 closes a fifth of the gap per
    // 0.02 s step.
    const Vector3 onSurface(p.x, WaterSurfaceLevel() - WaterSurfaceTargetDistance(), p.z);
    t.SetPosition(Vector3::Lerp(p, onSurface, Mathf::Clamp01(matchSurfaceSpeed * deltaTime)));
    // Vertical speed would work against the settling above.
    v.y = 0;
  }
  rb->SetVelocity(v);
}

// Takes the tilt out of the pose and keeps the heading, either at once or by a part of the way per
// physics step.
void qvSwimming::ResetPose(bool immediate) {
  engine::Transform& t = transform();
  Vector3 forward = t.forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < 1e-10f) return;  // straight up or down: no way to tell which way to face
  const Quaternion level = Quaternion::LookRotation(forward.normalized());
  if (immediate) t.SetRotation(level);
  else t.SetRotation(Quaternion::Slerp(t.rotation(), level, resetPoseSpeed * qvTime::fixedDeltaTime()));
}

void qvSwimming::UpdateGroundDetection() {
  // Stays zero unless the hero swims or dashes, so in the other states the cast starts at his
  // root.
  Vector3 origin;
  if (swimState == S::Swim || swimState == S::SwimDash) {
    // A lying body has its centre away from the root: a centre at 0.9 and a caster radius of 0.3
    // start the cast at 0.6.
    if (swimMode == M::AboveWater) origin = Vector3::up * (swimAboveWaterColliderCenter.y - groundCaster.radius);
    else if (swimMode == M::UnderWater) origin = Vector3::up * (swimUnderWaterColliderCenter.y - groundCaster.radius);
    else origin = groundCaster.origin;
  }
  groundCaster.origin = origin;
  // DrownedBodyStep reads this result to tell when the body has reached the bottom.
  groundCaster.Cast(transform(), Vector3::down, groundLayerMask, engine::QueryTriggerInteraction::Ignore, this, debugMode);
}

void qvSwimming::UpdateCharacterWaterDepth() {
  if (!IsInWater()) {
    characterWaterDepth = 0;
    return;
  }
  // Upright, the depth is taken from the root: surface 10 and root 7 give 3. Lying, it is taken
  // from the underside of the body: a target point at 8.5 and a radius of 0.3 give 1.8.
  if (capsuleCollider->direction() == 1) characterWaterDepth = WaterSurfaceLevel() - transform().position().y;
  else if (capsuleCollider->direction() == 2)
    characterWaterDepth = WaterSurfaceLevel() - (WaterSurfaceTargetY() - capsuleCollider->radius());
}

// Fits capsule and camera to the current mode and state, so both must be set before the call. The
// order of the cases matters: dash and drowning are tested before the general swim modes, which
// would also match them.
void qvSwimming::SetSwimCapsuleCollider() {
  kit::chr::IMotor* m = Motor();
  engine::CapsuleCollider& c = *capsuleCollider;
  if (c.height() != m->defaultHeight) c.SetHeight(m->defaultHeight);
  const auto shape = [&](int direction, const Vector3& centre) {
    // The collider is written only where it differs, so repeated calls with the same state leave
    // it alone.
    if (c.direction() != direction) c.SetDirection(direction);
    if (c.center() != centre) c.SetCenter(centre);
  };
  const auto camera = [&](const std::string& state) {
    // An empty camera state name keeps the camera as it is.
    if (!state.empty()) tpInput->ChangeCameraState(state, true);
  };
  const Vector3& lying = swimMode == M::AboveWater ? swimAboveWaterColliderCenter : swimUnderWaterColliderCenter;
  if (swimState == S::SwimDash) {
    // The exact comparison holds for dashes along a vertical stroke, whose direction is the
    // constant itself; a slanted one uses the lying capsule.
    const bool vertical = dashDirection == Vector3::up || dashDirection == Vector3::down;
    shape(vertical ? 1 : 2, vertical ? swimColliderCenter : lying);
  } else if (swimState == S::Drown) {
    shape(1, m->defaultCenter);
    tpInput->ResetCameraState();
  } else if (swimMode != M::None && swimState == S::Swim) {
    shape(2, lying);
    if (swimMode == M::AboveWater) camera(swimAboveWaterCameraState);
    else if (swimMode == M::UnderWater) camera(swimUnderWaterCameraState);
  } else if (swimMode != M::None) {
    shape(1, swimColliderCenter);
    camera(swimIdleCameraState);
  } else {
    shape(1, m->defaultCenter);
    camera(swimIdleCameraState);
  }
}

void qvSwimming::SetSwimRigidbody() {
  if (swimMode == M::AboveWater || swimMode == M::UnderWater) {
    // A swimmer floats without gravity, but a drowned one sinks. Mode and state must be set before
    // this call.
    rb->SetUseGravity(swimState == S::Drown);
    rb->SetDrag(swimDrag);
  } else {
    // On land and in both kinds of dive the hero falls normally, with the drag he had outside the
    // water.
    rb->SetUseGravity(true);
    rb->SetDrag(origianlDrag);
  }
}

void qvSwimming::SetWaterFootstepVolume(bool inWaterNow) {
  if (!footStep || !disableFootstepInWater) return;
  // Silences the footsteps in water and puts the stored volume back on leaving it.
  footStep->volume = inWaterNow ? 0 : oldFootStepVolume;
}

void qvSwimming::PlayFootWaterSplash(bool leftFoot) {
  if (!footStep || !swimWaterSplashFXPrefab || swimMode != M::AboveWater || swimState != S::Swim) return;
  // Weak strokes make no splash; the smoothed input has to reach three quarters.
  if (Motor()->inputMagnitude < 0.75f) return;
  const auto& foot = leftFoot ? footStep->leftFootTrigger : footStep->rightFootTrigger;
  if (!foot) return;
  const Vector3 at = foot->transform().position();
  engine::GameObject& splash =
      engine::Instantiate(*swimWaterSplashFXPrefab, Vector3(at.x, WaterSurfaceLevel(), at.z), transform().rotation());
  // The copy is activated only when it carries a player to run it.
  if (auto player = splash.GetComponent<qvParticlePlayer>()) {
    splash.SetActive(true);
    player->Play();
  }
}

bool qvSwimming::IsInForward(const engine::Transform& target, float angleToCompare) {
  // Compares the two facing directions, not the direction to the target: a target behind the hero
  // still passes if it faces the same way.
  return Vector3::Angle(transform().forward(), target.forward()) <= angleToCompare;
}

void qvSwimming::SpawnDivingSplash() {
  const float fall = Motor()->verticalVelocity;
  // Falling speeds are negative, so "greater" means slower: with a threshold of -7 a fall at -5
  // makes no splash, and one at -10 gives a size ratio of about 1.43.
  if (!divingWaterSplashFXPrefab || fall > waterSplashVelocity) return;
  const Vector3 p = transform().position();
  engine::GameObject& splash =
      engine::Instantiate(*divingWaterSplashFXPrefab, Vector3(p.x, WaterSurfaceLevel(), p.z), transform().rotation());
  // 1 at the threshold, larger for faster falls.
  if (auto size = splash.GetComponent<qvParticleSizeAdjust>())
    size->SetSizeRatio(std::fabs(KVXMath::Remap(fall, 0, waterSplashVelocity, 0, 1)));
  splash.SetActive(true);
}

}  // namespace com::tarvel::games
