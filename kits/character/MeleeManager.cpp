/*
 * Finds what an attack touches during its damage window and switches the melee weapon objects.
 * Clip events open and close the window; while it is open, FixedUpdate tests the hit boxes as
 * spheres and damages a target once per window. DrawHideMeleeWeapons uses a countdown for a
 * delayed hide, where a negative timer means that none is pending.
 */
#include "kits/character/MeleeManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"

namespace kit::chr {

void MeleeManager::Reflect(engine::TypeBuilder<MeleeManager>& t) {
  t.Op("OpenHitBoxes", &MeleeManager::OpenHitBoxes).Op("CloseHitBoxes", &MeleeManager::CloseHitBoxes);
}

void MeleeManager::OpenHitBoxes(int damage) {
  open_ = true;
  damage_ = damage > 0 ? damage : defaultDamage;
  // A new window forgets earlier hits, so the next swing can hurt the same target again.
  hit_.clear();
}

void MeleeManager::CloseHitBoxes() {
  open_ = false;
  hit_.clear();
}

void MeleeManager::FixedUpdate() {
  if (!open_) return;
  const engine::Transform& root = transform();
  for (const MeleeHitBox& box : hitBoxes) {
    if (!box.point) continue;
    for (const auto& collider : engine::Physics::OverlapSphere(box.point->position(), box.radius, hitLayer,
                                                               engine::QueryTriggerInteraction::Ignore)) {
      if (!collider || collider->transform().IsChildOf(root)) continue;
      engine::GameObject& target = collider->gameObject();
      const engine::GameObject& tagged = collider->transform().root().gameObject();
      // Passes if either the root's tag or the hit object's own tag is listed; an empty list lets
      // every tag through.
      if (!hitProperties.hitDamageTags.empty() &&
          std::find(hitProperties.hitDamageTags.begin(), hitProperties.hitDamageTags.end(), tagged.tag()) ==
              hitProperties.hitDamageTags.end() &&
          std::find(hitProperties.hitDamageTags.begin(), hitProperties.hitDamageTags.end(), target.tag()) ==
              hitProperties.hitDamageTags.end())
        continue;
      // Keyed by the root, so a body made of many colliders is hit once, not once per collider.
      const void* key = &tagged;
      if (std::find(hit_.begin(), hit_.end(), key) != hit_.end()) continue;
      hit_.push_back(key);
      DamageRecord damage(damage_);
      damage.sender = engine::Ref<engine::Transform>(transform());
      damage.hitPosition = collider->ClosestPoint(box.point->position());
      damage.force = (damage.hitPosition - root.position()).normalized() * static_cast<float>(damage_);
      if (ApplyDamage(target, damage)) onDamageHit.Invoke(damage);
    }
  }
}

void DrawHideMeleeWeapons::Start() {
  engine::Behaviour::Start();
  if (!meleeManager) meleeManager = GetComponent<MeleeManager>();
}

void DrawHideMeleeWeapons::SetWeaponsActive(bool active) {
  if (!meleeManager) return;
  for (auto* w : {meleeManager->leftWeapon.get(), meleeManager->rightWeapon.get()})
    if (w) w->SetActive(active);
  hidden_ = !active;
}

void DrawHideMeleeWeapons::ForceHideWeapons(bool immediate) {
  if (immediate) {
    hideTimer_ = -1;
    SetWeaponsActive(false);
  } else {
    hideTimer_ = hideDelay;
  }
}

void DrawHideMeleeWeapons::DrawWeapons() {
  // A locked draw leaves a pending hide running, as the return comes before the timer is cleared.
  if (lockInput_) return;
  hideTimer_ = -1;
  SetWeaponsActive(true);
}

void DrawHideMeleeWeapons::Update() {
  if (hideTimer_ < 0) return;
  hideTimer_ -= engine::Time::deltaTime();
  // Runs once per countdown: the timer is now negative, and the next Update returns early.
  if (hideTimer_ < 0) SetWeaponsActive(false);
}

}  // namespace kit::chr
