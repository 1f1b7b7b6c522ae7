/*
 * Moves the hero through a small state machine: a key press finds and claims an entry point,
 * EnterEntry parents him to the seat and freezes his body, and FinishEnterExitAction completes the
 * step once the animation is over. Leaving mirrors this through ExitEntry and ExitActionState,
 * while ExitByForce runs both at once. riderState tells which step is running; isOnAction and
 * mounting_ tell whether the hero still has to be given back. The bike is reached through vcInput,
 * so that reference must be set before the mount and dropped last.
 */
#include "vehicles/motorcycle/qvMotorcycleRider.h"

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/HeadTrack.h"
#include "kits/character/Inventory.h"
#include "kits/character/Ladder.h"
#include "kits/character/Ragdoll.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
constexpr int kVehicleLayer = 30;  // the inventory camera sees the bike while riding

enum class HandOver { MountStart, DismountStart, AfterDismount };

// The hero's own movement taken away on the way on and off, and given back once off.
void HandOverBody(qvThirdPersonController* m, qvThirdPersonInput* in, HandOver phase) {
  // Both start phases hold the body; only AfterDismount releases it, so each lock below is simply
  // set to this flag.
  const bool held = phase != HandOver::AfterDismount;
  if (in) {
    in->SetLockAllInput(held);
    in->lockMoveInput = held;
  }
  // Input is locked or released even when there is no controller.
  if (!m) return;
  if (phase == HandOver::MountStart) {
    m->isCrouching = false;
    m->isJumping = false;
    m->isSprinting = false;
    m->SetStrafing(false);
  }
  m->lockMovement = m->lockRotation = held;
  // Set by hand because the ground check is off while held, so nothing there would refresh the
  // value during the ride.
  m->isGrounded = true;
  m->disableCheckGround = held;
  m->disableAnimations = held;
  m->ResetInputAnimatorParameters();
  m->verticalVelocity = 0;
  m->lockSetMoveSpeed = held;
  if (held) m->input = {};
  if (m->rigidbody) {
    // Cleared before the kinematic switch below, so that on a mount the speed is removed while the
    // body is still dynamic.
    if (held) m->rigidbody->SetVelocity(Vector3::zero);
    m->rigidbody->SetUseGravity(!held);
    m->rigidbody->SetIsKinematic(held);
  }
}
}  // namespace

Animator* qvMotorcycleRider::HeroAnimator() const { return GetComponent<Animator>().get(); }
qvThirdPersonController* qvMotorcycleRider::Body() const { return GetComponent<qvThirdPersonController>().get(); }

// Null before a mount and after a normal dismount. After a ragdoll throw-off it still gives the
// bike just left.
qvMotorcycle* qvMotorcycleRider::Motorcycle() const { return vcInput ? vcInput->vc.get() : nullptr; }

void qvMotorcycleRider::SetRiderState(MotorcycleRidingState state) {
  riderState = state;
  // The seated-vehicle rider reads this to keep out of a mount in progress.
  if (Animator* a = HeroAnimator()) a->SetInteger("RiderState", static_cast<int>(state));
}

void qvMotorcycleRider::SetIsPlayingAnimation(bool value) { playingAnimation_ = value; }

void qvMotorcycleRider::Awake() {
  // A bound of zero or less would leave practically no entry point counted as near. It is compared
  // with a squared distance, so 3 means about 1.73 units.
  if (maxEnterDistance.min <= 0) maxEnterDistance.min = 3;
}

void qvMotorcycleRider::Start() { start_ = StartRoutine(StartUp()); }

// Waits out the first frame before looking up the hero's components. Without a qvThirdPersonInput
// the rider stays unavailable and hears no damage, yet AfterStart still runs.
Routine qvMotorcycleRider::StartUp() {
  co_await WaitForEndOfFrame{};
  tpInput = GetComponent<qvThirdPersonInput>();
  if (tpInput) {
    if (auto* body = Body()) {
      // A repeated start-up replaces its own listener, so one hit is not handled twice.
      if (damageListener_ >= 0) body->onReceiveDamage.RemoveListener(damageListener_);
      damageListener_ = body->onReceiveDamage.AddListener([this](kit::chr::DamageRecord d) { onReceiveDamage(d); });
    }
    ragdoll = GetComponent<kit::chr::Ragdoll>();
    headTrack = GetComponent<kit::chr::HeadTrack>();
    if (auto inventory = GetComponentInChildren<kit::chr::Inventory>(true))
      if (Transform* parent = inventory->transform().parentRaw()) {
        auto cams = parent->gameObject().GetComponentsInChildren<Camera>(true);
        if (!cams.empty()) {
          inventoryCamera = cams.front();
          // Adds the one layer bit and keeps the layers the camera already showed.
          inventoryCamera->SetCullingMask(inventoryCamera->cullingMask() | (1 << kVehicleLayer));
        }
      }
    SetRiderState(MotorcycleRidingState::None);
    SetIsAvailable(true);
  }
  AfterStart();
}

void qvMotorcycleRider::InputHandle() {
  if (!lockInput) MoveInput();
}

void qvMotorcycleRider::UpdateAnimator(float dt) {
  Animator* a = HeroAnimator();
  if (!a || !a->enabled() || !vcInput) return;
  // Closes a fraction of the remaining gap per call. With the default 3 and a step of 0.02 that is
  // 6 percent, so an input of 1 gives 0.06, then 0.1164. The clamp keeps a long frame from
  // overshooting the input.
  inputSmooth += (input - inputSmooth) * Mathf::Clamp01(moveInputSmoothDamp * dt);
  // The blend only approaches zero, so small remainders are cut to reach a true rest value.
  if (Mathf::Abs(inputSmooth.x) < 0.01f) inputSmooth.x = 0;
  if (Mathf::Abs(inputSmooth.z) < 0.01f) inputSmooth.z = 0;
  a->SetFloat("InputVertical", inputSmooth.z);
  a->SetFloat("InputHorizontal", inputSmooth.x);
}

// Only answers whether a mount may begin and changes nothing. An ability in progress refuses the
// mount unless its allow flag is set; CheckChainedAction then ends the allowed ones.
bool qvMotorcycleRider::EnterEntryCondition() {
  Log::Info("EnterEntryCondition Input Point");
  if (!IsAvailable()) return false;
  auto* m = Body();
  if (!m) return true;
  if (m->IsVehicleRiderOnAction() && !allowFromVehicleRider) return false;
  if (m->IsGrapplingHookOnAction() && !allowFromGrapplingHook) return false;
  if ((m->IsGrapplingRopeOnAction() || m->IsGrapplingRopeOnMoveAction()) && !allowFromGrapplingRope) return false;
  if (m->IsSoftFlyingOnAction() && !allowFromSoftFlying) return false;
  if (m->IsWallRunOnAction() && !allowFromWallRun) return false;
  // E also climbs a ladder: at one, or in a custom action, the key is not the bike's.
  if (m->customAction) return false;
  if (auto ladder = GetComponent<kit::chr::LadderAction>(); ladder && (ladder->targetLadder || ladder->isUsingLadder))
    return false;
  return !m->IsSwimOnAction();  // never from the water
}

// Must run before EnterEntry: the abilities let go of the hero first, and the hand-over there then
// has the last word on his locks and rigidbody.
void qvMotorcycleRider::CheckChainedAction() {
  auto* m = Body();
  if (!m) return;
  if (m->IsVehicleRiderOnAction() && allowFromVehicleRider) m->kvxVehicleRider->Interrupt();
  if (m->IsGrapplingHookOnAction() && allowFromGrapplingHook) m->kvxGrapplingHook->Interrupt();
  if (m->IsGrapplingRopeOnAction() && allowFromGrapplingRope) m->kvxGrapplingRope->Interrupt();
  if (m->IsSoftFlyingOnAction() && allowFromSoftFlying) m->kvxSoftFlying->ExitActionState();
  if (m->IsWallRunOnAction() && allowFromWallRun) m->kvxWallRun->ExitActionState(false);
}

void qvMotorcycleRider::EnterInput() {
  if (riderState != MotorcycleRidingState::None && riderState != MotorcycleRidingState::WaitingAutoEnter) return;
  if (auto* m = Body(); m && m->IsVehicleRiderAvailable()) {
    const VehicleRidingState s = m->kvxVehicleRider->VehicleRiderState();
    // The seated-vehicle rider is halfway through its own get-on or get-off, and two hand-overs of
    // one body must not overlap.
    if (s == VehicleRidingState::Enter || s == VehicleRidingState::Exit) return;
  }
  if (!enterInput.useInput || !enterInput.GetButtonDown()) return;
  Log::Info("Different Enter Input Point");
  EntryPoint* point = FindEntryPoint();
  if (!point) return;
  if (!EnterEntryCondition()) {
    // FindEntryPoint has already marked the point as GetOn, so a refusal has to undo that.
    point->entryState = EntryState::None;  // not claimed after all
    return;
  }
  Log::Info("Enter Input Point");
  CheckChainedAction();
  EnterEntry(point);
}

// Considers one bike only, the skins handler's current one, and picks its nearest free point. On
// success it also stores vehicleGetOnOff and marks the point; on failure it returns null and
// leaves both as they were. The pointer refers to an element of the component's own list and is
// usable only as long as that element exists.
EntryPoint* qvMotorcycleRider::FindEntryPoint() {
  Log::Info("OverlapSphereNonAlloc Enter Input Point");
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  Ref<GameObject> candidate = skins ? skins->MotorbikePrefab : Ref<GameObject>();
  if (!candidate) return nullptr;
  auto bike = candidate->GetComponent<qvMotorcycleBase>();
  if (bike) Log::Info("vehicleColliders Enter Input Point");
  if (bike && !bike->IsAvailableGetOn(this)) return nullptr;
  auto getOnOff = candidate->GetComponentInChildren<qvVehicleGetOnOff>(true);
  if (!getOnOff || getOnOff->entryPoints.empty()) return nullptr;
  Log::Info("vehicleGetOnOff Enter Input Point");
  EntryPoint* nearest = nullptr;
  // Distances here are squared, so this start value also limits the search to about 31.6 units.
  float nearestDistance = 999;
  const Vector3 here = transform().position();
  for (EntryPoint& e : getOnOff->entryPoints) {
    if (e.hasTaken || !e.point) continue;
    Log::Info("entryPoints Enter Input Point");
    const float d = (e.point->position() - here).sqrMagnitude();
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = &e;
      Log::Info("nearestEntryPointDistance Enter Input Point");
    }
  }
  // A bike-kit two-wheeler has no motorcycle core: never mounted here.
  if (!nearest || !bike || bike->isOverturned || bike->isDead()) return nullptr;
  Log::Info("nearestEntryPoint Enter Input Point");
  vehicleGetOnOff = getOnOff;
  nearest->entryState = EntryState::GetOn;
  // Squared as well: the default 4 makes a point near up to 2 units away.
  nearest->isNearGetOn = nearestDistance <= maxEnterDistance.min;
  // Zero until the squared distance passes maxEnterDistance.max, then rising toward 1. With a max
  // of 10, a value of 8 gives -0.25, clamped to 0; 20 gives 0.5 and 40 gives 0.75. The zero test
  // avoids dividing by zero.
  enterDistanceProportion =
      nearestDistance == 0 ? 0 : Mathf::Clamp01((maxEnterDistance.max - nearestDistance) / (0 - nearestDistance));
  return nearest;
}

void qvMotorcycleRider::EnterEntry(EntryPoint* point) {
  Log::Info("EnterEntry Point");
  if (!point || !vehicleGetOnOff) return;
  entryPoint = point;
  if (point->seat) transform().SetParent(point->seat.get(), true);
  // Looked up before GetOn because Motorcycle() goes through vcInput. The input may sit above or
  // below the get-on component.
  vcInput = vehicleGetOnOff->GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput) vcInput = vehicleGetOnOff->GetComponentInChildren<qvMotorcycleInput>(true);
  if (auto* bike = Motorcycle()) bike->GetOn();
  vehicleGetOnOff->GetOn();
  HandOverBody(Body(), tpInput.get(), HandOver::MountStart);
  // Stays set through the ride until ExitActionState, so a mount cut short before EnterActionState
  // still gets cleaned up.
  mounting_ = true;
  SetRiderState(MotorcycleRidingState::Enter);
}

void qvMotorcycleRider::ExitInput() {
  if (riderState != MotorcycleRidingState::Riding) return;
  Log::Warning("Exit Game MotorBike");
  // The cast comes last and so runs only on a key press. A blocked exit leaves the hero riding
  // until he presses again.
  if (!exitInput.useInput || !exitInput.GetButtonDown() || !CheckExitPoint()) return;
  if (entryPoint) entryPoint->entryState = EntryState::GetOff;
  ExitEntry(false);
}

// Sweeps a sphere of the hero's size upward from the exit point and refuses if it hits a masked
// layer. With the fallback sizes, a 0.3 sphere moved 1.8 up reaches 2.1 above the point. Without a
// point there is no exit.
bool qvMotorcycleRider::CheckExitPoint() {
  if (!entryPoint || !entryPoint->point) return false;
  auto* m = Body();
  const float radius = m ? m->defaultRadius : 0.3f, height = m ? m->defaultHeight : 1.8f;
  RaycastHit hit;
  return !Physics::SphereCast(entryPoint->point->position(), radius, Vector3::up, hit, height, exitObstacleLayerMask,
                              QueryTriggerInteraction::Ignore);
}

// Starts the dismount but does not free the hero, who stays locked and kinematic until
// ExitActionState. Calls while off the bike or already leaving do nothing.
void qvMotorcycleRider::ExitEntry(bool byRagdoll) {
  if (riderState == MotorcycleRidingState::None || riderState == MotorcycleRidingState::Exit) return;
  if (auto* bike = Motorcycle()) bike->GetOff();
  if (vehicleGetOnOff) vehicleGetOnOff->GetOff();
  transform().SetParent(static_cast<Transform*>(nullptr), true);
  // Keeps the heading and drops the bike's pitch and roll: angles of (10, 90, 340) become (0, 90,
  // 0).
  transform().SetRotation(Quaternion::Euler(0, transform().eulerAngles().y, 0));
  // Stored as a world position, so it stays put if the point moves on with the bike.
  if (entryPoint && entryPoint->point) exitWorldPoint = entryPoint->point->position();
  HandOverBody(Body(), tpInput.get(), HandOver::DismountStart);
  // A ragdoll has no get-off animation to wait for, so it skips Exit and FinishEnterExitAction has
  // nothing left to finish.
  SetRiderState(byRagdoll ? MotorcycleRidingState::None : MotorcycleRidingState::Exit);
}

// Advances only from Enter or Exit, so a repeated call in another state has no effect.
void qvMotorcycleRider::FinishEnterExitAction() {
  if (riderState == MotorcycleRidingState::Enter) {
    SetRiderState(MotorcycleRidingState::Riding);
    if (entryPoint) entryPoint->entryState = EntryState::Occupied;
    OnFinishAnimation.Invoke();
    OnFinishGetOn.Invoke();
    EnterActionState();
  } else if (riderState == MotorcycleRidingState::Exit) {
    SetRiderState(MotorcycleRidingState::None);
    if (entryPoint) entryPoint->entryState = EntryState::None;
    if (tpInput) tpInput->ResetCameraState();
    OnFinishAnimation.Invoke();
    OnFinishGetOff.Invoke();
    // Still runs with the state already None, because its guard looks at the flags and not at
    // riderState.
    ExitActionState(false);
  }
}

void qvMotorcycleRider::EnterActionState() {
  isOnAction = true;
  SetRiderState(MotorcycleRidingState::Riding);
  if (entryPoint) entryPoint->hasTaken = true;
  transform().SetLocalPosition(Vector3::zero);
  transform().SetLocalRotation(Quaternion::identity);
  if (tpInput) {
    // Lifts the full lock from the mount, then locks just the basic input for the ride.
    tpInput->SetLockAllInput(false);
    tpInput->SetLockBasicInput(true);
  }
  // Needs isOnAction already set, since the capsule size is chosen from it.
  SetRiderCapsuleCollider();
  if (headTrack) {
    // Saved before being zeroed, so that ExitActionState can put the hero's own weights back.
    oldStrafeBodyWeight = headTrack->strafeBodyWeight;
    oldAimingBodyWeight = headTrack->aimingBodyWeight;
    oldFreeBodyWeight = headTrack->freeBodyWeight;
    headTrack->strafeBodyWeight = headTrack->aimingBodyWeight = headTrack->freeBodyWeight = 0;
  }
  if (inventoryCamera) {
    Vector3 p = inventoryCamera->transform().localPosition();
    oldInventoryCameraY = p.y;
    if (auto* bike = Motorcycle()) p.y = bike->inventoryCameraPosition;
    inventoryCamera->transform().SetLocalPosition(p);
  }
  // An entry point with an empty camera state keeps the current camera.
  if (entryPoint && !entryPoint->cameraState.empty() && tpInput) tpInput->ChangeCameraState(entryPoint->cameraState, true);
}

// Gives the hero back to his own movement. The first call clears both flags, so a second one
// returns at once.
void qvMotorcycleRider::ExitActionState(bool byRagdoll) {
  // A ride broken off while still getting on has to give the hero back too.
  if (!isOnAction && !mounting_) return;
  isOnAction = false;
  mounting_ = false;
  SetRiderState(MotorcycleRidingState::None);
  if (entryPoint) entryPoint->hasTaken = false;
  auto* m = Body();
  HandOverBody(m, tpInput.get(), HandOver::AfterDismount);
  if (m && m->rigidbody) {
    // After the switch to dynamic, which leaves the body at rest.
    qvMotorcycle* bike = Motorcycle();
    m->rigidbody->SetVelocity(applyVehicleSpeedOnExit && bike && bike->rb ? bike->rb->velocity() : Vector3::zero);
  }
  SetRiderCapsuleCollider();
  if (headTrack) {
    headTrack->strafeBodyWeight = oldStrafeBodyWeight;
    headTrack->aimingBodyWeight = oldAimingBodyWeight;
    headTrack->freeBodyWeight = oldFreeBodyWeight;
  }
  if (inventoryCamera) {
    Vector3 p = inventoryCamera->transform().localPosition();
    p.y = oldInventoryCameraY;
    inventoryCamera->transform().SetLocalPosition(p);
  }
  if (tpInput) tpInput->ResetCameraState();
  if (byRagdoll) {
    // The bike and the point stay known: the hero flies off the bike he rode.
    if (ragdoll) ragdoll->ActivateRagdoll();
  } else {
    // Dropped only now, because Motorcycle() was needed above to read the bike's velocity.
    vcInput = {};
    entryPoint = nullptr;
  }
}

// Picks the riding or the default capsule from isOnAction, so callers change that flag first.
void qvMotorcycleRider::SetRiderCapsuleCollider() {
  auto* m = Body();
  if (!m || !m->capsuleCollider) return;
  m->capsuleCollider->SetCenter(isOnAction ? riderCenter : m->defaultCenter);
  m->capsuleCollider->SetHeight(isOnAction ? riderHeight : m->defaultHeight);
}

void qvMotorcycleRider::onReceiveDamage(kit::chr::DamageRecord damage) {
  // Only a full ride is broken off here; a hit during the get-on or get-off animation does not
  // throw him.
  if (riderState == MotorcycleRidingState::Riding && damage.activeRagdoll) ExitByForce(true);
}

// If a get-off is already running, ExitEntry does nothing and ExitActionState completes it at
// once. When he is off the bike, both return early.
void qvMotorcycleRider::ExitByForce(bool ragdolled) {
  ExitEntry(ragdolled);
  ExitActionState(ragdolled);
}

}  // namespace com::tarvel::games
