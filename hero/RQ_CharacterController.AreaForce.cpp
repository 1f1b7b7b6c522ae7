/*
 * Implements the hero's three area powers: area rage, thunder clap and atomic rush. Each has a
 * button method that refuses during a dash, starts the animation and blocks the other powers, and
 * a separate blast method that finds tagged colliders in a sphere, damages them and pushes their
 * bodies. The blast then frees the hero through EndAreaPower, spends a use and leaves delayed
 * routines to switch off the effects and the camera rotation. Traffic cars are swapped for wrecks
 * before they are pushed.
 */
#include <cmath>

#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "shell/Ram3LevelToggle.h"

using namespace engine;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {
constexpr int kCostlyEffectsMemoryMB = 4000;
constexpr float kAreaDamage = 200;
constexpr float kRushUp = 4000;
constexpr float kRushCapsuleHeight = 1;

void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// ---- common ---------------------------------------------------------------------------------

bool RQ_CharacterController::AreaTarget(const Collider& c) const {
  const GameObject& go = c.gameObject();
  return go.CompareTag(TrafficCarTag) || go.CompareTag("Enemy");
}

// Prefers a body on the collider's own object, otherwise searches upward from the grandparent.
// Without a grandparent the result is null, and callers then skip the push though the damage has
// been dealt.
Rigidbody* RQ_CharacterController::AreaBody(Collider& c) {
  if (auto own = c.gameObject().GetComponent<Rigidbody>()) return own.get();
  Ref<Transform> parent = c.transform().parent();
  Ref<Transform> grand = parent ? parent->parent() : Ref<Transform>();
  if (!grand) return nullptr;
  return grand->gameObject().GetComponentInParent<Rigidbody>().get();
}

// The flags choose which AI kinds are looked up among the collider's parents. A target with
// neither AI, such as a plain traffic car, takes no damage here and is only pushed.
void RQ_CharacterController::AreaDamage(Collider& c, bool melee, bool shooter) {
  kit::chr::DamageRecord damage(kAreaDamage);
  damage.sender = Ref<Transform>(transform());
  damage.hitPosition = c.transform().position();
  GameObject& go = c.gameObject();
  if (shooter)
    if (auto ai = go.GetComponentInParent<com::tarvel::games::qvControlAIShooter>()) ai->TakeDamage(damage);
  if (melee)
    if (auto ai = go.GetComponentInParent<com::tarvel::games::qvControlAIMelee>()) ai->TakeDamage(damage);
}

// A traffic car behind the body becomes its wreck, and the wreck takes the push.
Rigidbody* RQ_CharacterController::ReplacedBody(Rigidbody* body) {
  if (!body || !body->gameObject().GetComponent<kit::traffic::Vehicle>()) return body;
  // If no wreck is made, the original body takes the push; a wreck without a body gives null, so
  // nothing is pushed.
  GameObject* copy = ReplaceByWreck(body->gameObject(), true);
  if (!copy) return body;
  auto replaced = copy->GetComponent<Rigidbody>();
  return replaced ? replaced.get() : nullptr;
}

// Must be paired with EndAreaPower on every way out of a blast, early returns included, or the
// buttons stay off and VehicleFocus stays true.
void RQ_CharacterController::BlockPowers() {
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->AbilititesButtonState(false);
  VehicleFocus = true;
}

// Buttons back and the hero free again, whether or not the blast ran.
void RQ_CharacterController::EndAreaPower() {
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->AbilititesButtonState(true);
  VehicleFocus = false;
}

void RQ_CharacterController::SetAreaCameraDistance(float distance) {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  // All three fields get the same value, so neither camera state keeps the old distance.
  cam->lerpState.defaultDistance = cam->currentState.defaultDistance = cam->distance = distance;
}

// A hero without a motor counts as grounded, so a missing motor does not cancel the blasts.
bool RQ_CharacterController::HeroGrounded() const { return !_qvThirdPersonMotor || _qvThirdPersonMotor->isGrounded; }

bool RQ_CharacterController::DashRunning() const { return PunchAttackBool || PickVehicleBool; }

// ---- area rage ------------------------------------------------------------------------------

void RQ_CharacterController::ApplyForForceToNearbyVehiclesButton() {
  if (DashRunning()) return;
  // In the air the powers are not blocked but the animation still plays; the blast checks the
  // ground again when its turn comes.
  if (HeroGrounded()) BlockPowers();
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController()) animator->Play("AreaRage");
  Show(AreaDamageParticle, true);
}

void RQ_CharacterController::StartJumpEvent() {
  if (Ram3LevelToggle::DetectedRamMB >= kCostlyEffectsMemoryMB) Show(StartJumpParticle, true);
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  // Pulls the camera back for the jump, to 8 for the gorilla or 5 otherwise; DelayParticle later
  // halves that to 4 or 2.5.
  SetAreaCameraDistance(gorilla ? 8.0f : 5.0f);
}

void RQ_CharacterController::StopJumpEvent() {
  Show(StartJumpParticle, false);
  // A device reporting 3000 MB skips this effect but still gets the blast below.
  if (Ram3LevelToggle::DetectedRamMB >= kCostlyEffectsMemoryMB) Show(GroundHitJumpParticle, true);
  ApplyForceToNearbyVehicles();
}

void RQ_CharacterController::ApplyForceToNearbyVehicles() {
  if (!HeroGrounded()) {
    // An airborne hero gets the buttons back here and loses no use, since SpendPowerUse is not
    // reached.
    EndAreaPower();
    return;
  }
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->AbilititesButtonState(false);
  SetRotateWithCamera(true);
  const Vector3 centre = transform().position();
  for (const Ref<Collider>& c : Physics::OverlapSphere(centre, radius)) {
    if (!c || !AreaTarget(*c)) continue;
    AreaDamage(*c, true, true);
    Rigidbody* body = ReplacedBody(AreaBody(*c));
    if (!body) continue;
    const Vector3 away = body->transform().position() - centre;
    const float d = away.magnitude();
    // The outward part falls with distance: at 4 units it is a fifth of BlastForce times the
    // multiplier, at 9 a tenth. The upward part is the same at any distance.
    body->AddForce(away.normalized() * (BlastForce * attackForceMultipier / (d + 1)) + Vector3::up * upwardForce,
                   ForceMode::Impulse);
    // Reached only after a push, so a rage that moves no body leaves the held vehicle alone.
    if (heldVehicle) StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, 1));
  }
  StartRoutine(DisableCameraRotate());
  StartRoutine(DisableAroundParticle());
  EndAreaPower();
  // Spent once per blast, even when no target was in range.
  SpendPowerUse(&Skins::AreaRageCounter, SavedKeys::AreaRageCounter, &Skins::AreaRageText);
}

void RQ_CharacterController::StartGroundHitParticle() { StartRoutine(DelayParticle()); }

Routine RQ_CharacterController::DelayParticle() {
  co_await WaitForSeconds{0.5f};
  Show(GroundHitJumpParticle, false);
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  SetAreaCameraDistance(gorilla ? 4.0f : 2.5f);
}

// ---- thunder clap -----------------------------------------------------------------------------

void RQ_CharacterController::ApplyForwardForceToNearbyVehiclesButton() {
  if (DashRunning()) return;
  SetRotateWithCamera(true);
  if (_GenericAction) {
    _GenericAction->animationClip = "Clap";
    _GenericAction->animationEnd = 1;
    _GenericAction->PlayAnimation();
  }
  BlockPowers();
}

void RQ_CharacterController::ApplyForwardForceToObjectsInArea() {
  Show(ClapParticle, true);
  const Vector3 centre = transform().position();
  // hitColliders is a member, so the targets of the previous clap must be dropped first.
  hitColliders.clear();
  for (const Ref<Collider>& c : Physics::OverlapSphere(centre, triangleDistance))
    if (c && AreaTarget(*c)) hitColliders.push_back(c);
  const Vector3 forward = transform().forward(), up = transform().up();
  for (const Ref<Collider>& c : hitColliders) {
    // Earlier turns of this loop damage and replace objects, so a collider gathered above may be
    // gone by now.
    if (!c) continue;
    AreaDamage(*c, true, false);
    Rigidbody* body = ReplacedBody(AreaBody(*c));
    const Vector3 v = c->transform().position() - centre;
    // Drops the vertical part so that height does not affect the angle: an offset of (3, 4, 0)
    // becomes (3, 0, 0).
    const Vector3 flat = v - Vector3::up * Vector3::Dot(v, Vector3::up);
    // A target straight above or below has no flat direction and counts as angle 0, which leaves
    // the lift test to decide.
    const float angle = flat.magnitude() < 1e-15f || forward.magnitude() < 1e-15f ? 0 : Vector3::Angle(flat, forward);
    // Lift is a ratio from 0 to 1, not a height: for an upright hero the offset (3, 4, 0) gives
    // 0.8, so it passes only if triangleHeight is at least 0.8.
    const float lift = std::abs(Vector3::Dot(v.normalized(), up));
    // The angle has no sign, so the wedge reaches triangleAngle to each side of forward. Targets
    // outside it are still damaged, just not pushed.
    if (angle <= triangleAngle && lift <= triangleHeight && body)
      body->AddForce(v.normalized() * forceMagnitude, ForceMode::Impulse);
    if (heldVehicle) StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, 1));
    // Shooters are damaged after the push, and the collider is checked again because the
    // replacement has run since the last check.
    if (c) AreaDamage(*c, false, true);
  }
  if (_HeroPlayerSkinsHandler) Show(_HeroPlayerSkinsHandler->ThunderClapButton, true);
  EndAreaPower();
  StartRoutine(DisableCameraRotate());
  SpendPowerUse(&Skins::ThunderClapCounter, SavedKeys::ThunderClapCounter, &Skins::ThunderClapText);
}

// ---- atomic rush ------------------------------------------------------------------------------

void RQ_CharacterController::ForceAppliedUpwardDirectionButton() {
  if (DashRunning()) return;
  SetRotateWithCamera(true);
  if (auto capsule = GetComponent<CapsuleCollider>()) {
    // Saved only when no height is held, so a second press before the blast cannot store the
    // crouched height of 1 as the normal one.
    if (rushCapsuleHeight_ < 0) rushCapsuleHeight_ = capsule->height();
    capsule->SetHeight(kRushCapsuleHeight);
  }
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController()) animator->Play("GroundHit");
  BlockPowers();
}

void RQ_CharacterController::ForceAppliedUpwardDirection() {
  // The crouched capsule is only for the ground hit.
  if (rushCapsuleHeight_ >= 0)
    if (auto capsule = GetComponent<CapsuleCollider>()) capsule->SetHeight(rushCapsuleHeight_);
  // A negative value means nothing is saved. Restoring comes before the ground check, so an
  // airborne exit also gets the full capsule back.
  rushCapsuleHeight_ = -1;
  if (!HeroGrounded()) {
    EndAreaPower();
    return;
  }
  Show(UpwardParticle, true);
  for (const Ref<Collider>& c : Physics::OverlapSphere(transform().position(), UpwardRadius)) {
    if (!c || !AreaTarget(*c)) continue;
    AreaDamage(*c, false, true);
    if (c->gameObject().GetComponentInParent<com::tarvel::games::qvControlAIMelee>()) {
      Log::Info("Cllllaaaaap2222222222222222222aaaaaaaaaa" + c->gameObject().name(), this);
      AreaDamage(*c, true, false);
    }
    Rigidbody* body = ReplacedBody(AreaBody(*c));
    if (!body) continue;
    // A purely upward push with no falloff: a body at the edge of UpwardRadius gets the same
    // impulse as one beside the hero.
    body->AddForce(Vector3::up * kRushUp, ForceMode::Impulse);
    if (heldVehicle) StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, 2));
  }
  StartRoutine(DisableCameraRotate());
  EndAreaPower();
  SpendPowerUse(&Skins::AtomicRushCounter, SavedKeys::AtomicRushCounter, &Skins::AtomicRushText);
}

// ---- effects --------------------------------------------------------------------------------

void RQ_CharacterController::DisbaleRotateCamera() { SetRotateWithCamera(false); }

// Shared ending of all three powers. It hides both the rush and the clap effect, whichever ran,
// while the rage effect has its own routine below.
Routine RQ_CharacterController::DisableCameraRotate() {
  co_await WaitForSeconds{2};
  SetRotateWithCamera(false);
  Show(UpwardParticle, false);
  Show(ClapParticle, false);
}

Routine RQ_CharacterController::DisableAroundParticle() {
  co_await WaitForSeconds{2};
  Show(AreaDamageParticle, false);
}
