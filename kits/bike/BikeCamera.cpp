/*
 * Chooses a goal position each late frame, eases the camera towards it and then aims it, as long
 * as there is a target.
 */
#include "kits/bike/BikeCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

using namespace engine;

void BikeCamera::Reflect(TypeBuilder<BikeCamera>& t) {
  t.Op("SwitchView", &BikeCamera::SwitchView);
  t.ExecutionOrder(900);  // after the bike and its rider have moved
}

void BikeCamera::SwitchView() {
  viewSwitchCount = viewPoints.empty() ? 0 : (viewSwitchCount + 1) % static_cast<int>(viewPoints.size());
}

Ref<Transform> BikeCamera::CurrentViewPoint() const {
  if (viewPoints.empty()) return {};
  const int n = static_cast<int>(viewPoints.size());
  // The count is public, so it may be negative: -1 with three views gives -1 + 3 = 2, the last
  // one.
  return viewPoints[((viewSwitchCount % n) + n) % n];
}

void BikeCamera::LateUpdate() {
  if (!target) {
    // After a spell without a target the camera jumps to its goal instead of easing across.
    placed_ = false;
    return;
  }
  const Vector3 look = (rider ? rider->position() : target->position()) + Vector3::up * lookHeight;
  Vector3 goal;
  if (Ref<Transform> vp = CurrentViewPoint()) goal = vp->position();
  else goal = target->position() - target->forward() * 4.5f + Vector3::up * 2.2f;
  Transform& self = transform();
  const Vector3 at = placed_ ? Vector3::Lerp(self.position(), goal, Mathf::Clamp01(followSpeed * Time::deltaTime())) : goal;
  self.SetPosition(at);
  self.LookAt(look);
  placed_ = true;
}
