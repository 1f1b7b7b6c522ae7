/*
 * Places the camera in LateUpdate, after the car has moved, from the target's transform and the
 * current mode. ThirdPerson trails a smoothed yaw behind the car and adds the drag orbit on top,
 * while Cinematic holds a world-space spot and zooms. The two share snap_, which makes the next
 * third-person frame jump behind the car instead of swinging there, and spotSet_, which forces a
 * new cinematic spot when cleared. Without a target nothing moves.
 */
#include "kits/carphysics/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "kits/vin/VirtualInput.h"

namespace kit::car {

using namespace engine;

namespace {
constexpr float kReturnSpeed = 180;  // degrees per second back behind the car
constexpr float kMinPitch = -10, kMaxPitch = 60;
constexpr float kFieldOfView = 60;
}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Op("ChangeCamera", &Camera::ChangeCamera).Op("RemoveTarget", &Camera::RemoveTarget);
  t.ExecutionOrder(1100);  // after the car has moved and taken its record
}

void Camera::SetTarget(GameObject& car) { SetTarget(Ref<Transform>(car.transform())); }

void Camera::SetTarget(const Ref<Transform>& car) {
  target = car;
  snap_ = true;
  spotSet_ = false;
  orbitYaw_ = orbitPitch_ = 0;
}

void Camera::RemoveTarget() { target.reset(); }

void Camera::ChangeCamera() {
  mode = (mode == Mode::ThirdPerson && useCinematic) ? Mode::Cinematic : Mode::ThirdPerson;
  spotSet_ = false;
  snap_ = true;
}

void Camera::LateUpdate() {
  if (!target) return;
  if (mode == Mode::Cinematic && useCinematic) Cinematic();
  else ThirdPerson(Time::deltaTime());
}

void Camera::ThirdPerson(float dt) {
  const Vector3 heading = target->forward();
  const float carYaw = std::atan2(heading.x, heading.z) * Mathf::Rad2Deg;
  // Clamp01 stops a long frame from overshooting the heading. At followSpeed 4 and dt 0.02 the
  // view closes 8% of the remaining angle.
  yaw_ = snap_ ? carYaw : Mathf::LerpAngle(yaw_, carYaw, Mathf::Clamp01(followSpeed * dt));

  if (useOrbitInThirdPerson) {
    const float dx = vin::GetAxis(orbitXAxis), dy = vin::GetAxis(orbitYAxis);
    if (std::fabs(dx) > 1e-4f || std::fabs(dy) > 1e-4f) {
      // Keeps the yaw in [-180, 180): 170 plus a drag of 20 gives 370 after the shift, 10 after
      // Repeat, so -170. The return to 0 then goes the short way round.
      orbitYaw_ = Mathf::Repeat(orbitYaw_ + dx * orbitSensitivity + 180, 360) - 180;
      orbitPitch_ = Mathf::Clamp(orbitPitch_ - dy * orbitSensitivity, kMinPitch, kMaxPitch);
      idle_ = 0;
    } else if ((idle_ += dt) >= orbitReturnDelay) {
      orbitYaw_ = Mathf::MoveTowardsAngle(orbitYaw_, 0, kReturnSpeed * dt);
      orbitPitch_ = Mathf::MoveTowards(orbitPitch_, 0, kReturnSpeed * dt);
    }
  } else {
    orbitYaw_ = orbitPitch_ = 0;
  }

  const Vector3 look = target->position() + Vector3::up * (thirdPersonHeight * 0.5f);
  const Quaternion around = Quaternion::Euler(orbitPitch_, yaw_ + orbitYaw_, 0);
  const Vector3 at = target->position() + Vector3::up * thirdPersonHeight + around * Vector3(0, 0, -thirdPersonDistance);
  transform().SetPosition(at);
  transform().LookAt(look);
  if (auto lens = GetComponent<engine::Camera>()) lens->SetFieldOfView(kFieldOfView);
  snap_ = false;
}

void Camera::Cinematic() {
  const Vector3 car = target->position();
  if (!spotSet_ || Vector3::Distance(spot_, car) > cinematicRange) {
    // Ahead of the car and to its side, a little up: it drives past.
    spot_ = car + target->forward() * (cinematicRange * 0.5f) + target->right() * 6 + Vector3::up * 1.6f;
    spotSet_ = true;
  }
  transform().SetPosition(spot_);
  transform().LookAt(car + Vector3::up * 0.6f);
  if (auto lens = GetComponent<engine::Camera>()) {
    const float d = Mathf::Max(1.0f, Vector3::Distance(spot_, car));
    // The lens narrows as the car gets further off: 60 degrees up to 12 m, 36 at 20 m, and 18 from
    // 40 m on.
    lens->SetFieldOfView(Mathf::Clamp(kFieldOfView * 12 / d, 18.0f, kFieldOfView));
  }
  // Going back to third person must not swing round from a stale yaw_.
  snap_ = true;
}

}  // namespace kit::car
