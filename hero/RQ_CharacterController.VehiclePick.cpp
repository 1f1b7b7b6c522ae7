/*
 * Lets the hero take a car, hold it over his hand, and throw or drop it so that it blows up later.
 * With a target he dashes to it: PicVehicleFollow raises PickVehicleBool, MoveTowardVehicle
 * steers, and k_OnCollisionEnter ends the dash on contact. Without a target the car comes from his
 * surroundings or from a pool of dummies. Either way a car is swapped for its wreck copy in
 * heldVehicle, and PickUpNearestVehicleAreaCheck later hangs that object on the hand. Throw and
 * drop both go through ReleaseCommon, which empties heldVehicle and starts the timed destruction.
 * The flags attackbool, PickVehicleBool and isVehiclePickedUp tell these steps apart.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {
constexpr float kDashSpeed = 25;
constexpr float kStandRadius = 10;
// Measured along the hero's own up axis, for a dummy that appears when no tagged car is in range.
constexpr float kStandDropHeight = 8;
constexpr float kSmashUp = 1000;
constexpr int kHeldLayer = 2;  // "Ignore Raycast": never shoves the hero
constexpr int kLooseLayer = 0;

// Empty handles are skipped, so callers can pass optional buttons without checking them first.
void Show(const Skins::GO& object, bool on) {
  if (object) object->SetActive(on);
}

// The object a contact belongs to and its three parents, any of which may be missing.
struct Lineage {
  GameObject* self = nullptr;
  GameObject* up[3] = {nullptr, nullptr, nullptr};
  explicit Lineage(Collider& c) {
    self = &c.gameObject();
    Transform* t = &c.transform();
    // Climbs one parent per pass. Once the chain ends, t stays null and the remaining slots do
    // too: a collider directly under the root gives up[0] = root and up[1] = up[2] = nullptr.
    for (auto& p : up) {
      t = t ? t->parent().get() : nullptr;
      p = t ? &t->gameObject() : nullptr;
    }
  }
  bool Has(const GameObject* object) const {
    // Without this test a null object would equal an empty parent slot, and a missing target would
    // count as touched.
    if (!object) return false;
    // Our cars carry their collider on the root, so the object itself counts too.
    return self == object || up[0] == object || up[1] == object || up[2] == object;
  }
};
}  // namespace

// ---- shared pieces ----------------------------------------------------------------------------

void RQ_CharacterController::SpendPowerUse(int Skins::*counter, const IntKey& key, Ref<Text> Skins::*label) {
  // Member pointers let one routine serve any counter together with its saved key and label. The
  // value stops at zero: 3 becomes 2, while 0 stays 0.
  auto* skins = _HeroPlayerSkinsHandler.get();
  if (!skins) return;
  int& value = skins->*counter;
  value = std::max(0, value - 1);
  key.Set(value);
  if (const Ref<Text>& text = skins->*label) text->text = std::to_string(value);
}

// While the dash sets the velocity itself, the motor and the input component are off. Whatever
// ends a dash has to lead to a call with false, or the hero stays without controls.
void RQ_CharacterController::SetDashOwnsHero(bool owns) {
  if (_MotorController) _MotorController->SetEnabled(!owns);
  if (cc) cc->SetEnabled(!owns);
}

void RQ_CharacterController::SetRotateWithCamera(bool on) {
  if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = on;
}

void RQ_CharacterController::SetInputMagnitude(float value) {
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController())
    animator->SetFloat("InputMagnitude", value);
}

void RQ_CharacterController::SetPick(bool on) {
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController()) animator->SetBool("Pick", on);
}

// Works through currentTarget, so it must be called before that handle is reset. A target without
// a Rigidbody is left as it is.
void RQ_CharacterController::SetTargetKinematic(bool on) {
  if (!currentTarget) return;
  if (auto body = currentTarget->GetComponent<Rigidbody>()) body->SetIsKinematic(on);
}

// Levels the hero but keeps his heading: angles (30, 90, 0) become (0, 90, 0). In flight the pitch
// is left alone.
void RQ_CharacterController::ResetPitch() {
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->Flying) return;
  Vector3 e = transform().eulerAngles();
  transform().SetRotation(Quaternion::Euler(0, e.y, e.z));
}

bool RQ_CharacterController::IsCar(const GameObject& hit) {
  return hit.GetComponentInParent<kit::traffic::Vehicle>(true) || hit.GetComponentInParent<TrafficCarSpawner>(true);
}

// Puts an active copy of the car's DummyCar at the same position and rotation, stores it in
// heldVehicle and returns it. A null result means that nothing was changed: no car, one already
// going away, or one without a DummyCar. With shove the copy is also entered in heldVehicles, the
// list that DestroyHeldVehicleAfterSeconds consults before destroying.
GameObject* RQ_CharacterController::ReplaceByWreck(GameObject& hit, bool shove) {
  auto vehicle = hit.GetComponentInParent<kit::traffic::Vehicle>(true);
  // A parked car carries its record above the body and is no traffic: it goes itself.
  auto parked = vehicle ? Ref<TrafficCarSpawner>() : hit.GetComponentInParent<TrafficCarSpawner>(true);
  if (!vehicle && !parked) return nullptr;
  GameObject& car = vehicle ? vehicle->gameObject() : parked->gameObject();
  // A car marked for destruction can still be found by another contact; without this test one car
  // could yield two copies.
  if (car.IsPendingDestroy()) return nullptr;
  Log::Info(car.name(), this);
  auto spawner = car.GetComponentInChildren<TrafficCarSpawner>(true);
  if (!spawner || !spawner->DummyCar) return nullptr;
  GameObject& copy = Instantiate(*spawner->DummyCar, car.transform().position(), car.transform().rotation());
  copy.SetActive(true);
  heldVehicle = Ref<GameObject>(copy);
  if (shove) heldVehicles.push_back(heldVehicle);
  SetOutline(Ref<GameObject>(car), false);
  SetOutline(Ref<GameObject>(hit), false);
  if (!vehicle)
    Destroy(car);
  else if (auto traffic = FindObjectOfType<kit::traffic::System>())
    traffic->RemoveVehicle(car);
  return &copy;
}

// ---- start and dash -------------------------------------------------------------------------

void RQ_CharacterController::PicVehicleFollow() {
  // With a target this only sets the state; Update then runs the dash for as long as
  // PickVehicleBool holds. Without one the hero picks from where he stands. Neither starts during
  // a running dash or punch.
  if (!currentTarget) {
    if (!PunchAttackBool && !PickVehicleBool) PickNearestVehicleOnStand();
    return;
  }
  if (PunchAttackBool || PickVehicleBool) return;
  PickVehicleBool = true;
  attackbool = true;
  VehicleFocus = true;
  if (auto* skins = _HeroPlayerSkinsHandler.get()) {
    Show(skins->PickVehicleButton, false);
    skins->AbilititesButtonState(false);
    Show(skins->CancelVehicleButton, true);
  }
}

void RQ_CharacterController::MoveTowardVehicle() {
  // A target that went away mid-dash would leave the hero without controls.
  if (!currentTarget) {
    CancelVehiclePick();
    return;
  }
  // The state below is set again on each frame of the dash, so nothing else can leave it half
  // changed while the hero is under way.
  SetTargetKinematic(true);
  SetRotateWithCamera(true);
  VehicleFocus = true;
  Vector3 to = currentTarget->transform().position() - transform().position();
  const float distance = to.magnitude();
  // The guard avoids dividing by zero when the hero is already at the target. An offset of (0, 3,
  // 4) has length 5, so the direction is (0, 0.6, 0.8) and the velocity (0, 15, 20).
  const Vector3 direction = distance > 0.00001f ? to / distance : Vector3::zero;
  if (_rigidbody) _rigidbody->SetVelocity(direction * kDashSpeed);
  // Turning uses the horizontal part alone, so a target above or below does not tip the hero over.
  // If it is straight overhead there is no heading to turn to, and the rotation stays.
  Vector3 flat(direction.x, 0, direction.z);
  if (flat.sqrMagnitude() > 1e-6f)
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(flat),
                                              rotationSpeed * Time::deltaTime()));
  SetInputMagnitude(1.5f);
  SetDashOwnsHero(true);
  attackbool = true;
}

// ---- contacts -------------------------------------------------------------------------------

void RQ_CharacterController::k_OnCollisionEnter(Collider& c) {
  // The cases are tested in a fixed order: a punch contact, arrival at the target, a WallRun
  // object that breaks off the dash, and last any other tagged car, which is knocked aside while
  // attackbool is still set.
  if (c.IsPendingDestroy() || c.gameObject().IsPendingDestroy()) return;
  const Lineage from(c);
  if (PunchAttackBool) PunchDashContact(c);
  if (PickVehicleBool && from.Has(currentTarget.get())) {
    // With attackbool down, the check further below returns early, so the car being taken is not
    // also smashed by this same contact.
    attackbool = false;
    PickVehicleBool = false;
    SetInputMagnitude(0);
    if (_rigidbody) {
      // The dash velocity would otherwise carry on, because the motor stays off until a later step
      // calls SetDashOwnsHero(false).
      _rigidbody->SetVelocity(Vector3::zero);
      _rigidbody->SetAngularVelocity(Vector3::zero);
    }
    if (_HeroPlayerSkinsHandler) Show(_HeroPlayerSkinsHandler->CancelVehicleButton, false);
    PickNearestVehicle();
  }
  if ((PickVehicleBool || PunchAttackBool || attackbool) && c.gameObject().CompareTag("WallRun")) {
    attackbool = PunchAttackBool = PickVehicleBool = false;
    SetInputMagnitude(0);
    SetDashOwnsHero(false);
    SetRotateWithCamera(false);
    // Has to come before the reset, since the body to unfreeze is found through currentTarget.
    SetTargetKinematic(false);
    currentTarget.reset();
  }
  if (!attackbool) return;
  Log::Info(c.gameObject().name(), this);
  // The car touched: its tagged object, the collider's own or its parent's.
  GameObject* car = from.self->CompareTag(TrafficCarTag) ? from.self
                    : (from.up[0] && from.up[0]->CompareTag(TrafficCarTag)) ? from.up[0]
                                                                              : nullptr;
  if (car && car != currentTarget.get()) {
    if (!car->GetComponent<Rigidbody>()) return;
    // Passing true lists the copy in heldVehicles; the routine started below would leave an
    // unlisted one standing.
    if (GameObject* copy = ReplaceByWreck(*car, true))
      if (auto body = copy->GetComponent<Rigidbody>()) {
        // Pushes away from the hero and up. For a contact exactly on the +x side the impulse is
        // (CollisonAttackForce, 1000, 0).
        const Vector3 side = (c.transform().position() - transform().position()).normalized();
        body->AddForce(Vector3::up * kSmashUp + side * CollisonAttackForce, ForceMode::Impulse);
      }
  }
  if (heldVehicle) StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, 1));
}

// ---- taking the vehicle ---------------------------------------------------------------------

void RQ_CharacterController::PickNearestVehicle() {
  // Takes the dash target into heldVehicle and starts the Pick animation; hanging it on the hand
  // is left to PickUpNearestVehicleAreaCheck. A call while a car is already held means drop.
  if (isVehiclePickedUp) {
    DropVehicleWithDrag();
    return;
  }
  if (!currentTarget) return;
  heldVehicle = currentTarget;
  SetOutline(heldVehicle, false);
  if (IsCar(*currentTarget)) {
    GameObject* copy = ReplaceByWreck(*currentTarget, false);
    // A car without a wreck stays where it is; the hero gets his controls back.
    if (!copy) {
      // A handle left here would make PickUpNearestVehicleAreaCheck hang the untouched car on the
      // hand.
      heldVehicle.reset();
      CancelVehiclePick();
      return;
    }
    // Target and held car are now the same object. ThrowHeldVehicle relies on this: a target equal
    // to heldVehicle is not used as an aim.
    currentTarget = Ref<GameObject>(*copy);
    Log::Info(copy->name(), this);
  }
  SetPick(true);
  VehicleFocus = true;
  SpendPowerUse(&Skins::ThrowVehicleCounter, SavedKeys::ThrowVehicleCounter, &Skins::ThrowVehicleText);
}

void RQ_CharacterController::PickNearestVehicleOnStand() {
  if (isVehiclePickedUp) {
    DropVehicleWithDrag();
    return;
  }
  // Kept as a member because PickUpNearestVehicleOnStand goes through the same colliders later.
  colliders.clear();
  for (const Ref<Collider>& c : Physics::OverlapSphere(transform().position(), kStandRadius))
    if (c && c->gameObject().CompareTag(TrafficCarTag)) colliders.push_back(c);
  heldVehicle.reset();
  if (!colliders.empty()) {
    // The collider may sit on a child, so the object with the body is preferred as the car. The
    // first match in the overlap result is taken; distances are not compared.
    auto body = colliders.front()->attachedRigidbody();
    GameObject& car = body ? body->gameObject() : colliders.front()->gameObject();
    heldVehicle = Ref<GameObject>(car);
    // A tagged object that is no car is held itself, but a car without a wreck leaves nothing to
    // hold.
    if (IsCar(car) && !ReplaceByWreck(car, false)) heldVehicle.reset();
  } else if (auto* skins = _HeroPlayerSkinsHandler.get()) {
    // Empty entries are filtered out first, so the random draw cannot land on one.
    std::vector<Ref<GameObject>> pool;
    for (const auto& t : skins->DummyVehicle)
      if (t) pool.push_back(t);
    if (!pool.empty()) {
      const GameObject& pick = *pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
      GameObject& copy =
          Instantiate(pick, transform().position() + transform().up() * kStandDropHeight, Quaternion::identity);
      copy.SetActive(true);
      heldVehicle = Ref<GameObject>(copy);
    }
  }
  // Leaving here, ahead of SpendPowerUse, means that a search without a result costs no use.
  if (!heldVehicle) return;
  SetPick(true);
  if (auto* skins = _HeroPlayerSkinsHandler.get()) {
    for (const Skins::GO* b : {&skins->PickVehicleButton, &skins->PunchFollowButton, &skins->CancelVehicleButton,
                               &skins->CancelPunchButton, &skins->MotorCycleEnterButton, &skins->MotorCycleSpwanButton})
      Show(*b, false);
    skins->AbilititesButtonState(false);
    skins->DisableAbilityAnimator();
    skins->MotorbikeBool = false;
  }
  if (auto* ui = _UIManager.get()) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
  VehicleFocus = true;
  isMovementStopped = true;
  CancelInvoke("ChekMovmentDelay");
  SpendPowerUse(&Skins::ThrowVehicleCounter, SavedKeys::ThrowVehicleCounter, &Skins::ThrowVehicleText);
}

// ---- holding --------------------------------------------------------------------------------

void RQ_CharacterController::HoldCamera() {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  cam->lerpState.defaultDistance = 3;
  cam->lerpState.yMinLimit = -20;
  cam->lerpState.yMaxLimit = 30;
  cam->currentState.defaultDistance = 3;
  cam->distance = 3;
  // Saved on the first call only. A second call before the release would read the 0 written below
  // and lose the real value. ReleaseCommon writes it back and clears the flag.
  if (!savedCulling_) heroCullingLayer_ = cam->cullingLayer;
  savedCulling_ = true;
  cam->cullingLayer = 0;  // the car in the hand must not push the camera in
}

void RQ_CharacterController::ShowVehicleButtons(bool holding) {
  auto* skins = _HeroPlayerSkinsHandler.get();
  if (!skins) return;
  Show(skins->ThrowVehicleButton, holding);
  Show(skins->DropVehicleButton, holding);
}

void RQ_CharacterController::PickUpNearestVehicleAreaCheck() {
  // Expects one of the pick methods to have filled heldVehicle; a cancelled or failed pick leaves
  // it empty and ends here.
  if (!heldVehicle) return;
  GameObject& car = *heldVehicle;
  auto body = car.GetComponent<Rigidbody>();
  // The car has to follow the hand exactly, not a position smoothed between physics steps.
  // ReleaseCommon turns interpolation on again.
  if (body) body->SetInterpolation(RigidbodyInterpolation::None);
  // One entry per swapped renderer, so the restore pairs each with its own materials.
  materialsList.clear();
  renderers.clear();
  for (const Ref<Renderer>& r : car.GetComponentsInChildren<Renderer>(true)) {
    if (!r) continue;
    std::vector<std::shared_ptr<Material>> own = r->sharedMaterials();
    // Both lists start as copies, so overwriting one keeps the originals for RestoreMaterials. The
    // slot count is preserved: a renderer with three materials gets TranparentMaterial three
    // times, or keeps its own if none is assigned.
    std::vector<std::shared_ptr<Material>> clear = own;
    if (TranparentMaterial) std::fill(clear.begin(), clear.end(), TranparentMaterial);
    materialsList.push_back(std::move(own));
    renderers.push_back(r);
    r->SetSharedMaterials(std::move(clear));
  }
  attackbool = false;
  // Gravity and contacts must not pull the car out of the hand. Throw and drop clear the flag
  // before they set the car in motion.
  if (body) body->SetIsKinematic(true);
  if (handTransform) {
    car.transform().SetParent(handTransform.get(), true);
    car.transform().SetPosition(handTransform->position());
    car.transform().SetLocalRotation(Quaternion::identity);
  }
  for (const Ref<Transform>& t : car.GetComponentsInChildren<Transform>(true)) t->gameObject().SetLayer(kHeldLayer);
  // Ends the time without controls that began with the dash: from here the hero can move with the
  // car in his hand.
  SetDashOwnsHero(false);
  HoldCamera();
  ResetPitch();
  // From now on a further pick call drops the car, and does not look for another one.
  isVehiclePickedUp = true;
  ShowVehicleButtons(true);
  if (auto* skins = _HeroPlayerSkinsHandler.get()) {
    skins->AbilititesButtonState(false);
    skins->DisableAbilityAnimator();
    for (const Skins::GO* b : {&skins->PunchFollowButton, &skins->JumpButton, &skins->MotorCycleEnterButton,
                               &skins->MotorCycleSpwanButton})
      Show(*b, false);
    skins->SetFlyingButton(false);
    skins->MotorbikeBool = false;
  }
  if (auto* ui = _UIManager.get()) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
  VehicleFocus = true;
  isMovementStopped = true;
  CancelInvoke("ChekMovmentDelay");
}

void RQ_CharacterController::PickUpNearestVehicleOnStand() {
  // Covers the bodies found around the hero, not just the held one. Entries can have died since
  // the search, for example when their car was replaced by its wreck.
  for (const Ref<Collider>& c : colliders)
    if (c)
      if (auto body = c->attachedRigidbody()) body->SetInterpolation(RigidbodyInterpolation::None);
  PickUpNearestVehicleAreaCheck();
  SetRotateWithCamera(true);
}

// ---- release ---------------------------------------------------------------------------------

void RQ_CharacterController::RestoreMaterials() {
  // The two lists are paired by index, and renderers destroyed meanwhile are skipped. Clearing
  // both makes a repeated call harmless.
  for (std::size_t i = 0; i < renderers.size() && i < materialsList.size(); ++i)
    if (renderers[i]) renderers[i]->SetSharedMaterials(materialsList[i]);
  renderers.clear();
  materialsList.clear();
}

// What throw and drop share: the copy leaves the hand on the ground layer and explodes later.
void RQ_CharacterController::ReleaseCommon(Rigidbody* body, float seconds) {
  // Needs a live heldVehicle, which both callers check. The reference is taken now because the
  // handle is emptied before the method ends.
  GameObject& car = *heldVehicle;
  // Must be listed by the time the routine wakes, as it destroys only vehicles that it finds in
  // heldVehicles.
  heldVehicles.push_back(heldVehicle);
  for (const Ref<Transform>& t : car.GetComponentsInChildren<Transform>(true)) t->gameObject().SetLayer(kLooseLayer);
  SetOutline(heldVehicle, true);
  StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, seconds));
  car.transform().SetParent(nullptr, true);
  if (body) body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  heldVehicle.reset();
  isVehiclePickedUp = false;
  SetPick(false);
  // Written back only if HoldCamera saved a value; otherwise an unset one would overwrite the
  // camera's layer.
  if (auto* cam = _HeroCamera.get(); cam && savedCulling_) cam->cullingLayer = heroCullingLayer_;
  savedCulling_ = false;
  SetDashOwnsHero(false);
  SetRotateWithCamera(false);
  currentTarget.reset();
  PickVehicleBool = false;
}

void RQ_CharacterController::ThrowVehcileButton() {
  ThrowHeldVehicle();
  PickVehicleBool = false;
}

void RQ_CharacterController::ThrowHeldVehicle() {
  if (!heldVehicle) return;
  RestoreMaterials();
  auto body = heldVehicle->GetComponent<Rigidbody>();
  const Vector3 hand = handTransform ? handTransform->position() : transform().position();
  Vector3 impulse;
  // Another object as target wins, then a known hit point; without either the car flies along the
  // view direction, or the hero's own if there is no main camera. Offsets are not normalized, so
  // strength grows with distance: a target 10 units away gives 30000, as does a hit point 1.2
  // units away.
  if (currentTarget && currentTarget != heldVehicle) {
    impulse = (currentTarget->transform().position() - hand) * 3000;
  } else if (hitPosition == Vector3::zero) {
    Ref<Camera> main = Camera::main();
    Transform* aim = main ? &main->transform() : &transform();
    if (aim->childCount() > 0) aim = &aim->GetChild(0);
    impulse = aim->forward() * 25000;
  } else {
    impulse = (hitPosition - hand) * 25000;
  }
  if (body) {
    // A kinematic body ignores forces, so the impulse would be lost if this came second.
    body->SetIsKinematic(false);
    body->AddForce(impulse, ForceMode::Impulse);
  }
  // Comes after the impulse is worked out, because it empties both heldVehicle and currentTarget.
  ReleaseCommon(body.get(), 1);
  auto* cam = _HeroCamera.get();
  if (cam) {
    cam->lerpState.defaultDistance = cam->currentState.defaultDistance = cam->distance = 2;
    cam->lerpState.yMinLimit = -25;
    cam->lerpState.yMaxLimit = 75;
  }
  auto* skins = _HeroPlayerSkinsHandler.get();
  if (!skins) {
    VehicleFocus = false;
    return;
  }
  ShowVehicleButtons(false);
  Show(skins->PickVehicleButton, true);
  skins->SetFlyingButton(true);
  Show(skins->JumpButton, true);
  skins->MotorbikeBool = true;
  skins->AbilititesButtonState(true);
  // On foot the default camera values and the ability animator return. In flight the method ends
  // with its own close camera instead, at distance 0.5.
  if (!skins->Flying) {
    skins->EnableAbilityAnimator();
    skins->SetDefaultCamera_Values();
    if (cam) cam->checkHeightRadius = 1;
    skins->MotorbikeBool = false;
    VehicleFocus = false;
    return;
  }
  if (cam) {
    cam->lerpState.defaultDistance = cam->currentState.defaultDistance = cam->distance = 0.5f;
    cam->lerpState.right = 0.1f;
    cam->currentState.height = 1;
    cam->lerpState.height = 0.65f;
    cam->currentState.rotationOffSet.x = 5;
  }
  skins->MotorbikeBool = true;
  VehicleFocus = false;
}

void RQ_CharacterController::DropVehicleWithDrag() {
  if (!heldVehicle) return;
  auto body = heldVehicle->GetComponent<Rigidbody>();
  const Transform& hand = handTransform ? *handTransform : transform();
  // Set as a velocity, so the car's mass plays no part, unlike the impulse of a throw. The
  // sideways share follows the hand's right axis, while the lift follows the world's up.
  const Vector3 velocity = hand.forward() * StoneForwardForce + Vector3::up * StoneupwardForce + hand.right() * dragSpeed;
  heldVehicle->transform().SetParent(nullptr, true);
  if (body) {
    body->SetIsKinematic(false);
    body->SetVelocity(velocity);
  }
  ReleaseCommon(body.get(), 2);
  // Still works though heldVehicle is empty by now, since the renderer list holds its own handles.
  RestoreMaterials();
  if (auto* cam = _HeroCamera.get()) cam->lerpState.yMinLimit = -20, cam->lerpState.yMaxLimit = 75;
  auto* skins = _HeroPlayerSkinsHandler.get();
  VehicleFocus = false;
  if (!skins) return;
  skins->SetDefaultCamera_Values();
  ShowVehicleButtons(false);
  Show(skins->PickVehicleButton, true);
  skins->SetFlyingButton(true);
  Show(skins->JumpButton, true);
  skins->AbilititesButtonState(true);
  skins->EnableAbilityAnimator();
  skins->MotorbikeBool = skins->Flying;
}

void RQ_CharacterController::CancelVehiclePick() {
  // Also serves as the way out when the target vanished or has no wreck, so each step below has to
  // cope with a missing target.
  attackbool = PickVehicleBool = PunchAttackBool = false;
  SetTargetKinematic(false);
  SetRotateWithCamera(false);
  SetInputMagnitude(0);
  SetDashOwnsHero(false);
  currentTarget.reset();
  if (auto* skins = _HeroPlayerSkinsHandler.get()) {
    // On foot the whole set of ability buttons becomes usable again; a flying hero gets just the
    // pick and punch buttons, further down.
    if (!skins->Flying) {
      for (const Ref<Button>* b : {&skins->PickStone_Button, &skins->LazerEye_Button, &skins->ThunderClap_Button,
                                   &skins->AtomicRush_Button, &skins->AreaDamage_Button, &skins->PlayerAbilitites_Button,
                                   &skins->PlayerGuns_Button, &skins->PickVehicle_Button, &skins->PunchFollow_Button})
        if (*b) (*b)->SetInteractable(true);
      skins->MotorbikeBool = true;
      skins->EnableAbilityAnimator();
    }
    if (skins->PickVehicle_Button) skins->PickVehicle_Button->SetInteractable(true);
    Show(skins->PickVehicleButton, true);
    if (skins->PunchFollow_Button) skins->PunchFollow_Button->SetInteractable(true);
    ShowVehicleButtons(false);
    if (skins->GorillaSpawnBool) Show(skins->GorillaCanvas, true);
    Show(skins->CancelPunchButton, false);
    Show(skins->CancelVehicleButton, false);
    skins->SetFlyingButton(true);
    Show(skins->JumpButton, true);
    // The final value follows Flying, whatever was set on the way here.
    skins->MotorbikeBool = skins->Flying;
  }
  VehicleFocus = false;
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->SetDefaultCamera_Values();
  ResetPitch();
  isMovementStopped = true;
  CancelInvoke("ChekMovmentDelay");
}

Routine RQ_CharacterController::DestroyHeldVehicleAfterSeconds(Ref<GameObject> vehicle, float seconds) {
  // The handle is passed by value, so it lives in the coroutine through the wait, although the
  // caller resets heldVehicle at once.
  co_await WaitForSeconds{seconds};
  auto it = std::find(heldVehicles.begin(), heldVehicles.end(), vehicle);
  // If two routines were started for one car, the first removes it from the list and the second
  // finds nothing to blow up.
  if (vehicle && it != heldVehicles.end()) {
    if (auto dead = vehicle->GetComponent<com::tarvel::games::qvVWDeadExplosion>(); dead && dead->explosionFx) {
      GameObject& fx = Instantiate(*dead->explosionFx, vehicle->transform().position(), vehicle->transform().rotation());
      fx.SetActive(true);
    }
    Destroy(*vehicle);
  }
  // Copies destroyed meanwhile leave only a dead handle: drop those too.
  heldVehicles.erase(std::remove_if(heldVehicles.begin(), heldVehicles.end(),
                                    [&](const Ref<GameObject>& v) { return !v || v == vehicle; }),
                     heldVehicles.end());
  if (auto* ui = _UIManager.get()) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
}
