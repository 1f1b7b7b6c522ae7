#pragma once
// A weapon that fires exploding projectiles: one Launch() per press, at most fireRate a second,
// from its muzzles in turn, while ammunition lasts. A projectile flies for at most 5 s and blows
// up at its first solid contact outside the sender's hierarchy: the effect, damage falling off
// with distance through chr::ApplyDamage, an explosion force, and it is gone.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace kit::launcher {

// What a projectile needs of its launcher, copied at the launch: the launcher may be gone by the hit.
struct Blast {
  float damage = 100;
  float radius = 5;
  float force = 800;
  int hitLayers = engine::Physics::DefaultRaycastLayers;
  std::vector<std::string> ignoreTags;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::Transform> sender;
};

class Launcher : public engine::Behaviour {
  ENGINE_COMPONENT(Launcher, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Launcher>& t);

  engine::Ref<engine::GameObject> projectilePrefab;  // an inactive template with a rigid body
  std::vector<engine::Ref<engine::Transform>> muzzles;  // in turn; the launcher itself when empty
  float fireRate = 2;  // launches a second
  int ammo = -1;       // -1: without end
  float projectileSpeed = 60;
  float damage = 100;
  float explosionRadius = 5;
  float explosionForce = 800;
  engine::Ref<engine::GameObject> explosionEffect;  // an inactive template, placed at the blast
  int hitLayers = engine::Physics::DefaultRaycastLayers;
  std::vector<std::string> ignoreTags;  // contacts with these neither explode nor take damage
  engine::Ref<engine::Transform> sender;  // whose hierarchy the shots pass; the launcher's root when empty

  engine::Event<engine::GameObject&> onLaunch;    // the new projectile
  engine::Event<const engine::Vector3&> onHit;    // where one blew up

  // One shot; false (and nothing happens) in the cooldown, without ammunition or projectile.
  bool Launch();

 private:
  double readyAt_ = -1;
  int nextMuzzle_ = 0;
};

// Put on each launched copy by the launcher.
class Projectile : public engine::Behaviour {
  ENGINE_COMPONENT(Projectile, engine::Behaviour)
 public:
  Blast blast;
  float lifetime = 5;
  engine::Ref<Launcher> launcher;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // Blows up here now: the effect, the damage and force round the point, then the projectile goes.
  void Explode(const engine::Vector3& at);

 private:
  bool exploded_ = false;
};

}  // namespace kit::launcher
