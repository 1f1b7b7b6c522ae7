/*
 * Takes the hero from standing at a door through boarding, riding and getting out again. Update
 * reads the buttons, EnterEntry and ExitEntry start an animation, and LateUpdate moves the body
 * along with it until EnterActionState or ExitActionState closes the phase. The phase itself is
 * kept in the animator, while vehicleAssistant, vehicleEntry and seatIndex say which seat is meant
 * and may be filled by a door trigger beforehand. Ordinary and interrupted rides both end in
 * RestoreCharacter, which undoes what boarding and sitting changed on the hero.
 */
#include "vehicles/seated/qvVehicleRider.h"

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/swimming/qvSwimming.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonController.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/carphysics/Controller.h"
#include "kits/character/HeadTrack.h"
#include "kits/character/Inventory.h"
#include "kits/character/Ragdoll.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/VehicleEntryExtension.h"

namespace com::tarvel::games {

using namespace engine;

Ref<qvVehicleRider> qvVehicleRider::instance;

namespace {
// Looked up on each call and possibly null, so callers test it before touching the body.
qvThirdPersonController* Body(const qvVehicleRider& r) { return r.GetComponent<qvThirdPersonController>().get(); }

// What getting in locks on the hero's body, and getting out gives back.
void HoldBodyForRide(qvThirdPersonController& m, bool riding) {
  m.isCrouching = false;
  m.isGrounded = true;
  m.isJumping = false;
  m.isSprinting = false;
  m.SetStrafing(false);
  m.ResetInputAnimatorParameters();
  // One flag sets all five locks, so getting out clears exactly what getting in set.
  m.disableCheckGround = m.disableAnimations = riding;
  m.lockMovement = m.lockRotation = m.lockSetMoveSpeed = riding;
  if (riding) m.input = {};
  m.verticalVelocity = 0;
  // The velocity is cleared only on the way in, before the body turns kinematic. On the way out it
  // is left alone, and Interrupt sets its own after this has run.
  if (m.rigidbody) {
    if (riding) m.rigidbody->SetVelocity(Vector3::zero);
    m.rigidbody->SetUseGravity(!riding);
    m.rigidbody->SetIsKinematic(riding);
  }
}
// Keeps the length of the level part, so a vector pointing straight up or down becomes zero;
// callers test for that before building a rotation from it.
Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
// Unit length or exactly zero, never a tiny vector blown up by normalizing.
Vector3 FlatDirection(Vector3 v) {
  v.y = 0;
  return v.magnitude() <= 0.00001f ? Vector3::zero : v.normalized();
}
}  // namespace

// The input's main camera, else the camera its rig sits on.
Ref<Camera> qvVehicleRider::CharacterCamera() const {
  if (!tpInput) return {};
  if (tpInput->cameraMain) return tpInput->cameraMain;
  if (tpInput->tpCamera) return tpInput->tpCamera->GetComponent<Camera>();
  return {};
}

kit::chr::DamageRecord qvVehicleRider::ForceExitDamage() { return kit::chr::DamageRecord(30, true); }

// Resolved anew from the entry and the index on each call, so it follows whatever the trigger,
// FindEntry or RestoreCharacter wrote last. Callers check for null.
VehicleEntrySeat* qvVehicleRider::Seat() const { return VehicleEntryExtension::GetEntrySeat(vehicleEntry, seatIndex); }

// True for the hero's own colliders as Awake gathered them; one added to the hero later is not in
// the list.
bool qvVehicleRider::FilterCollider(Collider& collider) {
  for (auto& c : colliders)
    if (c.get() == &collider) return true;
  return false;
}

Animator* qvVehicleRider::animator() const { return GetComponent<Animator>().get(); }

float qvVehicleRider::AnimationSpeed() const {
  Animator* a = animator();
  return a ? a->GetFloat("AnimationSpeed") : 1;
}
void qvVehicleRider::SetAnimationSpeed(float value) {
  if (Animator* a = animator()) a->SetFloat("AnimationSpeed", value);
}
VehicleRidingMode qvVehicleRider::VehicleRidingModeState() const {
  Animator* a = animator();
  // The mode is kept as a float parameter: Driving is stored as 2.0 and cast back to 2 here.
  return a ? static_cast<VehicleRidingMode>(static_cast<int>(a->GetFloat("VehicleRidingMode"))) : VehicleRidingMode::None;
}
void qvVehicleRider::SetVehicleRidingModeState(VehicleRidingMode value) {
  if (Animator* a = animator()) a->SetFloat("VehicleRidingMode", static_cast<float>(value));
}
// The animator is the only store of the phase. Without one this reads None whatever was set
// before, and the setter does nothing.
VehicleRidingState qvVehicleRider::VehicleRiderState() const {
  Animator* a = animator();
  return a ? static_cast<VehicleRidingState>(a->GetInteger("VehicleRiderState")) : VehicleRidingState::None;
}
void qvVehicleRider::SetVehicleRiderState(VehicleRidingState value) {
  if (Animator* a = animator()) a->SetInteger("VehicleRiderState", static_cast<int>(value));
}
int qvVehicleRider::RiderState() const {
  Animator* a = animator();
  return a ? a->GetInteger("RiderState") : 0;
}

void qvVehicleRider::Awake() {
  // With more than one rider, the last to awake is the one found through instance.
  instance = Ref<qvVehicleRider>(*this);
  colliders = GetComponentsInChildren<Collider>(true);
}

void qvVehicleRider::Start() {
  // What the body and the input set up at their first run is in place once every Start has run.
  tr = Ref<Transform>(transform());
  vehicleAssistant = {};
  vehicleEntry = nullptr;
  seatIndex = -1;
  tpInput = GetComponent<qvThirdPersonInput>();
  // Without the player's input component the setup stops here, and isAvailable is not set.
  if (!tpInput) return;
  isPlayer = true;
  hasInterrupted = false;
  ragdoll = GetComponent<kit::chr::Ragdoll>();
  headTrack = GetComponent<kit::chr::HeadTrack>();
  if (headTrack) {
    // Remembered because EnterActionState zeroes the live weights while seated; RestoreCharacter
    // copies these back.
    freeBodyWeight = headTrack->freeBodyWeight;
    strafeBodyWeight = headTrack->strafeBodyWeight;
    aimingBodyWeight = headTrack->aimingBodyWeight;
  }
  characterCamera = CharacterCamera();
  if (auto inventory = GetComponentInChildren<kit::chr::Inventory>(true)) {
    // The camera is searched for under the inventory's parent, so one placed beside the inventory
    // is found too. Its culling mask is saved once here, its pose at each ride.
    if (Transform* parent = inventory->transform().parentRaw()) {
      auto cams = parent->gameObject().GetComponentsInChildren<Camera>(true);
      if (!cams.empty()) {
        inventoryCamera = cams.front();
        inventoryCameraCullingMask = inventoryCamera->cullingMask();
      }
    }
  }
  isAvailable = true;
}

void qvVehicleRider::Update() {
  if (!IsAvailable() || !tpInput || !tpInput->enabled()) return;
  // Asked again each frame until there is one, since the input may receive its camera after Start.
  if (!characterCamera) characterCamera = CharacterCamera();
  EnterInput();
  // EnterInput may have set isOnAction in this same frame. A button shared by both inputs still
  // does not throw the hero out again, because ExitVehicle wants the Riding phase and boarding has
  // only reached Enter.
  if (isOnAction) {
    tpInput->SetLockBasicInput(true);
    ExitInput();
  }
}

void qvVehicleRider::EnterInput() {
  if (enterInput.GetButtonDown()) EnterVehicle();
}
void qvVehicleRider::ExitInput() {
  if (exitInput.GetButtonDown()) ExitVehicle();
}

void qvVehicleRider::EnterVehicle() {
  if (VehicleRiderState() != VehicleRidingState::None || lockInput) return;
  if (auto bike = GetComponent<qvMotorcycleRider>(); bike && bike->IsAvailable()) {
    const int s = RiderState();
    if (s == 1 || s == 2 || s == 4) return;  // waiting to mount, getting on or off
  }
  // The search runs only when the condition holds, as claiming a seat already changes its state.
  const bool condition = EnterEntryCondition();
  if (condition) Log::Info(" Entry COndition Match");
  const bool found = condition && FindEntry();
  if (condition) Log::Info(found ? " Entry Found" : "EntryPoint Not Found");
  if (condition && found) {
    Log::Info(" Start Entring");
    // Other abilities are ended before EnterEntry locks the body, so anything they change while
    // ending comes before the locks and not after them.
    CheckChainedAction();
    EnterEntry();
    return;
  }
  // Reached only in phase None, so no seated rider loses its entry here. A door trigger the hero
  // still stands in gives the entry back at its next stay step.
  if (vehicleEntry) vehicleEntry->doorTimer = 0;
  vehicleEntry = nullptr;
}

bool qvVehicleRider::EnterEntryCondition() {
  if (!IsAvailable() || isOnAction) return false;
  auto* m = Body(*this);
  // With no body there is no ability to ask about, so boarding is allowed. Below, each ability
  // blocks boarding unless its allow flag is set; IsRiderOnAction has no such flag and blocks in
  // every case.
  if (!m) return true;
  if (m->IsGrapplingHookOnAction() && !allowFromGrapplingHook) return false;
  if ((m->IsGrapplingRopeOnAction() || m->IsGrapplingRopeOnMoveAction()) && !allowFromGrapplingRope) return false;
  if (m->IsSoftFlyingOnAction() && !allowFromSoftFlying) return false;
  if (m->IsSwimOnAction() && !allowFromSwimming) return false;
  if (m->IsWallRunOnAction() && !allowFromWallRun) return false;
  return !m->IsRiderOnAction();
}

// Tries up to three sources in turn: the seat a trigger gave, the door hit by a cast straight
// ahead, then the last door the UI manager recorded. On success all three seat links are set.
bool qvVehicleRider::FindEntry() {
  // A trigger's seat is taken only while it is still free.
  if (vehicleAssistant && vehicleEntry && seatIndex >= 0 && vehicleAssistant->IndexOf(vehicleEntry) >= 0 &&
      vehicleAssistant->IsAvailable() && vehicleAssistant->EnterEntryCondition()) {
    // IndexOf has just confirmed that the entry still belongs to this assistant, so the seat can
    // be resolved from it.
    VehicleEntrySeat* s = Seat();
    if (s && s->seatState == VehicleSeatState::None) return true;
  }
  // Finds the entry whose door model is this very object and takes an empty seat behind it. When
  // it fails, all three links are cleared, so no half-set seat is left for Seat() to resolve.
  auto claim = [this](qvVehicleAssistant& assistant, GameObject* door, const char* each) -> bool {
    for (auto& e : assistant.entryList) {
      Log::Info(each);
      if (!door || e.doorModel.get() != door) continue;
      Log::Info("Not Equal");
      VehicleEntrySeat* seat = nullptr;
      int index = -1;
      // The first entry with a matching door decides: if it has no free seat, later entries are
      // not tried.
      if (!VehicleEntryExtension::TryGetEmptyEntrySeat(e, seat, index, e.canDrive)) {
        Log::Info("Seat Index Not Found");
        vehicleEntry = nullptr;
        seatIndex = -1;
        vehicleAssistant = {};
        return false;
      }
      vehicleAssistant = Ref<qvVehicleAssistant>(assistant);
      // The entry stays in the assistant's list and the rider only points at it, which is why the
      // trigger route checks IndexOf before using such a pointer.
      vehicleEntry = &e;
      seatIndex = index;
      // Marked at once, before any animation, so the trigger route, which accepts only a seat in
      // state None, passes it over from now on.
      seat->seatState = VehicleSeatState::Enter;
      return true;
    }
    Log::Info("Return False");
    vehicleEntry = nullptr;
    seatIndex = -1;
    vehicleAssistant = {};
    return false;
  };
  // Switching the cast off also switches off the fallback to the last recorded door; only a
  // trigger's seat can then be taken.
  if (!doorCheckCaster.useCast) {
    Log::Info("Door Not Detected No usecast");
    return false;
  }
  // Collide lets the cast hit trigger colliders as well as solid ones.
  doorCheckCaster.Cast(transform(), transform().forward(), doorLayerMask, QueryTriggerInteraction::Collide, this, false);
  if (doorCheckCaster.isDetected && doorCheckCaster.hit.collider) {
    GameObject& door = doorCheckCaster.hit.collider->gameObject();
    Log::Info("Door is Detected");
    Log::Info(door.name());
    auto assistant = door.GetComponentInParent<qvVehicleAssistant>();
    if (assistant) Log::Info(assistant->gameObject().name());
    if (!assistant || !assistant->IsAvailable() || !assistant->EnterEntryCondition()) {
      Log::Info("Vehicle assistent not found");
      vehicleAssistant = {};
      return false;
    }
    if (claim(*assistant, &door, "Entry list")) {
      Log::Info("Seat Found");
      return true;
    }
    // A door that was hit but has no seat ends the search. The last recorded door is tried only
    // when the cast hits nothing.
    return false;
  }
  Log::Info("Door Not Detected////");
  Ref<GameObject> last = RQ_HeroUIManager::instance ? RQ_HeroUIManager::instance->LastTrigerdDoor : Ref<GameObject>();
  if (!last) {
    vehicleEntry = nullptr;
    seatIndex = -1;
    vehicleAssistant = {};
    return false;
  }
  auto assistant = last->GetComponentInParent<qvVehicleAssistant>();
  if (!assistant) {
    Log::Info("Vehicle assistent not found");
    vehicleEntry = nullptr;
    seatIndex = -1;
    vehicleAssistant = {};
    return false;
  }
  return claim(*assistant, last.get(), "Forced Search Entry");
}

// Tests the same allow flags as EnterEntryCondition, so an ability ended here is one that was
// permitted to lead into boarding. An ability added there needs its ending here as well.
void qvVehicleRider::CheckChainedAction() {
  auto* m = Body(*this);
  if (!m) return;
  if (m->IsGrapplingHookOnAction() && allowFromGrapplingHook) m->kvxGrapplingHook->Interrupt();
  if ((m->IsGrapplingRopeOnAction() || m->IsGrapplingRopeOnMoveAction()) && allowFromGrapplingRope)
    m->kvxGrapplingRope->Interrupt();
  if (m->IsSoftFlyingOnAction() && allowFromSoftFlying) m->kvxSoftFlying->ExitActionState();
  if (m->IsSwimOnAction() && allowFromSwimming) m->kvxSwimming->ExitWater();
  // The wall run has no ending operation in the tree yet.
}

void qvVehicleRider::EnterEntry() {
  if (VehicleRiderState() == VehicleRidingState::Enter) return;
  SetVehicleRiderState(VehicleRidingState::Enter);
  VehicleEntrySeat* seat = Seat();
  // The group path is followed by the animation's normalized time, so the playback speed sets the
  // pace along it: a duration of 4 gives 0.25. A zero duration falls back to 1 instead of dividing
  // by it.
  SetAnimationSpeed(IsMultiSeat() && seat && seat->duration > 0 ? 1 / seat->duration : 1);
  isOnAction = true;
  if (vehicleAssistant) vehicleAssistant->EnterEntry(vehicleEntry, this);
  // Parented before the animation starts and with the world pose kept, so the hero does not jump
  // yet is carried along if the vehicle moves.
  if (seat && seat->seat) transform().SetParent(seat->seat.get(), true);
  if (auto* m = Body(*this)) {
    HoldBodyForRide(*m, true);
    // The capsule stays off while the body passes through the door frame; EnterActionState
    // switches it on again in its riding size.
    SetCapsuleEnable(m->capsuleCollider.get(), false);
  }
  if (tpInput) {
    tpInput->SetLockBasicInput(true);
    tpInput->lockMoveInput = true;
    if (vehicleAssistant) tpInput->ChangeCameraState(vehicleAssistant->boardingCameraState, true);
  }
  // -1 lies before any window, so the next matching starts from its window's own start.
  matchFrom_ = -1;
  if (Animator* a = animator()) {
    // An approach, when the entry has one, plays first, and BoardingUpdate then fades to the
    // seat's animation. Otherwise the seat's animation starts directly.
    if (vehicleEntry && vehicleEntry->enterMatchTarget.matchTarget && !vehicleEntry->enterMatchTarget.animation.empty())
      a->CrossFadeInFixedTime(vehicleEntry->enterMatchTarget.animation, 0.1f, 0);
    else if (seat)
      a->CrossFadeInFixedTime(ToString(seat->enterAnimation), 0.1f, 0);
  }
  if (isPlayer) OnStartRiderEnter.Invoke();
}

void qvVehicleRider::LateUpdate() {
  if (!IsAvailable() || !isOnAction) return;
  if (tpInput && !tpInput->enabled()) return;
  const VehicleRidingState state = VehicleRiderState();
  if (state == VehicleRidingState::Enter) BoardingUpdate(true);
  else if (state == VehicleRidingState::Exit) BoardingUpdate(false);
}

// Follows the animator by state name, through the optional approach and then the seat's animation.
// isPlayingAnimation records that one of them has been seen; once neither is current and no
// transition runs, the phase is over.
void qvVehicleRider::BoardingUpdate(bool entering) {
  Animator* a = animator();
  VehicleEntrySeat* seat = Seat();
  if (!a || !seat || !vehicleEntry) return;
  const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // Normalized time runs past 1 when a state holds or loops, so it is clamped before it serves as
  // a position on a path.
  const float t = Mathf::Clamp01(info.normalizedTime);
  const qvMatchTarget& approach = entering ? vehicleEntry->enterMatchTarget : vehicleEntry->exitMatchTarget;
  const std::string_view seatAnimation = entering ? ToString(seat->enterAnimation) : ToString(seat->exitAnimation);
  if (approach.matchTarget && !approach.animation.empty() && info.IsName(approach.animation)) {
    seat->isPlayingAnimation = true;
    // The last tenth of the approach is not waited for: the body is set exactly on the target, and
    // the match progress is reset so the seat's animation gets a full window of its own.
    if (t >= 0.9f) {
      transform().SetPosition(approach.matchTarget->position());
      transform().SetRotation(Quaternion::LookRotation(approach.matchTarget->forward()));
      matchFrom_ = -1;
      a->CrossFadeInFixedTime(seatAnimation, 0.25f, 0);
    } else {
      MatchTarget(*a, approach.matchTarget->position(), approach.matchTarget->rotation(), AvatarTarget::Root, t,
                  weightMask, approach.matchTime.start, approach.matchTime.end);
    }
    return;
  }
  if (info.IsName(seatAnimation)) {
    // Without an approach this is the first frame of boarding or leaving, so progress left from an
    // earlier match is dropped.
    if (!seat->isPlayingAnimation) matchFrom_ = -1;
    seat->isPlayingAnimation = true;
    if (IsMultiSeat()) {
      MatchTarget(entering, t);
    } else if (entering) {
      // The seat's pose is read each frame, so the goal moves with the vehicle. On the way out the
      // goal is the fixed ground spot that ExitEntryCondition stored.
      if (seat->seat)
        MatchTarget(*a, seat->seat->position(), seat->seat->rotation(), AvatarTarget::Root, t, weightMask,
                    seat->enterMatchTime.start, seat->enterMatchTime.end);
    } else {
      MatchTarget(*a, exitPosition, exitRotation, AvatarTarget::Root, t, weightMask, seat->exitMatchTime.start,
                  seat->exitMatchTime.end);
    }
    return;
  }
  // The flag keeps the states played before the animation began from being taken for its end. It
  // is lowered before the phase closes, ready for the next use of the seat.
  if (seat->isPlayingAnimation && !a->IsInTransition(0)) {
    seat->isPlayingAnimation = false;
    if (entering) EnterActionState();
    else ExitActionState(false);
  }
}

void qvVehicleRider::MatchTarget(Animator& animator, const Vector3& position, const Quaternion& rotation,
                                 AvatarTarget /*target*/, float t, const MatchTargetWeightMask& mask, float start,
                                 float end) {
  // During a transition the time may still belong to the state being left, so nothing is moved.
  if (animator.IsInTransition(0)) return;
  if (t < start) return;
  // Close the remaining gap evenly over what is left of the window; the frame that passes the
  // end closes it.
  const float from = matchFrom_ < start ? start : matchFrom_;
  // The window has been closed already; the body is left alone until matchFrom_ is reset.
  if (from >= end) return;
  // With a window of 0 to 0.9 and a frame at 0.3, a third of the gap is closed (0.3 / 0.9). At 0.6
  // half of the rest goes (0.3 / 0.6), again a third of the whole, and at 0.9 k is 1.
  const float k = t >= end ? 1 : Mathf::Clamp01((t - from) / (end - from));
  Transform& me = transform();
  const Vector3 p = me.position();
  // Each axis has its own weight: at 0 the body keeps its own coordinate on that axis, at 1 it
  // goes all the way to the target.
  const Vector3 goal(Mathf::Lerp(p.x, position.x, mask.positionXYZWeight.x), Mathf::Lerp(p.y, position.y, mask.positionXYZWeight.y),
                     Mathf::Lerp(p.z, position.z, mask.positionXYZWeight.z));
  me.SetPosition(Vector3::Lerp(p, goal, k));
  me.SetRotation(Quaternion::Slerp(me.rotation(), rotation, k * mask.rotationWeight));
  matchFrom_ = t >= end ? end : t;
}

void qvVehicleRider::MatchTarget(bool enter, float t) {
  VehicleEntrySeat* seat = Seat();
  if (!seat || !vehicleAssistant) return;
  Transform& vehicle = vehicleAssistant->transform();
  // Leaving runs the same path backwards: at t = 0.25 the body is at point 0.75. The points are
  // local to the vehicle, so the path holds while it moves or turns.
  transform().SetPosition(vehicle.TransformPoint(seat->spline.GetPoint(enter ? t : 1 - t)));
  const AnimationCurve& curve = enter ? seat->enterRotationCurve : seat->exitRotationCurve;
  // The curve is an offset to the vehicle's heading: a vehicle at 90 degrees and a curve value of
  // -30 turn the hero to 60. Unlike the path, it is read forwards in both directions, as leaving
  // has a curve of its own.
  const float yaw = vehicle.eulerAngles().y + (curve.length() > 0 ? curve.Evaluate(t) : 0);
  const Vector3 e = transform().eulerAngles();
  transform().SetRotation(Quaternion::Euler(e.x, yaw, e.z));
}

void qvVehicleRider::EnterActionState() {
  if (VehicleRiderState() == VehicleRidingState::Riding) return;
  if (vehicleAssistant) vehicleAssistant->EnterActionState(this);
  // The hero has been a child of the seat since EnterEntry, so zero local values put it exactly on
  // the seat and drop any remainder the matching left.
  transform().SetLocalPosition(Vector3::zero);
  transform().SetLocalRotation(Quaternion::identity);
  if (headTrack) headTrack->freeBodyWeight = headTrack->strafeBodyWeight = headTrack->aimingBodyWeight = 0;
  if (inventoryCamera) {
    // Adds layer 30 to what the camera draws; RestoreCharacter writes the whole saved mask back.
    // The pose is saved before the seat's pose replaces it.
    inventoryCamera->SetCullingMask(inventoryCamera->cullingMask() | (1 << 30));
    inventoryCameraLocalPosition = inventoryCamera->transform().localPosition();
    inventoryCameraLocalEuler = inventoryCamera->transform().localEulerAngles();
    if (VehicleEntrySeat* seat = Seat()) {
      inventoryCamera->transform().SetLocalPosition(seat->inventoryCameraLocalPosition);
      inventoryCamera->transform().SetLocalEulerAngles(seat->inventoryCameraLocalEuler);
    }
  }
  if (tpInput) tpInput->SetLockBasicInput(true);
  if (auto* m = Body(*this)) {
    // Resized while still off, so the capsule is not switched on at standing size inside the
    // vehicle.
    SetCapsuleCollider(m->capsuleCollider.get(), ridingCapsuleColliderHeight, ridingCapsuleColliderCenter);
    SetCapsuleEnable(m->capsuleCollider.get(), true);
  }
  // Switching the capsule off forgot its ignored pairs; seated, it must not shove the vehicle.
  if (vehicleAssistant)
    for (auto& c : colliders) vehicleAssistant->IgnoreColliders(c.get(), true);
  SetAnimationSpeed(1);
  SetVehicleRiderState(VehicleRidingState::Riding);
  SetVehicleRidingModeState(vehicleEntry && vehicleEntry->canDrive ? VehicleRidingMode::Driving : VehicleRidingMode::Riding);
  hasInterrupted = false;
  OnStartAction.Invoke();
}

void qvVehicleRider::ExitVehicle() {
  // Only plain Riding lets the hero out. In reverse, during a gear change or in a collision phase
  // the button does nothing.
  if (VehicleRiderState() != VehicleRidingState::Riding || lockInput) return;
  auto* m = Body(*this);
  const float radius = m ? m->defaultRadius : 0.3f, height = m ? m->defaultHeight : 1.8f;
  // At speed the hero is thrown out instead of climbing out. This route skips the checks for
  // obstacles and ground and needs only an exit point to give the direction.
  if (useForceExitRagdoll && vehicleAssistant && vehicleAssistant->Speed() >= minForceExitVehicleSpeed && vehicleEntry &&
      vehicleEntry->exitCheckPoint) {
    // Direction and sender are taken first, because ExitByRagdoll begins with Interrupt, which
    // clears the entry and the assistant.
    const Vector3 dir = FlatDirection(vehicleEntry->exitCheckPoint->position() - transform().position());
    // A copy, so the configured record keeps its own sender and ragdoll setting for the next exit.
    kit::chr::DamageRecord d = forceExitDamage;
    d.sender = Ref<Transform>(vehicleAssistant->transform());
    d.activeRagdoll = true;
    ExitByRagdoll(d, dir, exitRagdollForce);
    // Back to on-foot play.
    if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) {
      if (skins->VehicleTouchPad) skins->VehicleTouchPad->SetActive(false);
      if (skins->MotorCycleEnterButton) skins->MotorCycleEnterButton->SetActive(false);
      if (skins->PlayerTouchPad) skins->PlayerTouchPad->SetActive(true);
      skins->crosshairBool = skins->MotorbikeBool = skins->SpwanRobotBool = skins->BuffaloSpawnBool =
          skins->GorillaSpawnBool = false;
    }
    if (auto ui = RQ_HeroUIManager::instance) {
      ui->EnterCarBool = false;
      if (ui->CurrentCpcCar) {
        if (auto car = ui->CurrentCpcCar->GetComponent<kit::car::Controller>()) car->SetEnabled(false);
        if (auto body = ui->CurrentCpcCar->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
      }
    }
    return;
  }
  if (ExitEntryCondition(radius, height)) ExitEntry(true);
}

// Decides whether there is room and ground to get out, and on success leaves the ground point and
// a level heading for ExitEntry and BoardingUpdate to use.
bool qvVehicleRider::ExitEntryCondition(float radius, float height) {
  if (!vehicleAssistant || !vehicleAssistant->ExitEntryCondition()) return false;
  if (!vehicleEntry || !vehicleEntry->exitCheckPoint) return false;
  const Vector3 d = vehicleEntry->exitCheckPoint->position() - transform().position();
  const float dist = d.magnitude();
  // Dividing the level part by the full length and multiplying by it again gives a spot beside the
  // hero at the hero's own height. An offset of (3, -4, 0) has length 5, a direction of (0.6, 0,
  // 0) and a spot 3 to the side.
  const Vector3 dir = dist <= 0.00001f ? Vector3::zero : Vector3(d.x, 0, d.z) / dist;
  const Vector3 spot = transform().position() + dir * dist;
  RaycastHit hit;
  // A cast does not see what the sphere starts in, so the room the character needs at the spot
  // is checked as well (from just above the ground it stands on).
  const bool inside = Physics::CheckCapsule(spot + Vector3::up * (radius + 0.05f),
                                            spot + Vector3::up * Mathf::Max(radius + 0.05f, height - radius), radius,
                                            exitObstacleLayerMask, QueryTriggerInteraction::Ignore);
  if (inside || Physics::SphereCast(spot, radius, dir, hit, 0.01f, exitObstacleLayerMask, QueryTriggerInteraction::Ignore)) {
    if (debugMode) Log::Warning("[KVX-VehicleRider]There is an obstacle on the Exit point");
    return false;
  }
  // Cast down from head height with no limit on distance, so the ground found may lie well below
  // the vehicle's floor.
  if (!Physics::Raycast(spot + Vector3::up * height, Vector3::down, hit, Physics::kInfinity, exitGroundLayerMask,
                        QueryTriggerInteraction::Ignore)) {
    if (debugMode) Log::Warning("[KVX-VehicleRider]There is no ground detected");
    return false;
  }
  exitPosition = hit.point;
  Vector3 f = vehicleEntry->exitCheckPoint->forward();
  f.y = 0;
  // An exit point facing straight up or down has no level heading; the hero then keeps its present
  // rotation.
  exitRotation = f.sqrMagnitude() > 0 ? Quaternion::LookRotation(f) : transform().rotation();
  haveExitPosition_ = true;
  return true;
}

// With an animation this only starts the way out, and BoardingUpdate finishes it. Without one the
// hero is placed outside and the ride ends within the call.
void qvVehicleRider::ExitEntry(bool useAnimation) {
  if (VehicleRiderState() != VehicleRidingState::Riding) return;
  transform().SetParent(static_cast<Transform*>(nullptr), true);
  // A tilted vehicle would leave the hero leaning once unparented, so only the level part of the
  // heading is kept.
  const Vector3 f = Flat(transform().forward());
  if (f.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(f));
  auto* m = Body(*this);
  if (m) SetCapsuleEnable(m->capsuleCollider.get(), false);
  if (isPlayer) OnStartRiderExit.Invoke();
  if (!useAnimation) {
    // Outside, not inside the vehicle's colliders: the checked exit spot, else the entry's exit
    // point, else above the vehicle.
    if (haveExitPosition_) transform().SetPosition(exitPosition);
    else if (vehicleEntry && vehicleEntry->exitCheckPoint) transform().SetPosition(vehicleEntry->exitCheckPoint->position());
    else if (vehicleAssistant) transform().SetPosition(vehicleAssistant->transform().position() + Vector3::up * 2.5f);
    ExitActionState(false);
    return;
  }
  VehicleEntrySeat* seat = Seat();
  SetAnimationSpeed(IsMultiSeat() && seat && seat->duration > 0 ? 1 / seat->duration : 1);
  SetVehicleRiderState(VehicleRidingState::Exit);
  if (vehicleAssistant) vehicleAssistant->ExitEntry(vehicleEntry, this, 0);
  if (tpInput) {
    tpInput->SetLockBasicInput(true);
    tpInput->lockMoveInput = true;
    if (vehicleAssistant) tpInput->ChangeCameraState(vehicleAssistant->boardingCameraState, true);
  }
  if (m) m->lockMovement = m->lockRotation = true;
  matchFrom_ = -1;
  if (Animator* a = animator()) {
    if (vehicleEntry && vehicleEntry->exitMatchTarget.matchTarget && !vehicleEntry->exitMatchTarget.animation.empty())
      a->CrossFadeInFixedTime(vehicleEntry->exitMatchTarget.animation, 0.1f, 0);
    else if (seat)
      a->CrossFadeInFixedTime(ToString(seat->exitAnimation), 0.1f, 0);
  }
}

void qvVehicleRider::ExitActionState(bool /*byRagdoll*/) {
  // Makes a second call harmless: events and restoring happen once per ride.
  if (!isOnAction) return;
  isOnAction = false;
  if (vehicleAssistant) {
    vehicleAssistant->SetVehicleCameraController(this, false);
    // The entry is still needed here, so this comes before RestoreCharacter, which clears it.
    vehicleAssistant->ExitActionState(vehicleEntry, this);
  }
  vehicleAssistant = {};
  SetAnimationSpeed(1);
  RestoreCharacter(false);
}

// Ends the ride at once from whichever phase it is in, leaving the hero where it is: no exit spot
// is checked and no animation is played.
void qvVehicleRider::Interrupt() {
  isOnAction = false;
  auto* m = Body(*this);
  // Read before the assistant is dropped and the body restored, as the vehicle's velocity is out
  // of reach afterwards.
  Vector3 carried = m && m->rigidbody ? m->rigidbody->velocity() : Vector3::zero;
  if (applyVehicleSpeedOnExit && vehicleAssistant && vehicleAssistant->rb) carried = vehicleAssistant->rb->velocity();
  if (vehicleAssistant) vehicleAssistant->Interrupt(this);
  vehicleAssistant = {};
  transform().SetParent(static_cast<Transform*>(nullptr), true);
  const Vector3 f = Flat(transform().forward());
  if (f.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(f));
  RestoreCharacter(true);
  // After the body has become dynamic again: the switch leaves it at rest.
  if (m && m->rigidbody) m->rigidbody->SetVelocity(carried);
}

// The shared end of every ride. The events come last, so listeners find the phase at None, the
// links cleared and the controls unlocked; interrupted only chooses which event is sent.
void qvVehicleRider::RestoreCharacter(bool interrupted) {
  if (auto* m = Body(*this)) {
    HoldBodyForRide(*m, false);
    SetCapsuleCollider(m->capsuleCollider.get(), m->defaultHeight, m->defaultCenter);
    SetCapsuleEnable(m->capsuleCollider.get(), true);
  }
  if (tpInput) {
    tpInput->SetLockBasicInput(false);
    tpInput->lockMoveInput = false;
    tpInput->ResetCameraState();
    if (tpInput->tpCamera) tpInput->tpCamera->lockCamera = false;
  }
  if (headTrack) {
    headTrack->freeBodyWeight = freeBodyWeight;
    headTrack->strafeBodyWeight = strafeBodyWeight;
    headTrack->aimingBodyWeight = aimingBodyWeight;
  }
  if (inventoryCamera) {
    inventoryCamera->SetCullingMask(inventoryCameraCullingMask);
    inventoryCamera->transform().SetLocalPosition(inventoryCameraLocalPosition);
    inventoryCamera->transform().SetLocalEulerAngles(inventoryCameraLocalEuler);
  }
  SetVehicleRiderState(VehicleRidingState::None);
  SetVehicleRidingModeState(VehicleRidingMode::None);
  if (vehicleEntry) vehicleEntry->doorTimer = 0;
  vehicleEntry = nullptr;
  seatIndex = -1;
  // The stored exit spot belongs to this ride; kept, it could place the hero beside the wrong
  // vehicle on a later exit without animation.
  haveExitPosition_ = false;
  if (interrupted) {
    hasInterrupted = true;
    OnInterruptedAction.Invoke();
  } else {
    OnFinishAction.Invoke();
  }
}

void qvVehicleRider::ExitByRagdoll(kit::chr::DamageRecord damage, const Vector3& direction, float force) {
  Interrupt();
  // Replaces the velocity Interrupt carried over. It is set directly, so mass plays no part: a
  // unit direction and a force of 5 give a speed of 5. The damage follows once the body is free of
  // the seat.
  if (auto* m = Body(*this); m && m->rigidbody) m->rigidbody->SetVelocity(direction * force);
  kit::chr::ApplyDamage(gameObject(), damage);
}

bool qvVehicleRider::IsRagdolled() const { return ragdoll && ragdoll->isActive; }

void qvVehicleRider::SetHeadTrackCamera(Camera* camera) {
  if (camera && headTrack) headTrack->cameraMain = Ref<Camera>(*camera);
}
void qvVehicleRider::ResetHeadTrackCamera() {
  // characterCamera is the hero's own camera as found at Start or in Update, so both reset methods
  // return to it however often the camera was swapped.
  if (headTrack) headTrack->cameraMain = characterCamera;
}
void qvVehicleRider::SetCharacterCamera(Camera* camera) {
  if (camera && tpInput) tpInput->cameraMain = Ref<Camera>(*camera);
}
void qvVehicleRider::ResetCharacterCamera() {
  if (tpInput) tpInput->cameraMain = characterCamera;
}

void qvVehicleRider::SetCapsuleEnable(CapsuleCollider* capsule, bool enable) {
  if (capsule) capsule->SetEnabled(enable);
}
void qvVehicleRider::SetCapsuleCollider(CapsuleCollider* capsule, float height, const Vector3& center) {
  if (!capsule) return;
  // Height and centre change as a pair; with only one of them changed the capsule's lower end
  // would move off the feet.
  capsule->SetHeight(height);
  capsule->SetCenter(center);
}

void qvVehicleRider::SetRigidbodyVelocity(const Vector3& velocity) {
  if (auto* m = Body(*this); m && m->rigidbody) m->rigidbody->SetVelocity(velocity);
}

// Switches only between Riding and RidingReverse, and only for the driver's entry. A report during
// boarding, leaving or a gear change is ignored, so it cannot overwrite those phases.
void qvVehicleRider::ChangeRidingDirection(bool forward) {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  const VehicleRidingState s = VehicleRiderState();
  if (s == VehicleRidingState::Riding && !forward) SetVehicleRiderState(VehicleRidingState::RidingReverse);
  else if (s == VehicleRidingState::RidingReverse && forward) SetVehicleRiderState(VehicleRidingState::Riding);
}
void qvVehicleRider::ChangeGear(bool gearUp) {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  if (VehicleRiderState() == VehicleRidingState::Riding)
    SetVehicleRiderState(gearUp ? VehicleRidingState::GearUp : VehicleRidingState::GearDown);
}
void qvVehicleRider::RidingCollision() {
  if (!vehicleAssistant || !vehicleEntry || !vehicleEntry->canDrive) return;
  // Accepted only from plain Riding, so a bump while getting in or out does not break off the
  // boarding animation.
  if (VehicleRiderState() == VehicleRidingState::Riding) SetVehicleRiderState(VehicleRidingState::Collision);
}

void qvVehicleRider::OnAnimatorIK(int /*layerIndex*/) {
  if (!IsAvailable() || !isOnAction || !vehicleAssistant || !vehicleEntry) return;
  OnIKHands();
  OnIKFeet();
}

namespace {
void Pin(Animator& a, AvatarIKGoal goal, const Ref<Transform>& target, bool on) {
  if (on && target) {
    a.SetIKPosition(goal, target->position());
    a.SetIKRotation(goal, target->rotation());
  }
  // A missing target counts as off: with both weights at 0 the limb follows the animation alone.
  a.SetIKPositionWeight(goal, on && target ? 1.0f : 0.0f);
  a.SetIKRotationWeight(goal, on && target ? 1.0f : 0.0f);
}
}  // namespace

void qvVehicleRider::OnIKHands() {
  Animator* a = animator();
  VehicleEntrySeat* seat = Seat();
  if (!a) return;
  const bool occupied = seat && seat->seatState == VehicleSeatState::Occupied;
  // Only the driver's left hand is pinned. For a passenger in an occupied seat with a hand anchor
  // the weights are left as they are.
  if (seat && seat->ikLeftHand && occupied) {
    if (vehicleEntry->canDrive) Pin(*a, AvatarIKGoal::LeftHand, seat->ikLeftHand, true);
  } else {
    Pin(*a, AvatarIKGoal::LeftHand, {}, false);
  }
  const VehicleRidingState s = VehicleRiderState();
  // During a gear change the right hand is released so the animation can move it. While a weapon
  // is held the weights are not touched here.
  if (seat && seat->ikRightHand && occupied && s != VehicleRidingState::GearUp && s != VehicleRidingState::GearDown) {
    if (!HasWeapon()) Pin(*a, AvatarIKGoal::RightHand, seat->ikRightHand, true);
  } else {
    Pin(*a, AvatarIKGoal::RightHand, {}, false);
  }
}

void qvVehicleRider::OnIKFeet() {
  Animator* a = animator();
  VehicleEntrySeat* seat = Seat();
  if (!a) return;
  const bool occupied = seat && seat->seatState == VehicleSeatState::Occupied;
  // The feet have no exceptions: they are pinned for driver and passenger alike, but only while
  // the seat is occupied, so boarding and leaving animations move them freely.
  Pin(*a, AvatarIKGoal::LeftFoot, seat ? seat->ikLeftFoot : Ref<Transform>(), occupied);
  Pin(*a, AvatarIKGoal::RightFoot, seat ? seat->ikRightFoot : Ref<Transform>(), occupied);
}

}  // namespace com::tarvel::games
