/*
 * The laser eye: a beam drawn from the eye to endPosition, a fire that follows the point it burns,
 * and the damage done to cars and pedestrians it meets. CreateLaser makes the beam and a hidden
 * fire, UpdateLaser redraws the line, and DestroyLaser takes the beam away while the fire burns
 * out. CrosshairTargeting supplies endPosition and currentTarget, then calls the car, pedestrian
 * or fire method for what it hit. Damage needs LaserBool as well as a current target.
 */
#include "hero/RQ_CharacterController.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;

// ---- laser eye ------------------------------------------------------------------------------

void RQ_CharacterController::CreateLaser() {
  // A second press while a beam is up replaces it: no beam is ever left behind. Its fire
  // burns out as any fire the beam leaves does.
  if (laserInstance) {
    Destroy(laserInstance);
    laserInstance.reset();
  }
  LeaveFireBurning();
  const Transform& eye = eyePosition ? *eyePosition : transform();
  if (laserPrefab) {
    GameObject& beam = Instantiate(*laserPrefab, eye.position(), eye.rotation());
    beam.SetActive(true);
    laserInstance = Ref<GameObject>(beam);
    lineRenderer = beam.GetComponentInChildren<LineRenderer>();
  }
  if (fireEffectPrefab) {
    GameObject& fire = Instantiate(*fireEffectPrefab);
    // Stays hidden until ApplyFireEffect has a point to burn, so no flame shows at the prefab's
    // own position.
    fire.SetActive(false);
    fireEffectInstance = Ref<GameObject>(fire);
  }
}

void RQ_CharacterController::UpdateLaser() {
  if (!lineRenderer || lineRenderer->positionCount() < 1) return;
  // Point 1 is written below, so a line with a single point is widened to two first. A line with
  // no points at all was already left alone above.
  if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
  const Transform& eye = eyePosition ? *eyePosition : transform();
  lineRenderer->SetPosition(0, eye.position());
  lineRenderer->SetPosition(1, endPosition);
  if (laserInstance)
    if (auto audio = laserInstance->GetComponent<AudioSource>()) audio->SetEnabled(true);
}

void RQ_CharacterController::DestroyLaser() {
  if (laserInstance) {
    if (auto audio = laserInstance->GetComponent<AudioSource>()) audio->SetEnabled(false);
    Destroy(laserInstance);
    laserInstance.reset();
  }
  LeaveFireBurning();
}

void RQ_CharacterController::LeaveFireBurning() {
  if (!fireEffectInstance) return;
  // Detached first, so the fire does not depend on a parent that may go before its delay is over.
  // Dropping the reference afterwards stops ApplyFireEffect from moving a fire that is burning
  // out.
  fireEffectInstance->transform().SetParent(nullptr);
  Destroy(fireEffectInstance, fireEffectDuration);
  fireEffectInstance.reset();
}

void RQ_CharacterController::ApplyFireEffect(const Vector3& position) {
  if (!fireEffectInstance) return;
  fireEffectInstance->transform().SetPosition(position);
  if (!fireEffectInstance->activeSelf()) fireEffectInstance->SetActive(true);
}

void RQ_CharacterController::DestroyVehicleWithLaser() {
  if (LaserBool && currentTarget) InstantiateDummyCar();
}

void RQ_CharacterController::InstantiateDummyCar() {
  if (!currentTarget) return;
  // A traffic car leaves the traffic; a parked car (its record above the body, no traffic
  // vehicle) is no traffic, so it is removed itself.
  auto vehicle = currentTarget->GetComponentInParent<kit::traffic::Vehicle>(true);
  // The parked record is looked for only when there is no traffic vehicle, so at most one of the
  // two is set and the choice of car below is unambiguous.
  auto parked = vehicle ? Ref<TrafficCarSpawner>() : currentTarget->GetComponentInParent<TrafficCarSpawner>(true);
  if (!vehicle && !parked) return;
  GameObject& car = vehicle ? vehicle->gameObject() : parked->gameObject();
  // Targeting can name the same car again before its removal is carried out; this keeps it from
  // exploding twice.
  if (car.IsPendingDestroy()) return;
  Log::Info(car.name(), this);
  auto spawner = car.GetComponentInChildren<TrafficCarSpawner>(true);
  if (spawner && spawner->DummyCar) {
    // The wreck itself is not created here: DummyCar is only read for the explosion effect it
    // carries.
    auto dead = spawner->DummyCar->GetComponent<com::tarvel::games::qvVWDeadExplosion>();
    if (dead && dead->explosionFx) {
      GameObject& fx = Instantiate(*dead->explosionFx, car.transform().position(), car.transform().rotation());
      fx.SetActive(true);
      laserExplosion = Ref<GameObject>(fx);
    }
  }
  SetOutline(Ref<GameObject>(car), false);
  SetOutline(currentTarget, false);  // a parked car's outline is on its body
  if (!vehicle)
    Destroy(car);
  else if (auto traffic = FindObjectOfType<kit::traffic::System>())
    traffic->RemoveVehicle(car);
}

void RQ_CharacterController::FireUpPedestrian(GameObject& enemy) {
  if (!LaserBool || !currentTarget) return;
  if (fireEffectPedistian) {
    // The rotation is fixed rather than taken from the enemy, so the fire stands the same way
    // however the enemy is turned.
    GameObject& fire = Instantiate(*fireEffectPedistian, enemy.transform().position(), Quaternion::Euler(-90, 0, 0));
    fire.SetActive(true);
    Destroy(fire, fireEffectDuration);
  }
  kit::chr::DamageRecord damage(200);
  damage.sender = Ref<Transform>(transform());
  damage.hitPosition = enemy.transform().position();
  // The enemy may be either kind of fighter. Both are looked up from the hit object upwards, and
  // one that is absent is skipped.
  if (auto melee = enemy.GetComponentInParent<com::tarvel::games::qvControlAIMelee>()) melee->TakeDamage(damage);
  if (auto shooter = enemy.GetComponentInParent<com::tarvel::games::qvControlAIShooter>()) shooter->TakeDamage(damage);
  SetOutline(Ref<GameObject>(enemy), false);
}
