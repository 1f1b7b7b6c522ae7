/*
 * Carries out a delayed blow on a car: wait, push the body away, then explode the car and remove
 * it. Punch is the routine behind both arming calls and picks one of three branches from the skins
 * handler's flags. InstantiateDummyCar takes its car from otherRigidbody, a member shared by all
 * blows under way, so each branch sets it again just before that call. Disabling the component
 * stops the routines and releases the hero.
 */
#include "minigames/rides/FootCollider.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "minigames/rides/BuffaloController.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;

namespace {

constexpr float kPushForce = 100000;
constexpr float kPushLift = 100;
// Time between the push and the explosion, the same in all three branches.
constexpr float kHoldSeconds = 0.5f;
constexpr float kParticleSeconds = 1;

// A car's body: on the object or above it (traffic cars), else below it (a parked car's root).
Ref<Rigidbody> BodyOf(const GameObject& car) {
  if (auto body = car.GetComponentInParent<Rigidbody>(true)) return body;
  return car.GetComponentInChildren<Rigidbody>(true);
}

// The handler's own reference comes first and the scene is searched only without it. The result
// may be null, which both callers check.
kit::traffic::System* Traffic(RQ_HeroPlayerSkinsHandler* skins) {
  if (skins && skins->TrafficComponenet) return skins->TrafficComponenet.get();
  return FindObjectOfType<kit::traffic::System>().get();
}

void OutlineOff(GameObject& object) {
  if (auto outline = object.GetComponent<kit::outline::Outline>()) outline->SetEnabled(false);
}

}  // namespace

void FootCollider::Reflect(TypeBuilder<FootCollider>& t) {
  t.Op("EnableThis", &FootCollider::EnableThis)
      .Op("ActivePunchState", &FootCollider::ActivePunchState)
      .Op("InstantiateDummyCar", &FootCollider::InstantiateDummyCar)
      .Op("EnableControlsInvoke", &FootCollider::EnableControlsInvoke);
}

// Differs from ActivePunchState only in clearing isActive. Neither stops a blow already waiting,
// so several can run at once.
void FootCollider::EnableThis(float seconds) {
  isActive = false;
  StartRoutine(Punch(seconds));
}

void FootCollider::ActivePunchState(float seconds) { StartRoutine(Punch(seconds)); }

// A hero switched off mid-blow (a mount, a skin change) must not stay frozen in place.
void FootCollider::OnDisable() {
  // Stopped routines never reach their own clean-up, so the hold and the shared body are cleared
  // here.
  StopAllRoutines();
  HoldHero(false);
  otherRigidbody.reset();
}

// Holding needs heroBody_ to be set, which the caller checks. Releasing may be repeated: the first
// release forgets the body, and later ones do nothing until a new blow sets it.
void FootCollider::HoldHero(bool hold) {
  if (hold) {
    // Adds to the constraints already there, so a frozen rotation stays frozen.
    heroBody_->SetConstraints(heroBody_->constraints() | RigidbodyConstraints::FreezePosition);
    return;
  }
  // Replaces the whole set instead of removing one flag: whatever was set before, only the
  // rotation is frozen afterwards.
  if (heroBody_) heroBody_->SetConstraints(RigidbodyConstraints::FreezeRotation);
  heroBody_.reset();
}

// A missing traffic system or a thrown standard exception ends in a warning, so the caller still
// goes on to push the car. The text in failure tells which branch it came from.
void FootCollider::StopDriving(Rigidbody& body, const char* failure) {
  try {
    kit::traffic::System* traffic = Traffic(RQ_HeroPlayerSkinsHandler::Instance.get());
    if (!traffic) {
      Log::Warning(failure, this);
      return;
    }
    traffic->StopDriving(body.gameObject());
  } catch (const std::exception&) {
    Log::Warning(failure, this);
  }
}

void FootCollider::Push(Rigidbody& body) {
  try {
    Vector3 direction;
    // Measured from the topmost transform above this collider, not from the hand or foot itself,
    // so the limb's pose does not bend the push.
    const Vector3 from = transform().root().position(), to = body.transform().position();
    // Two points this close give no usable direction, so normalizing is skipped.
    if ((to - from).magnitude() > 0.00001f) direction = (to - from).normalized();
    // A car 3 units away along x at the same height gets the impulse (100000, 100, 0): the
    // distance does not weaken it.
    body.AddForce(direction * kPushForce + Vector3::up * kPushLift, ForceMode::Impulse);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Punch: push failed: ") + e.what(), this);
  }
}

// Punch(0.4f) pushes at about 0.4 s and explodes the car at about 0.9 s. The flags and the target
// are read after the first wait, so what counts is the choice in force when the blow lands.
// GorillaAttackBool is tested first, then BuffaloSpawnBool, and the hero's own blow is what
// remains.
Routine FootCollider::Punch(float seconds) {
  Log::Info("Punch started", this);
  co_await WaitForSeconds{seconds};
  // Handles, not pointers: the handler or the hero may go while the blow waits.
  const Ref<RQ_HeroPlayerSkinsHandler> skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins) {
    Log::Error("Punch: RQ_HeroPlayerSkinsHandler.Instance is null, aborting punch.", this);
    co_return;
  }
  const Ref<RQ_HeroUIManager> ui = RQ_HeroUIManager::instance;
  Ref<RQ_CharacterController> hero = skins->_SuperHeroController;

  // Only the car chosen for this blow is struck: a blow into the air strikes nothing.
  if (skins->GorillaAttackBool) {
    Log::Info("Punch: GorillaAttackBool is true", this);
    // With no manager or no chosen car the body is empty; the branch still waits and calls
    // AttackComplete, so the attack ends either way.
    const Ref<Rigidbody> body = ui && ui->TraficCarPos ? BodyOf(ui->TraficCarPos->gameObject()) : Ref<Rigidbody>();
    otherRigidbody = body;
    if (otherRigidbody) {
      Log::Info("Punch: otherRigidbody obtained for GorillaAttack", this);
      TrySpawnAttackParticle(skins->attackParticleSystem ? Ref<GameObject>(skins->attackParticleSystem->gameObject())
                                                         : Ref<GameObject>(),
                             hero ? hero->RightHand : Ref<Transform>(), hero ? hero->RightFoot : Ref<Transform>(),
                             skins->randomIndex);
      StopDriving(*otherRigidbody, "Punch: Manager.StopVehicleDriving failed or Manager not available.");
      // Must come before Push, since an impulse does not move a kinematic body.
      otherRigidbody->SetIsKinematic(false);
      Push(*otherRigidbody);
    }
    co_await WaitForSeconds{kHoldSeconds};
    if (!skins) co_return;
    skins->AttackComplete();
    // Another blow may have replaced or cleared the member during the wait; the local handle still
    // names this blow's car, or is empty if that is gone.
    otherRigidbody = body;
    if (otherRigidbody) InstantiateDummyCar();
    skins->MotorbikeBool = skins->Flying;
    skins->DisableFootCollider();
    // Forgets the choice, so the next gorilla blow needs a newly chosen car.
    if (ui) ui->TraficCarPos.reset();
    otherRigidbody.reset();
    co_return;
  }

  // The ridden buffalo is InstantiatedBuffalo; the gorilla form sits in InstantiatedGorilla.
  if (skins->BuffaloSpawnBool) {
    Log::Info("Punch: BuffaloSpawnBool true, entering buffalo logic", this);
    if (!skins->InstantiatedBuffalo) {
      Log::Error("Punch: InstantiatedBuffalo is null, aborting buffalo branch.", this);
      co_return;
    }
    _BuffaloController = skins->InstantiatedBuffalo->GetComponent<BuffaloController>();
    if (!_BuffaloController) {
      Log::Error("Punch: BuffaloController component missing on InstantiatedBuffalo.", this);
      co_return;
    }
    // An animal form without GorillaBool falls through to the hero's branch below.
    if (_BuffaloController->GorillaBool) {
      // Nothing chosen: the attack is completed one frame later, without the half second's wait.
      if (!_BuffaloController->SelectedPlayer) {
        co_await NextFrame{};
        if (skins) skins->AttackComplete();
        co_return;
      }
      const Ref<Rigidbody> body = _BuffaloController->SelectedPlayer->GetComponentInParent<Rigidbody>(true);
      otherRigidbody = body;
      if (otherRigidbody) {
        Log::Info("Punch: otherRigidbody obtained for Buffalo", this);
        TrySpawnAttackParticle(_BuffaloController->attackParticleSystem, _BuffaloController->RightHand,
                               _BuffaloController->RightFoot, _BuffaloController->randomIndex);
        StopDriving(*otherRigidbody, "Punch: Manager.StopVehicleDriving failed in Buffalo branch.");
        otherRigidbody->SetIsKinematic(false);
        Push(*otherRigidbody);
        // Dropped at the push, so a second blow during the wait does not strike the same car; body
        // keeps it for the explosion.
        _BuffaloController->SelectedPlayer.reset();
        otherRigidbody->SetIsKinematic(false);
      }
      co_await WaitForSeconds{kHoldSeconds};
      if (!skins) co_return;
      skins->AttackComplete();
      otherRigidbody = body;
      if (otherRigidbody) InstantiateDummyCar();
      skins->MotorbikeBool = skins->Flying;
      if (_BuffaloController) _BuffaloController->DisableFootCollider();
      otherRigidbody.reset();
      co_return;
    }
  }

  if (!hero) {
    Log::Error("Punch: _SuperHeroController is null in default branch.", this);
    co_return;
  }
  // Allows one more frame for a target to be chosen. The handler and the hero are then checked
  // again, as either may have changed meanwhile.
  if (!hero->currentTarget) co_await NextFrame{};
  if (!skins) co_return;
  hero = skins->_SuperHeroController;
  if (!hero) {
    Log::Error("Punch: _SuperHeroController is null in default branch.", this);
    co_return;
  }
  // Blows overlap (a kick lands before the punch before it): each keeps its own body.
  const Ref<Rigidbody> body = hero->currentTarget ? BodyOf(*hero->currentTarget) : Ref<Rigidbody>();
  otherRigidbody = body;
  heroBody_ = hero->_rigidbody ? hero->_rigidbody : hero->GetComponent<Rigidbody>();
  if (otherRigidbody) {
    StopDriving(*otherRigidbody, "Punch: Manager.StopVehicleDriving failed in default branch.");
    otherRigidbody->SetIsKinematic(false);
    // The hero is held only when a car is struck; a blow into the air leaves him free to move.
    if (heroBody_) HoldHero(true);
    Push(*otherRigidbody);
    hero->currentTarget.reset();
    otherRigidbody->SetIsKinematic(false);
  }
  co_await WaitForSeconds{kHoldSeconds};
  // Frozen in rotation only, whether or not this blow held him.
  HoldHero(false);
  if (!skins) co_return;
  otherRigidbody = body;
  if (otherRigidbody) InstantiateDummyCar();
  otherRigidbody.reset();
  skins->MotorbikeBool = skins->Flying;
  // Counts down for a blow that struck nothing too, and stops at zero: max(0, 0 - 1) is 0. The new
  // value is saved before it is shown.
  skins->PunchFollowCounter = std::max(0, skins->PunchFollowCounter - 1);
  SavedKeys::PunchFollowCounter.Set(skins->PunchFollowCounter);
  if (skins->PunchFollowText) skins->PunchFollowText->text = std::to_string(skins->PunchFollowCounter);

  if (skins->GorillaSpawnBool && skins->GorillaCanvas) skins->GorillaCanvas->SetActive(true);
  Log::Info("Punch finished", this);
}

// Makes no dummy car: the spawner's DummyCar is read only for the explosion effect it carries.
// Every reference is checked before anything changes, so a failed check leaves the car as it was.
// The caller must set otherRigidbody first.
void FootCollider::InstantiateDummyCar() {
  if (!otherRigidbody) {
    Log::Error("InstantiateDummyCar FAILED: otherRigidbody is NULL!", this);
    return;
  }
  // A traffic car leaves the traffic; a parked car (its record above the body) goes itself,
  // as the laser does it.
  auto vehicle = otherRigidbody->GetComponentInParent<kit::traffic::Vehicle>(true);
  auto parked = vehicle ? Ref<TrafficCarSpawner>() : otherRigidbody->GetComponentInParent<TrafficCarSpawner>(true);
  if (!vehicle && !parked) {
    Log::Error("InstantiateDummyCar FAILED: VehicleComponent is NULL!", this);
    return;
  }
  GameObject& car = vehicle ? vehicle->gameObject() : parked->gameObject();
  // Overlapping blows can reach the same car; one already on its way out is not exploded again.
  if (car.IsPendingDestroy()) {
    Log::Error("InstantiateDummyCar FAILED: originalTrafficCar is NULL!", this);
    return;
  }
  // Searched from the car downwards, since a traffic car may carry its spawner on a child.
  auto spawner = car.GetComponentInChildren<TrafficCarSpawner>(true);
  if (!spawner) {
    Log::Error("InstantiateDummyCar FAILED: TrafficCarSpawner is NULL!", this);
    return;
  }
  if (!spawner->DummyCar) {
    Log::Error("InstantiateDummyCar FAILED: spawner.DummyCar is NULL!", this);
    return;
  }
  auto dead = spawner->DummyCar->GetComponent<com::tarvel::games::qvVWDeadExplosion>();
  if (!dead) {
    Log::Error("InstantiateDummyCar FAILED: qvVWDeadExplosion is NULL on DummyCar!", this);
    return;
  }
  if (!dead->explosionFx) {
    Log::Error("InstantiateDummyCar FAILED: explosionFx is NULL on DummyCar!", this);
    return;
  }
  Log::Info("OriginalCarsName = " + car.name(), this);
  // Where the struck body flew to: a parked car's record stays behind when its body is knocked away.
  const Transform& struck = otherRigidbody->transform();
  GameObject& fx = Instantiate(*dead->explosionFx, struck.position(), struck.rotation());
  fx.SetActive(true);
  heldVehicle = Ref<GameObject>(fx);
  // The car's record and the struck body can be two objects, and either may carry the outline.
  OutlineOff(car);
  OutlineOff(otherRigidbody->gameObject());
  if (!vehicle) {
    Destroy(car);
    return;
  }
  // The explosion already stands by now, so a failed removal is only logged.
  kit::traffic::System* traffic = Traffic(RQ_HeroPlayerSkinsHandler::Instance.get());
  if (!traffic || !traffic->RemoveVehicle(car)) Log::Warning("InstantiateDummyCar WARNING: Manager.RemoveVehicle failed.", this);
}

void FootCollider::TrySpawnAttackParticle(const Ref<GameObject>& particlePrefab, const Ref<Transform>& rightHand,
                                          const Ref<Transform>& rightFoot, int attackIndex) {
  if (!particlePrefab) {
    Log::Warning("TrySpawnAttackParticle: particlePrefab is null.", this);
    return;
  }
  const Ref<Transform>& spawnPoint = attackIndex == 3 ? rightFoot : rightHand;
  // There is no falling back to the other limb: attack 3 without a right foot shows no particle.
  if (!spawnPoint) {
    Log::Warning("TrySpawnAttackParticle: spawnPoint is null, cannot spawn particle.", this);
    return;
  }
  // Punch calls this before the push, so an exception let through here would end the blow with the
  // car untouched.
  try {
    GameObject& particle = Instantiate(*particlePrefab, spawnPoint->position(), Quaternion::identity);
    particle.SetActive(true);
    Destroy(particle, kParticleSeconds);
  } catch (const std::exception&) {
    Log::Warning("TrySpawnAttackParticle: instantiation failed.", this);
  }
}

// Without the handler or its hero nothing is switched on. The motor and the input are looked up
// among this collider's parents, each on its own, so one may be missing. The hero's target is
// forgotten as well.
void FootCollider::EnableControlsInvoke() {
  RQ_HeroPlayerSkinsHandler* skins = RQ_HeroPlayerSkinsHandler::Instance.get();
  if (!skins) {
    Log::Error("EnableControlsInvoke: RQ_HeroPlayerSkinsHandler.Instance is null.", this);
    return;
  }
  if (!skins->_SuperHeroController) {
    Log::Error("EnableControlsInvoke: _SuperHeroController is null on skins handler.", this);
    return;
  }
  if (auto motor = GetComponentInParent<com::tarvel::games::qvThirdPersonController>()) {
    motor->SetEnabled(true);
    motor->freeSpeed.rotateWithCamera = false;
  }
  if (auto input = GetComponentInParent<com::tarvel::games::qvThirdPersonInput>()) input->SetEnabled(true);
  skins->_SuperHeroController->currentTarget.reset();
}
