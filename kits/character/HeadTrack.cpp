/*
 * Turns a head bone sideways toward a point in front of the camera, smoothed over time. Start
 * finds the bone and places the look point ahead of the body. LateUpdate then eases that point
 * toward the camera's, has LookAngles convert it to clamped angles, and writes the weighted yaw to
 * the bone. The look point and the angles both carry over between frames.
 */
#include "kits/character/HeadTrack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace kit::chr {

using namespace engine;

void HeadTrack::Start() {
  if (!head)
    if (auto a = GetComponent<Animator>()) head = a->GetBoneTransform(HumanBodyBones::Head);
  currentLookPosition = transform().position() + transform().forward() * distanceToLook;
}

Vector2 HeadTrack::LookAngles(const Vector3& point) const {
  const Vector3 from = head ? head->position() : transform().position();
  const Vector3 local = transform().InverseTransformDirection(point - from);
  if (local.sqrMagnitude() < 1e-8f) return Vector2::zero;
  // Yaw is 0 straight ahead and grows toward local +x: a point directly to that side gives 90,
  // which the default limit cuts to 80.
  const float yaw = Mathf::Atan2(local.x, local.z) * Mathf::Rad2Deg;
  const float flat = Mathf::Sqrt(local.x * local.x + local.z * local.z);
  const float pitch = -Mathf::Atan2(local.y, flat) * Mathf::Rad2Deg;
  return {Mathf::Clamp(yaw, horizontalAngleLimit.x, horizontalAngleLimit.y),
          Mathf::Clamp(pitch, verticalAngleLimit.x, verticalAngleLimit.y)};
}

void HeadTrack::LateUpdate() {
  Ref<Camera> cam = cameraMain ? cameraMain : Camera::main();
  if (!cam || !head) return;
  const Transform& view = cam->transform();
  const Vector3 goal = view.position() + view.forward() * distanceToLook;
  // With smooth at 10, a 0.02 s frame closes 0.2 of the gap; the clamp stops frames longer than
  // 0.1 s from overshooting.
  const float k = Mathf::Clamp01(smooth * Time::deltaTime());
  currentLookPosition = Vector3::Lerp(currentLookPosition, goal, k);
  const Vector2 want = LookAngles(currentLookPosition);
  angles_ = Vector2(Mathf::Lerp(angles_.x, want.x, k), Mathf::Lerp(angles_.y, want.y, k));
  const float weight = isAiming ? aimingHeadWeight : isStrafing ? strafeHeadWeight : freeHeadWeight;
  // The head's yaw is ours (the hero's clips pose only its pitch), so it is set, never added up.
  const Vector3 e = head->localEulerAngles();
  head->SetLocalEulerAngles({e.x, angles_.x * weight, e.z});
}

}  // namespace kit::chr
