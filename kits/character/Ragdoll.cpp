/*
 * Lets the capsule fall over and later sets it upright. Both ActivateRagdoll overloads pick a
 * direction and pass it to Topple, which saves the body's rotation freeze and drags before
 * loosening them. Update times how long the body lies still and calls ResetRagdoll, which puts the
 * saved values back.
 */
#include "kits/character/Ragdoll.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace kit::chr {

using engine::Vector3;

void Ragdoll::Start() {
  engine::Behaviour::Start();
  body_ = GetComponent<engine::Rigidbody>();
  health_ = GetComponent<HealthController>();
  character_ = GetComponent<ICharacter>();
  if (health_) health_->onActiveRagdoll.AddListener([this](DamageRecord d) { ActivateRagdoll(d); });
}

void Ragdoll::ActivateRagdoll() { Topple(-transform().forward()); }

void Ragdoll::ActivateRagdoll(const DamageRecord& damage) {
  Vector3 away = damage.force;
  // Without a usable force the fall leads away from the sender; if nothing horizontal remains
  // either, the character falls backwards.
  if (away.sqrMagnitude() < 1e-6f && damage.sender) away = transform().position() - damage.sender->position();
  away.y = 0;
  Topple(away.sqrMagnitude() > 1e-6f ? away.normalized() : -transform().forward());
}

void Ragdoll::Topple(const Vector3& away) {
  // A second blow while down must stop here, or the lying drags would be saved as the normal ones.
  if (isActive) return;
  isActive = true;
  still_ = 0;
  if (character_) character_->ragdolled = true;
  if (body_) {
    wasFrozen_ = body_->freezeRotation();
    drag_ = body_->drag();
    angularDrag_ = body_->angularDrag();
    body_->SetDrag(lyingDrag);
    body_->SetAngularDrag(lyingAngularDrag);
    // Unfrozen before the spin is set. For away (0, 0, 1) the axis is (1, 0, 0), which carries the
    // top of the capsule toward +z.
    body_->SetFreezeRotation(false);
    // Tipping away from the blow: about the axis across it.
    body_->SetAngularVelocity(Vector3::Cross(Vector3::up, away).normalized() * toppleSpeed);
  }
  onActiveRagdoll.Invoke();
}

void Ragdoll::ResetRagdoll() {
  if (!isActive) return;
  isActive = false;
  still_ = 0;
  if (character_) character_->ragdolled = false;
  engine::Transform& t = transform();
  Vector3 forward = t.forward();
  forward.y = 0;
  // Lying face down or up: the way the head points is the way to stand facing.
  if (forward.sqrMagnitude() < 1e-6f) forward = Vector3(t.up().x, 0, t.up().z);
  if (forward.sqrMagnitude() < 1e-6f) forward = Vector3::forward;
  if (body_) {
    body_->SetAngularVelocity(Vector3::zero);
    body_->SetRotation(engine::Quaternion::LookRotation(forward.normalized()));
    body_->SetFreezeRotation(wasFrozen_);
    body_->SetDrag(drag_);
    body_->SetAngularDrag(angularDrag_);
  } else {
    t.SetRotation(engine::Quaternion::LookRotation(forward.normalized()));
  }
  onResetRagdoll.Invoke();
}

void Ragdoll::Update() {
  if (!isActive || !body_) return;
  // The dead stay down until something else calls ResetRagdoll.
  if (health_ && health_->isDead()) return;
  const bool still = body_->isKinematic() || body_->velocity().magnitude() < stillSpeed;
  // One moving frame restarts the count: 1.4 s of stillness followed by a nudge begins again from
  // 0.
  still_ = still ? still_ + engine::Time::deltaTime() : 0;
  if (still_ >= standUpDelay) ResetRagdoll();
}

}  // namespace kit::chr
