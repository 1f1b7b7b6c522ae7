/*
 * Casts a line along the projectile's path at each physics step and, at the first water hit whose
 * tag isn't ignored, spawns the splash, raises the event and removes the component.
 */
#include "abilities/swimming/qvProjectileWaterSplash.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "shell/toolkit/qvParticlePlayer.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvProjectileWaterSplash::Start() {
  tr = engine::Ref<engine::Transform>(transform());
  // The first cast reaches back a little, so a shot fired at the surface still splashes.
  previousPosition = tr->position() - tr->forward() * 0.1f;
}

void qvProjectileWaterSplash::FixedUpdate() {
  if (!tr) return;
  const Vector3 position = tr->position();
  engine::RaycastHit hit;
  // The line runs half a unit past the current position, so the splash can come slightly before
  // the projectile arrives.
  if (engine::Physics::Linecast(previousPosition, position + tr->forward() * 0.5f, hit, waterLayerMask,
                                engine::QueryTriggerInteraction::Collide) &&
      hit.collider && std::find(ignoreTags.begin(), ignoreTags.end(), hit.collider->gameObject().tag()) == ignoreTags.end()) {
    if (bulletWaterSplashFXPrefab) {
      engine::GameObject& splash = engine::Instantiate(*bulletWaterSplashFXPrefab, hit.point, engine::Quaternion::identity);
      if (auto player = splash.GetComponent<qvParticlePlayer>()) {
        splash.SetActive(true);
        player->Play();
      }
    }
    onCastWaterCollider.Invoke(hit);
    engine::Destroy(*this);
  }
  // The next cast starts here, so even a fast projectile leaves no gap between steps.
  previousPosition = position;
}

}  // namespace com::tarvel::games
