#pragma once
// A shot in flight: moves along its launch direction (by its rigid body when it has one),
// casts from where it was each physics step, and at the first hit delivers its damage,
// pushes what it hit, leaves its effect and is gone.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/physics/Physics.h"
#include "kits/character/Damage.h"

namespace kit::chr {

struct ProjectileLaunchData {
  engine::Vector3 aimPosition;
  float speed = 150;
  engine::Vector3 direction = engine::Vector3::forward;
};

class Projectile : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::Projectile";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Projectile>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  DamageRecord damage;
  int hitLayer = -5;
  std::vector<std::string> ignoreTags;
  float lifeTime = 3;
  engine::Vector3 startPosition;
  engine::Ref<engine::Transform> shooter;
  ProjectileLaunchData launchData;
  float forceMultiplier = 1;
  engine::Ref<engine::GameObject> hitEffect;  // a template copied at the hit point
  engine::Event<engine::RaycastHit> onPassDamage;
  engine::Event<engine::RaycastHit> onDestroyProjectile;

  void Start() override;
  void FixedUpdate() override;

 private:
  bool Ignored(const engine::RaycastHit& hit) const;
  void Hit(const engine::RaycastHit& hit);
  engine::Vector3 previous_;
  bool done_ = false;
};

}  // namespace kit::chr
