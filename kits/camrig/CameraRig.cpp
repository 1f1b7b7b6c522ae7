/*
 * A shared registry links the two halves: virtual cameras enter it when enabled and leave when
 * disabled, and the brain walks it each late frame. Choose stamps newcomers and changed priorities
 * with a rising count, stored on the virtual camera itself, to settle ties. LateUpdate then lets
 * the camera go, starts a blend from its present pose, or carries on towards the chosen pose,
 * which is worked out afresh each frame so that a moving goal is still met.
 */
#include "kits/camrig/CameraRig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace kit::rig {

using namespace engine;

namespace {
// Handles, not pointers: one left by an engine that went without disabling it reads as missing.
std::vector<Ref<VirtualCamera>>& Registry() {
  static std::vector<Ref<VirtualCamera>> cameras;
  return cameras;
}
}  // namespace

// ---- virtual cameras -------------------------------------------------------------------------

std::vector<VirtualCamera*> VirtualCamera::All() {
  auto& r = Registry();
  // Dead handles go first, so the pointers handed out below are not null.
  std::erase_if(r, [](const Ref<VirtualCamera>& m) { return !m; });
  std::vector<VirtualCamera*> out;
  for (const auto& m : r) out.push_back(m.get());
  return out;
}

void VirtualCamera::OnEnable() {
  auto& r = Registry();
  // Enabling twice must not list a camera twice.
  if (std::none_of(r.begin(), r.end(), [this](const Ref<VirtualCamera>& m) { return m.get() == this; })) r.emplace_back(*this);
  seen_ = false;  // counts as raised now
}

void VirtualCamera::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<VirtualCamera>& m) { return !m || m.get() == this; });
}

Vector3 VirtualCamera::PosePosition() const {
  if (follow) return follow->position() + follow->rotation() * followOffset;
  return transform().position();
}

Quaternion VirtualCamera::PoseRotation() const {
  if (lookAt) {
    const Vector3 d = lookAt->position() - PosePosition();
    // With the target practically on the pose there is no direction to look along, so the object's
    // own rotation is used.
    if (d.sqrMagnitude() > 1e-8f) return Quaternion::LookRotation(d);
  }
  return transform().rotation();
}

// ---- the brain -------------------------------------------------------------------------------

void Brain::Reflect(TypeBuilder<Brain>& t) {
  t.ExecutionOrder(1500);  // after every camera script of the frame
}

VirtualCamera* Brain::Choose() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : VirtualCamera::All()) {
    if (!v->isActiveAndEnabled()) continue;
    if (!v->seen_ || v->seenPriority_ != v->Priority) {
      v->raised_ = ++clock_;
      v->seen_ = true;
      v->seenPriority_ = v->Priority;
    }
    if (!best || v->Priority > best->Priority || (v->Priority == best->Priority && v->raised_ > best->raised_)) best = v;
  }
  // Best already has the highest priority, so if it is not above 0 no other is.
  return best && best->Priority > 0 ? best : nullptr;
}

void Brain::LateUpdate() {
  VirtualCamera* next = Choose();
  auto lens = GetComponent<engine::Camera>();
  if (!next) {
    // Not ours to move: the camera stays with the third-person rig.
    live_.reset();
    // Forgetting the live camera as well makes the next one count as a change, so it blends in
    // from wherever the other rig left the view.
    blend_.reset();
    return;
  }
  Transform& t = transform();
  if (live_.get() != next) {
    // Blend from wherever the camera is now, mid-blend included.
    fromPosition_ = t.position();
    fromRotation_ = t.rotation();
    fromFov_ = lens ? lens->fieldOfView() : next->fieldOfView;
    live_ = Ref<VirtualCamera>(*next);
    if (defaultBlendSeconds > 0) blend_ = Blend{defaultBlendSeconds, 0};
    else blend_.reset();
  } else if (blend_) {
    blend_->timeElapsed += Time::deltaTime();
  }
  const Vector3 toPosition = next->PosePosition();
  const Quaternion toRotation = next->PoseRotation();
  if (blend_ && blend_->timeElapsed < blend_->duration) {
    // The start and end are eased: 0.5 s into a 2 s blend is a quarter of the time but only about
    // 16% of the way. On the blend's first frame the elapsed time is 0, so the camera holds still.
    const float e = Mathf::SmoothStep(0, 1, blend_->timeElapsed / blend_->duration);
    t.SetPositionAndRotation(Vector3::Lerp(fromPosition_, toPosition, e), Quaternion::Slerp(fromRotation_, toRotation, e));
    if (lens) lens->SetFieldOfView(Mathf::Lerp(fromFov_, next->fieldOfView, e));
    return;
  }
  blend_.reset();
  t.SetPositionAndRotation(toPosition, toRotation);
  if (lens) lens->SetFieldOfView(next->fieldOfView);
}

}  // namespace kit::rig
