/*
 * Keeps the record of which rider holds which seat and runs the boarding, leaving, interruption,
 * crash and destruction steps common to seated vehicles. EnterEntry claims the seat, opens the
 * door and turns off collisions with the player; ExitActionState empties the seat and turns them
 * back on, while Interrupt does so from a boarding, seated or leaving phase. Entries are matched
 * by address and a door routine holds its entry's pointer across frames, so entryList must not be
 * resized or reordered while riders use it. Damage that kills the vehicle enters at
 * OnReceiveDamage, which settles the riders' fate and may schedule the object's destruction.
 */
#include "vehicles/seated/qvVehicleAssistant.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "hero/qvThirdPersonInput.h"
#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvVehicleCamera.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using namespace engine;

bool qvVehicleAssistant::FilterCollider(Collider& collider) {
  for (auto& c : colliders)
    if (c.get() == &collider) return true;
  return false;
}

// The dot product is the height of the vehicle's up axis: rolled by 100 degrees it is about -0.17,
// so overturned; lying exactly on its side it is 0, which does not count.
bool qvVehicleAssistant::IsOverturned() const {
  return Vector3::Dot(transform().up(), Vector3::up) < 0;
}

void qvVehicleAssistant::Awake() {
  qvHealthController::Awake();
  tr = Ref<Transform>(transform());
  rb = GetComponent<Rigidbody>();
  for (auto& e : entryList) {
    if (e.doorModel) {
      // The pose at this moment is taken as the closed one; DoorAnimation puts the door back to it
      // at the end.
      e.originDoorLocalPosition = e.doorModel->transform().localPosition();
      e.originDoorRotation = e.doorModel->transform().localRotation();
    } else {
      e.originDoorLocalPosition = Vector3::zero;
      e.originDoorRotation = Quaternion::identity;
    }
  }
  // Collected once: a collider added later is neither skipped by FilterCollider nor covered by
  // IgnoreColliders.
  colliders = GetComponentsInChildren<Collider>(true);
  // Until this is turned on, UpdateWaterDepthDetection returns at once and leaves the water state
  // alone.
  waterCaster.useCast = false;
}

void qvVehicleAssistant::Start() {
  qvHealthController::Start();
  waterCaster.radius = 0.1f;
  waterCaster.maxDistance = Physics::kInfinity;
  // A second Start would otherwise leave two listeners, and one hit would run OnReceiveDamage
  // twice. The lambda calls the virtual method, so a vehicle type's override gets the damage.
  if (damageSubscription_ >= 0) onReceiveDamage.RemoveListener(damageSubscription_);
  damageSubscription_ = onReceiveDamage.AddListener([this](kit::chr::DamageRecord d) { OnReceiveDamage(d); });
  if (rb) originMass = rb->mass();
}

void qvVehicleAssistant::FixedUpdate() {
  qvHealthController::FixedUpdate();
  // A magnitude has no sign, so reversing also gives a positive speed. While the vehicle is not
  // available the last value stays.
  if (IsAvailable() && rb) speed = rb->velocity().magnitude();
}

void qvVehicleAssistant::Update() { qvHealthController::Update(); }

// Compares addresses, so a copy of an entry, or null, gives -1.
int qvVehicleAssistant::IndexOf(const qvVehicleEntry* entry) const {
  for (std::size_t i = 0; i < entryList.size(); ++i)
    if (&entryList[i] == entry) return static_cast<int>(i);
  return -1;
}

// The seat is picked by the rider's own seatIndex, which must be set before the call. State None
// empties the seat; any other state stores the rider in it.
qvVehicleEntry* qvVehicleAssistant::SetEntry(qvVehicleEntry* entry, qvVehicleRider* rider, VehicleSeatState state) {
  if (!entry || IndexOf(entry) < 0 || !rider) return nullptr;
  // A seat index from another vehicle's entry can be out of this entry's range.
  VehicleEntrySeat* seat = VehicleEntryExtension::GetEntrySeat(entry, rider->seatIndex);
  if (!seat) return nullptr;
  seat->rider = state == VehicleSeatState::None ? Ref<qvVehicleRider>() : Ref<qvVehicleRider>(*rider);
  seat->seatState = state;
  // A door routine already running for this entry counts on the same timer, so its current phase
  // starts again from 0.
  entry->doorTimer = 0;
  return entry;
}

bool qvVehicleAssistant::HasEmptySeat() const {
  // The helper wants a mutable list because it hands back a seat to write to; here just its yes or
  // no is used.
  auto& list = const_cast<std::vector<qvVehicleEntry>&>(entryList);
  int e = -1, s = -1;
  VehicleEntrySeat* seat = nullptr;
  return VehicleEntryExtension::TryGetEmptyEntrySeat(list, e, seat, s, true);
}
bool qvVehicleAssistant::HasAllSeatOccupied() const { return VehicleEntryExtension::HasAllSeatOccupied(entryList); }
bool qvVehicleAssistant::IsAllRidersOnBoard() const { return VehicleEntryExtension::IsAllRidersOnBoard(entryList); }

void qvVehicleAssistant::StartDoorRoutine(qvVehicleEntry& entry) {
  if (entry.DoorAnimationCoroutine) return;  // one door routine per entry
  // An entry with more than one seat counts as a group, whose door waits for its riders before
  // closing.
  entry.DoorAnimationCoroutine = StartRoutine(DoorAnimation(&entry, entry.seatList.size() > 1));
}

bool qvVehicleAssistant::EnterEntry(qvVehicleEntry* entry, qvVehicleRider* rider) {
  if (!IsAvailable() || !entry || IndexOf(entry) < 0 || !rider) return false;
  SetEntry(entry, rider, VehicleSeatState::Enter);
  if (entry->doorOperationType != DoorOperation::None) StartDoorRoutine(*entry);
  if (rider->isPlayer) {
    playerRider = Ref<qvVehicleRider>(*rider);
    // The player's body has to pass through the vehicle's to reach the seat. Collisions stay off
    // until ExitActionState or Interrupt restores them.
    for (auto& c : rider->colliders) IgnoreColliders(c.get(), true);
    OnStartRiderEnter.Invoke();
  }
  return true;
}

bool qvVehicleAssistant::ExitEntry(qvVehicleEntry* entry, qvVehicleRider* rider, float /*delay*/) {
  if (!IsAvailable() || !entry || IndexOf(entry) < 0 || !rider) return false;
  // The rider stays recorded in the seat, in the Exit phase, until ExitActionState clears it.
  SetEntry(entry, rider, VehicleSeatState::Exit);
  StartDoorRoutine(*entry);
  OnStartRiderExit.Invoke();
  SetVehicleController(rider, true, false);
  return true;
}

void qvVehicleAssistant::ExitActionState(qvVehicleEntry* entry, qvVehicleRider* rider) {
  if (!rider) return;
  // Leaving through an entry that cannot drive keeps isOnAction, so a passenger getting out does
  // not end the driver's control.
  if (entry && entry->canDrive && isOnAction) isOnAction = false;
  if (rider->isPlayer) {
    isPlayerOnBoard = false;
    SetVehicleCameraController(rider, false);
    playerRider = {};
    for (auto& c : rider->colliders) IgnoreColliders(c.get(), false);
  }
  // The seat is emptied before the event, so listeners already find it free.
  SetEntry(entry, rider, VehicleSeatState::None);
  OnFinishAction.Invoke();
}

// Finds the rider by searching the seats, so no entry is needed. With a null rider it just ends
// the action and raises the event.
void qvVehicleAssistant::Interrupt(qvVehicleRider* rider) {
  isOnAction = false;
  if (rider) {
    for (auto& entry : entryList)
      for (auto& seat : entry.seatList) {
        // Only the seat that holds this rider is cleared, whatever the rider's seat index says.
        if (seat.rider.get() != rider) continue;
        if (seat.seatState == VehicleSeatState::None || seat.seatState == VehicleSeatState::Reserved) continue;
        if (rider->isPlayer) {
          isPlayerOnBoard = false;
          SetVehicleCameraController(rider, false);
          // ExitActionState restores collisions at once; here the rider may still overlap the
          // body, so he gets half a second to get clear.
          for (auto& c : rider->colliders) DelayedIgnoreCollision(c, false, 0.5f);
          if (playerRider.get() == rider) playerRider = {};
        }
        if (entry.canDrive) SetVehicleController(rider, true, false);
        seat.rider = {};
        seat.seatState = VehicleSeatState::None;
        entry.doorTimer = 0;
      }
  }
  OnInterruptedAction.Invoke();
}

void qvVehicleAssistant::IgnoreColliders(Collider* collider, bool ignore) {
  IgnoreColliders(collider, colliders, ignore);
}

void qvVehicleAssistant::IgnoreColliders(Collider* collider, const std::vector<Ref<Collider>>& others, bool ignore) {
  if (!collider) return;
  // Skips references that have gone null and the collider itself, so the list may contain the
  // collider passed in.
  for (auto& c : others)
    if (c && c.get() != collider) Physics::IgnoreCollision(*collider, *c, ignore);
}

void qvVehicleAssistant::DelayedIgnoreCollision(Ref<Collider> collider, bool ignore, float delay) {
  // The values go in as parameters because a coroutine copies those into its own frame. Captures
  // would live in the temporary lambda, which is gone before the wait ends.
  StartRoutine([](qvVehicleAssistant* self, Ref<Collider> c, bool on, float wait) -> Routine {
    co_await WaitForSeconds{wait};
    self->IgnoreColliders(c.get(), on);
  }(this, collider, ignore, delay));
}

void qvVehicleAssistant::SetVehicleRigidbody(bool enable, bool freeze) {
  if (!rb || !(enable || freeze)) return;
  rb->SetConstraints(enable ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
}

void qvVehicleAssistant::SetFreezeRigidbody(bool freeze) {
  // Acts only on a change, so repeated calls with the same value leave constraints set elsewhere
  // untouched.
  if (freeze == useFreeze) return;
  if (rb) rb->SetConstraints(freeze ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::None);
  useFreeze = freeze;
}

bool qvVehicleAssistant::FindVehicleCamera() {
  auto found = FindObjectsOfType<qvVehicleCamera>(true);
  if (found.empty()) {
    if (debugMode) Log::Error("VehicleCamera has not been found!");
    return false;
  }
  if (!vehicleCamera) {
    vehicleCamera = found.front();
    vehicleMainCamera = vehicleCamera->localCamera;
  }
  // Runs even when a camera was already known, so extra ones that appeared since the last call go
  // too.
  for (auto& c : found)
    if (c.get() != vehicleCamera.get()) Destroy(&c->gameObject());
  return true;
}

// Checks before it waits, so a body already at rest needs no frame, and a missing body counts as
// at rest. There is no time limit: a body that keeps moving keeps the routine running.
Routine qvVehicleAssistant::WaitUntilStabled(std::function<void()> callback) {
  float stabilisation = Physics::kInfinity;
  while (true) {
    stabilisation = rb ? rb->velocity().magnitude() : 0;
    if (stabilisation <= 0.001f) break;
    co_await NextFrame{};
  }
  if (callback) callback();
  WaitUntilStabledCoroutine = {};
}

void qvVehicleAssistant::UpdateWaterDepthDetection() {
  if (!waterCaster.useCast) return;
  Vector3 from = transform().position();
  // The cast starts at the water surface's height above or below the vehicle, so the distance does
  // not depend on how high the vehicle itself is.
  from.y = WaterSurfaceLevel();
  waterCaster.origin = from;
  waterCaster.Cast(Vector3::down, waterLayerMask, QueryTriggerInteraction::Ignore, this, false);
  if (!waterCaster.isDetected) {
    waterDistance = 0;
    SetInWater(false);
    return;
  }
  waterDistance = waterCaster.distance;
  // With the Trigger type only the distance is updated here. Example: threshold 0, surface level 2
  // and distance 0 put a vehicle at height 1.8 in the water, but not one at 2.1.
  if (waterTriggerType == WaterTriggerType::WaterSurfaceLevel)
    SetInWater(waterDistance <= waterThreshold && transform().position().y <= WaterSurfaceLevel());
}

void qvVehicleAssistant::OnReceiveDamage(const kit::chr::DamageRecord& /*damage*/) {
  if (!useHealth || !IsDestroyed() || isDestroySelfTriggered) return;
  // Set before the riders are handled, so further hits on the wreck do not throw them out or
  // schedule the destruction again.
  isDestroySelfTriggered = true;
  auto freeBody = [this] {
    if (!rb) return;
    rb->SetUseGravity(true);
    rb->SetIsKinematic(false);
    rb->SetConstraints(RigidbodyConstraints::None);
  };
  if (destroySelf) {
    if (VehicleEntryExtension::AnyRiderOnBoard(entryList)) {
      switch (riderBehaviourOnVehicleDestroy) {
        case qvRiderBehaviourOnVehicleDestroy::DontDestroy:
          // Returns before the destruction is scheduled: with someone aboard the wreck stays and
          // merely falls freely.
          freeBody();
          return;
        case qvRiderBehaviourOnVehicleDestroy::None:
          for (auto& e : entryList)
            for (auto& s : e.seatList)
              if (s.seatState == VehicleSeatState::Occupied && s.rider && s.rider->isPlayer) {
                // The player stays seated but cannot act until DestroyAfterDelay unlocks him and
                // takes him out.
                if (s.rider->tpInput) s.rider->tpInput->SetLockAllInput(true);
                s.rider->lockInput = true;
              }
          break;
        case qvRiderBehaviourOnVehicleDestroy::DestroyAndRagdollExit:
          for (auto& e : entryList)
            for (auto& s : e.seatList) {
              if (!s.rider) continue;
              Vector3 dir;
              if (s.seat && e.exitCheckPoint) {
                // The throw goes level from the seat towards the exit point: seat (0, 1, 0) and
                // exit point (-2, 0, 0) give (-2, -1, 0), flattened and normalized to (-1, 0, 0).
                // Points directly above each other give zero instead of a division by almost
                // nothing.
                dir = e.exitCheckPoint->position() - s.seat->position();
                dir.y = 0;
                dir = dir.magnitude() < 0.00001f ? Vector3::zero : dir.normalized();
              }
              qvVehicleRider* r = s.rider.get();
              // Works on a copy, so the sender and ragdoll flag set here do not stay in the
              // rider's own settings.
              kit::chr::DamageRecord d = r->forceExitDamage;
              d.sender = Ref<Transform>(transform());
              d.activeRagdoll = true;
              r->ExitByRagdoll(d, dir, r->exitRagdollForce);
            }
          break;
        case qvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit:
          for (auto& e : entryList)
            for (auto& s : e.seatList)
              if (s.rider) s.rider->ExitEntry(false);
          break;
      }
    }
    StartRoutine(DestroyAfterDelay(destroyDelay));
  }
  freeBody();
}

Routine qvVehicleAssistant::DestroyAfterDelay(float delay) {
  co_await WaitForSeconds{delay};
  // Riders kept in the wreck leave at once, so they are not destroyed with it.
  for (auto& e : entryList)
    for (auto& s : e.seatList)
      if (s.rider) {
        // Held separately because leaving can clear the seat's reference while the rider is still
        // being used.
        qvVehicleRider* r = s.rider.get();
        r->lockInput = false;
        if (r->tpInput) r->tpInput->SetLockAllInput(false);
        // A seated rider leaves by the normal exit; one caught in another phase is interrupted
        // instead.
        if (r->VehicleRiderState() == VehicleRidingState::Riding) r->ExitEntry(false);
        else r->Interrupt();
      }
  Destroy(&gameObject());
}

void qvVehicleAssistant::ApplyRagdollForce(kit::chr::DamageRecord damage, float /*mass*/, const Vector3& direction,
                                           float force) {
  speed = 0;
  for (auto& e : entryList)
    for (auto& s : e.seatList) {
      // Riders still getting in or out are not thrown. For the others OnCrash is raised before the
      // throw, once per rider.
      if (!s.rider || s.seatState != VehicleSeatState::Occupied) continue;
      qvVehicleRider* r = s.rider.get();
      OnCrash.Invoke(&r->gameObject());
      r->ExitByRagdoll(damage, direction, force);
    }
}

// Opens the door over the open curve, holds it for a group, closes it over the close curve and
// then frees the handle, without which StartDoorRoutine would refuse the next run.
Routine qvVehicleAssistant::DoorAnimation(qvVehicleEntry* entry, bool isGroupEntry) {
  if (!entry->doorModel) {
    entry->DoorAnimationCoroutine = {};
    co_return;
  }
  // The last key's time is the length of the phase. An empty curve gives 0, which still runs one
  // pass because the timer starts at 0.
  const float openFor = entry->doorOpenCurve.length() > 0 ? entry->doorOpenCurve.keys().back().time : 0;
  while (entry->doorTimer <= openFor) {
    if (entry->doorModel) VehicleEntryExtension::OpenDoor(*entry->doorModel, *entry, entry->doorTimer);
    entry->doorTimer += Time::deltaTime();
    co_await NextFrame{};
  }
  // Both phases share this timer, so closing must begin from 0 again.
  entry->doorTimer = 0;
  entry->doorOperationState = DoorOperationState::Opened;
  if (isGroupEntry)
    while (!IsAllRidersOnBoard()) co_await NextFrame{};
  const float closeFor = entry->doorCloseCurve.length() > 0 ? entry->doorCloseCurve.keys().back().time : 0;
  while (entry->doorTimer <= closeFor) {
    if (entry->doorModel) VehicleEntryExtension::CloseDoor(*entry->doorModel, *entry, entry->doorTimer);
    entry->doorTimer += Time::deltaTime();
    co_await NextFrame{};
  }
  entry->doorOperationState = DoorOperationState::Closed;
  entry->doorTimer = 0;
  if (entry->doorModel) {
    // The closing loop can stop short of the curve's end: a 1 second curve at 0.3 second frames is
    // sampled at 0, 0.3, 0.6 and 0.9. This sets the exact closed pose.
    entry->doorModel->transform().SetLocalPosition(entry->originDoorLocalPosition);
    entry->doorModel->transform().SetLocalRotation(entry->originDoorRotation);
  }
  entry->DoorAnimationCoroutine = {};
}

float qvVehicleAssistant::GetSlopeAngle(const Vector3& hitNormal) const {
  if (!IsGrounded()) return 90;
  // The result is a scaled sine, not degrees: for a level vehicle, ground rising ahead at 30
  // degrees gives 50, and ground falling away gives a negative value.
  return 100 * Vector3::Dot(Vector3::Cross(transform().right(), hitNormal), Vector3::up);
}

}  // namespace com::tarvel::games
