/*
 * Implements the trip and the passenger handling for craft that own their state and pass it in by
 * reference or pointer. A soldier belongs to a seat by being its first child, so spawning,
 * counting, unloading and destroying all work through the seat transforms. Soldiers are registered
 * with WarzoneHandler as soon as they are seated, which is why the capacity check needs to know
 * how many are still aboard. LandAndReturn ties the steps together: glide, check, unload, wait,
 * glide back, remove.
 */
#include "missions/warzone/LandingCraft.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

std::string LandingCraft::FormatPoint(const Vector3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// Advances one step per frame until the craft is within 0.5 of the target, then snaps to its exact
// pose. At speed 5 and a frame of 0.02 s, a step is 0.1 units and the turn closes about 0.1 of the
// remaining angle. A null target ends the routine at once without touching isMoving.
Routine LandingCraft::Glide(Transform& craft, Ref<Transform> target, float speed, bool* isMoving, bool* turnOnce) {
  if (!target) co_return;
  if (isMoving) *isMoving = true;
  Ref<Transform> self(craft);
  // Both refs are tested again after each frame's wait, since the craft or the target may have
  // been destroyed meanwhile.
  while (self && target && Vector3::Distance(self->position(), target->position()) > kStoppingDistance) {
    Vector3 direction = target->position() - self->position();
    // Guards the normalisation against a near-zero length; the zero vector also keeps LookRotation
    // below from being called without a direction.
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : Vector3::zero;
    const float dt = Time::deltaTime();
    self->SetPosition(self->position() + direction * speed * dt);
    const bool mayTurn = !turnOnce || !*turnOnce;
    // Turning stops within 1.0 of the target while the movement goes on to 0.5; the distance is
    // measured after this frame's step.
    if (mayTurn && direction != Vector3::zero &&
        Vector3::Distance(self->position(), target->position()) > kStoppingDistance * 2) {
      self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(direction), dt * speed));
      if (turnOnce) *turnOnce = true;
    }
    co_await NextFrame{};
  }
  if (!self || !target) co_return;
  // Sets the target's rotation too, so even a craft limited to one turning step ends up facing as
  // the target does.
  self->SetPositionAndRotation(target->position(), target->rotation());
  if (isMoving) *isMoving = false;
  Log::Info(self->gameObject().name() + ": Reached destination at " + FormatPoint(target->position()) + ".");
}

void LandingCraft::SpawnSoldiersInSeats(const std::vector<Ref<Transform>>& seats, const Ref<GameObject>& soldierPrefab) {
  if (!soldierPrefab) return;
  for (const auto& seat : seats) {
    if (!seat) continue;
    // Parenting to the seat is what marks the soldier as aboard: he travels with the craft, and
    // the other seat methods find him as child 0.
    GameObject& soldier = Instantiate(*soldierPrefab, seat->position(), seat->rotation(), seat.get());
    soldier.SetActive(true);
    if (auto behaviour = soldier.GetComponent<SoldierBehavior>())
      if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterSoldier(*behaviour);
  }
}

void LandingCraft::DestroySeatedSoldiers(const std::vector<Ref<Transform>>& seats) {
  for (const auto& seat : seats) {
    if (!seat || seat->childCount() == 0) continue;
    Transform& child = seat->GetChild(0);
    // Detached first, so the seat reads as empty from here on, whenever the removal itself takes
    // effect.
    child.SetParent(nullptr, true);
    if (auto behaviour = child.gameObject().GetComponent<SoldierBehavior>())
      if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterSoldier(*behaviour);
    Destroy(&child.gameObject());
  }
}

// Counts only soldiers who are both on a seat and in activeSoldiers. With four seats, one empty
// and one holding an unregistered soldier, the result is 2.
int LandingCraft::SeatedRegistered(const std::vector<Ref<Transform>>& seats) {
  if (!WarzoneHandler::instance) return 0;
  int n = 0;
  for (const auto& seat : seats) {
    if (!seat || seat->childCount() == 0) continue;
    auto behaviour = seat->GetChild(0).gameObject().GetComponent<SoldierBehavior>();
    if (!behaviour) continue;
    for (const auto& s : WarzoneHandler::instance->activeSoldiers)
      if (s.get() == behaviour.get()) ++n;
  }
  return n;
}

// Only x and z are scattered; the sphere's y is ignored. For a craft at (100, 3, 50), radius 5 and
// a random (0.4, 0.9, -0.6), the candidate is (102, 3, 47). The ray then runs from y 13 down to y
// -7, and if it hits nothing the point stays at the craft's own height.
Vector3 LandingCraft::LandingPointAround(const Transform& craft, float radius) {
  const Vector3 r = Random::insideUnitSphere();
  const Vector3 c = craft.position();
  const Vector3 candidate(c.x + r.x * radius, c.y, c.z + r.z * radius);
  RaycastHit hit;
  if (Physics::Raycast(candidate + Vector3(0, 10, 0), Vector3::down, hit, 20)) return hit.point;
  return candidate;
}

void LandingCraft::PlayDestructionEffects(Behaviour& craft, const Ref<GameObject>& wreck, const std::string& kind) {
  const std::string& name = craft.gameObject().name();
  if (wreck) {
    GameObject& w = Instantiate(*wreck, craft.transform().position(), craft.transform().rotation());
    w.SetActive(true);
    Log::Info("Destroyed " + kind + " object created.", {&craft});
    // The wreck is a separate object without the craft as parent, so it outlasts the craft and is
    // removed after 2 seconds.
    Destroy(&w, 2);
  } else {
    Log::Warning(name + ": the destroyed " + kind + " template is not assigned.", {&craft});
  }
  Log::Info(name + " destruction effects triggered.", {&craft});
}

// `craft`, `seats`, `isMoving` and `done` are kept by reference or pointer across the waits, so
// they must live as long as the routine; the callers pass their own fields and run it on
// themselves. The flag `done` is the craft's destroyed_, so once the trip is over a call to
// destroy the craft returns early and onComplete is the only ending reported.
Routine LandingCraft::LandAndReturn(Behaviour& craft, Ref<Transform> destination, Ref<Transform> spawn, float speed,
                                    bool* isMoving, float wait, const std::vector<Ref<Transform>>& seats,
                                    std::function<void()> unload, bool* done, std::function<void()> onComplete) {
  co_await Glide(craft.transform(), destination, speed, isMoving, nullptr);
  // Its own passengers are registered already; only soldiers ashore count against the capacity.
  auto handler = WarzoneHandler::instance;
  // The count of its own passengers is handed to the handler along with the question. When the
  // answer is full, both the unloading and the wait are skipped.
  if (handler && handler->IsSoldierCapacityFull(SeatedRegistered(seats))) {
    Log::Info("Max soldiers reached. Skipping unload and returning to spawn.", {&craft});
  } else {
    unload();
    co_await WaitForSeconds{wait};
  }
  co_await Glide(craft.transform(), spawn, speed, isMoving, nullptr);
  *done = true;
  if (onComplete) onComplete();
  Destroy(&craft.gameObject());
}

void LandingCraft::UnloadSeats(Behaviour& craft, const std::vector<Ref<Transform>>& seats, bool fromBoat, float radius,
                               const std::string& kind, const std::string& marked) {
  Log::Info("Unloading soldiers from " + kind + "...", {&craft});
  for (const auto& seat : seats) {
    if (!seat) continue;
    if (seat->childCount() == 0) {
      Log::Info("Seat '" + seat->gameObject().name() + "' is empty.", {&craft});
      continue;
    }
    Transform& child = seat->GetChild(0);
    // Detached before the component check, so the seat is emptied even when its child turns out
    // not to be a soldier.
    child.SetParent(nullptr, true);
    auto soldier = child.gameObject().GetComponent<SoldierBehavior>();
    if (!soldier) {
      Log::Warning("No SoldierBehavior found on soldier '" + child.gameObject().name() + "'.", {&craft});
      continue;
    }
    soldier->IsFromBoat = fromBoat;
    Log::Info("Soldier '" + child.gameObject().name() + "' detached and " + marked + ".", {&craft});
    // The landing point is picked per soldier and given to him before his disembark routine
    // starts.
    soldier->DisembarkToPosition(LandingPointAround(craft.transform(), radius));
    // Run by the craft, so it ends with the craft.
    craft.StartRoutine(soldier->BoatDisembarkBehavior());
  }
}
