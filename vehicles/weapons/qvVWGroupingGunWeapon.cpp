/*
 * Picks a scattered aim point in front of the gun and passes it to the weapon's ordinary Shoot.
 */
#include "vehicles/weapons/qvVWGroupingGunWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace com::tarvel::games {

using engine::Vector3;

Vector3 qvVWGroupingGunWeapon::GroupingAim() const {
  const engine::Transform& from = muzzle ? *muzzle : transform();
  const Vector3 forward = from.forward();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(from.position(), forward * 100, hit, maxDamageDistance, hitLayer,
                               engine::QueryTriggerInteraction::Ignore)) {
    const engine::Vector2 c = engine::Random::insideUnitCircle();
    // The offset runs along the world's right and up axes, not the muzzle's: a circle point of
    // (0.5, -0.5) with a max of 3 moves the aim by 1.5 and -1.5.
    return hit.point + Vector3::right * (c.x * groupingRange.max) + Vector3::up * (c.y * groupingRange.max);
  }
  // With nothing hit, the shot goes straight ahead without scatter.
  return from.position() + forward * 100;
}

bool qvVWGroupingGunWeapon::ShootGrouping(const engine::Ref<engine::Transform>& sender,
                                          const std::function<void(bool)>& callback) {
  return Shoot(GroupingAim(), sender, callback);
}

}  // namespace com::tarvel::games
