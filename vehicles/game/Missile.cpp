/*
 * Advances the missile one step per frame, or ends it on a listed collider that the step would
 * reach. Update tests the whole step as a ray before moving, so a fast missile does not jump over
 * a thin target between two frames. OnHit then copies the report and effect templates to the
 * target and removes the missile.
 */
#include "vehicles/game/Missile.h"

#include "engine/text/Text.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/Hit.h"

using namespace engine;

void Missile::Start() { startTime = Time::fixedTime(); }

void Missile::Update() {
  // At speed 50 and a frame of 0.02 s this is 1 m, used both as the ray length and as the distance
  // moved.
  const float step = speed * Time::deltaTime();
  const Vector3 from = transform().position();
  const Ray ray(from, transform().forward().normalized());
  Collider* nearest = nullptr;
  float nearestDistance = 10000;
  for (const auto& enemy : enemies) {
    if (!enemy || enemy->gameObject().IsPendingDestroy()) continue;
    RaycastHit hit;
    if (!enemy->Raycast(ray, hit, step)) continue;
    const float d = Vector3::Distance(from, enemy->transform().position());
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = enemy.get();
    }
  }
  if (nearest) {
    OnHit(*nearest);
  } else {
    transform().SetPosition(from + transform().forward().normalized() * step);
  }
  if (Time::fixedTime() - startTime > lifespan) Destroy(gameObject());
}

void Missile::OnHit(Collider& target) {
  const Vector3 at = target.transform().position();
  if (hitReport) {
    GameObject& report = Instantiate(hitReport->gameObject(), at + Vector3::up * 1.6f, Quaternion::identity);
    report.SetActive(true);
    // Written the way the game prints a float: no trailing zeros.
    if (auto text = report.GetComponent<Hit>()) text->text = ToString(damage);
  }
  if (particleHit) {
    GameObject& fx = Instantiate(particleHit->gameObject(), at + Vector3::up * 1.5f, Quaternion::identity);
    if (auto cam = Camera::main()) fx.transform().LookAt(cam->transform().position());
    // After LookAt, forward points at the main camera, so the effect is pulled 2 units towards the
    // viewer, out of the target's body. Without a main camera it shifts along its unrotated
    // forward axis.
    fx.transform().SetPosition(fx.transform().position() + fx.transform().forward() * 2.0f);
    fx.SetActive(true);
  }
  Destroy(gameObject());
}
