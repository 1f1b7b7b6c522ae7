/*
 * Waits for damage reports from the vehicle's health component and, on the first one that finds it
 * dead, runs the whole blast in one call. The body and the health component are looked up a frame
 * after Start, when the damage listener is registered; OnDestroy takes the listener off again. The
 * handler frees and pushes the body, raises OnExplosion, copies the effect, and only then gives
 * the vehicle up to traffic or destroys it. isTriggered keeps later damage from repeating this
 * until it is cleared.
 */
#include "vehicles/weapons/qvVWDeadExplosion.h"

#include "engine/core/Engine.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Controller.h"
#include "kits/character/HealthController.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/seated/qvVehicleAssistant.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using engine::GameObject;
using engine::Ref;

void qvVWDeadExplosion::Reflect(engine::TypeBuilder<qvVWDeadExplosion>& t) {
  t.Op("ExplodeForce", &qvVWDeadExplosion::ExplodeForce);
}

void qvVWDeadExplosion::Start() { StartRoutine(FirstRun()); }

engine::Routine qvVWDeadExplosion::FirstRun() {
  co_await engine::NextFrame{};
  rb = GetComponent<engine::Rigidbody>();
  healthController = GetComponent<kit::chr::HealthController>();
  // A listener_ of 0 stands for "not registered", here and in OnDestroy.
  if (healthController && listener_ == 0)
    listener_ = healthController->onReceiveDamage.AddListener(
        [this](kit::chr::DamageRecord d) { OnReceiveDamage(d); });
}

void qvVWDeadExplosion::OnDestroy() {
  // The listener captures this, so it has to come off before the component is gone.
  if (healthController && listener_ != 0) healthController->onReceiveDamage.RemoveListener(listener_);
  listener_ = 0;
}

bool qvVWDeadExplosion::Dead() const {
  // The damage event comes before the death mark: no health left counts as dead.
  return healthController && (healthController->isDead() || healthController->currentHealth() <= 0);
}

void qvVWDeadExplosion::ExplodeForce() {
  // rb is empty until FirstRun has looked it up, and stays empty on a vehicle with no body.
  if (!rb) return;
  rb->AddExplosionForce(explosionForce, transform().position(), forceDistance, upwardsModifier,
                        engine::ForceMode::Impulse);
}

void qvVWDeadExplosion::OnReceiveDamage(const kit::chr::DamageRecord& damage) {
  if (!Dead() || isTriggered) return;
  // Set before anything else, so damage caused by the blast itself cannot start a second one.
  isTriggered = true;
  // The damage type decides only about the push: a vehicle killed by another type still gets its
  // effect and its removal.
  if (rb && (explosiveDamageType.empty() || explosiveDamageType == damage.damageType)) {
    // Mass goes first because an impulse changes speed by impulse / mass: 700 gives 14 at mass 50,
    // but 0.7 at mass 1000.
    rb->SetMass(targetMass);
    rb->SetDrag(1);
    rb->SetAngularDrag(0);
    rb->SetUseGravity(true);
    // A kinematic body ignores forces, so this must precede ExplodeForce.
    rb->SetIsKinematic(false);
    rb->SetConstraints(engine::RigidbodyConstraints::None);
    ExplodeForce();
  }
  OnExplosion.Invoke();
  auto traffic = engine::FindObjectOfType<kit::traffic::System>(false);
  auto vehicle = GetComponent<kit::traffic::Vehicle>();
  const bool carKit = static_cast<bool>(GetComponent<kit::car::Controller>());
  const bool leaving = (traffic && vehicle) || carKit;
  if (explosionFx) {
    GameObject& fx = engine::Instantiate(*explosionFx, transform().position(), transform().rotation());
    fx.SetActive(true);
    // Parented to a vehicle that goes now, the effect would go with it unseen.
    if (setThisAsParent && !leaving) {
      fx.transform().SetParent(&transform(), true);
      fx.transform().SetLocalPosition(engine::Vector3::zero);
      fx.transform().SetLocalRotation(engine::Quaternion::identity);
    }
    lastEffect_ = Ref<GameObject>(fx);
  }
  if (traffic && vehicle) traffic->RemoveVehicle(gameObject());
  if (carKit) {
    // Has to run before Destroy, which takes all children of the vehicle with it.
    TakePlayerOut();
    engine::Destroy(gameObject());
  }
}

void qvVWDeadExplosion::TakePlayerOut() {
  if (auto assistant = GetComponent<qvVehicleAssistant>())
    for (auto& e : assistant->entryList)
      for (auto& s : e.seatList)
        if (s.rider) s.rider->ExitEntry(false);
  auto hero = RQ_CharacterController::instance;
  if (!hero || !hero->transform().IsChildOf(transform())) return;
  // The hero UI keeps the hero it drives under the car: its immediate exit takes him out.
  if (RQ_HeroUIManager::instance) RQ_HeroUIManager::instance->gameObject().SendMessage("VehicleExit");
  // Catches a hero still under the car after the message, or one with no UI manager to send it to.
  if (hero->transform().IsChildOf(transform())) hero->transform().SetParent(nullptr, true);
}

}  // namespace com::tarvel::games
