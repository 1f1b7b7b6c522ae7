/*
 * Two powers that act on loose objects: a stone carried in the hand, and a rope that pulls a car.
 * PickUpStone puts a stone in the hand, ThrowStone or DropStoneWithDrag lets it go, and both
 * finish in StoneReleased, which restores the buttons and flags. ThrowRopeToPullVehicle replaces a
 * traffic car with its DummyCar copy, which PullObject, RotateObject and ThrowObject then move as
 * currentTarget. isStonePickedUp and isRopeAttached record which power is in use.
 */
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/StonePhysics.h"
#include "kits/traffic/Traffic.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void PlayState(RQ_CharacterController& hero, const char* state) {
  if (auto animator = hero.GetComponent<Animator>()) animator->Play(state);
}

}  // namespace

void RQ_CharacterController::ReflectStones(TypeBuilder<RQ_CharacterController>& t) {
  // PickStoneButtonEnable is started and cancelled by this same string further down, so the name
  // and the method must be changed together.
  t.Op("PickUpStone", &RQ_CharacterController::PickUpStone)
      .Op("ThrowStone", &RQ_CharacterController::ThrowStone)
      .Op("DropStoneWithDrag", &RQ_CharacterController::DropStoneWithDrag)
      .Op("StopDelayStonePick", &RQ_CharacterController::StopDelayStonePick)
      .Op("PickStoneButtonEnable", &RQ_CharacterController::PickStoneButtonEnable)
      .Op("ThrowRopeToPullVehicle", &RQ_CharacterController::ThrowRopeToPullVehicle)
      .Op("PullObject", &RQ_CharacterController::PullObject)
      .Op("ThrowObject", &RQ_CharacterController::ThrowObject)
      .Op("UpdateRopePosition", &RQ_CharacterController::UpdateRopePosition);
}

// ---- stones ---------------------------------------------------------------------------------

void RQ_CharacterController::PickUpStone() {
  // Nothing is picked up in the middle of a punch dash or vehicle pick. A carried vehicle is
  // dropped first, and a second call with a stone in hand drops that stone instead of making
  // another.
  if (PunchAttackBool || PickVehicleBool) return;
  if (isVehiclePickedUp) DropVehicleWithDrag();
  if (isStonePickedUp) {
    DropStoneWithDrag();
    return;
  }
  if (currentStone || !stonePrefab) return;
  PlayState(*this, "PickStone");
  isStonePickedUp = true;
  if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = true;

  // The stone starts 0.7 above the hand, or above the hero himself when no hand is set. Without a
  // hand it is not parented, and ThrowStone will then not throw it.
  const Vector3 at = (handTransform ? handTransform->position() : transform().position()) + Vector3::up * 0.7f;
  GameObject& stone = Instantiate(*stonePrefab, at, Quaternion::identity);
  stone.SetActive(true);
  if (handTransform) stone.transform().SetParent(handTransform);
  currentStone = Ref<GameObject>(stone);
  if (auto body = stone.GetComponent<Rigidbody>()) {
    // Kinematic while carried, so that it follows the hand and not gravity. Both ways of releasing
    // it switch this off before they give it any speed.
    body->SetIsKinematic(true);
    body->SetMass(0.5f);
    body->SetDrag(0.5f);
    body->SetAngularDrag(2);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  }
  ApplyPhysicsMaterialToStone(stone);

  VehicleFocus = true;
  if (RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get()) {
    Show(skins->ThrowStoneButton, true);
    for (const auto& hidden : {skins->PickStoneButton, skins->CancelPunchButton, skins->JumpButton,
                               skins->MotorCycleEnterButton, skins->MotorCycleSpwanButton})
      Show(hidden, false);
    skins->SetFlyingButton(false);
    skins->MotorbikeBool = false;
    skins->DisableAbilityIntraction();
    // The count is spent on picking up, not on throwing, so a dropped stone is used up as well. It
    // stops at 0 and is saved at once.
    skins->ThrowStoneCounter = std::max(0, skins->ThrowStoneCounter - 1);
    SavedKeys::ThrowStoneCounter.Set(skins->ThrowStoneCounter);
    if (skins->ThrowStoneText) skins->ThrowStoneText->text = std::to_string(skins->ThrowStoneCounter);
  }
  if (_UIManager) {
    Show(_UIManager->TraficCarEnterButton, false);
    Show(_UIManager->CPCCarEnterButton, false);
  }
}

void RQ_CharacterController::ApplyPhysicsMaterialToStone(GameObject& stone) {
  auto collider = stone.GetComponent<Collider>();
  // With no material assigned the stone keeps the one from its prefab.
  if (collider && stonePhysicsMaterial) collider->SetSharedMaterial(stonePhysicsMaterial);
}

// What a throw and a drop both give back once the stone has left the hand.
void RQ_CharacterController::StoneReleased() {
  // From here the stone can no longer be reached through the hero, so callers must finish with it
  // first: detach it, push it and set its StonePhysics flags.
  currentStone.reset();
  isStonePickedUp = false;
  if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = false;
  if (RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get()) {
    Show(skins->ThrowStoneButton, false);
    Show(skins->JumpButton, true);
    skins->SetFlyingButton(true);
    skins->MotorbikeBool = skins->Flying;
    skins->EnableAbilityIntracton();
  }
  // The pick button returns after 2 seconds, and PickStoneButtonEnable then checks that the hand
  // is still empty. StopDelayStonePick cancels the wait.
  Invoke("PickStoneButtonEnable", 2);
  PlayState(*this, "ThrowStone");
  VehicleFocus = false;
}

void RQ_CharacterController::ThrowStone() {
  // A stone spent in the hand by a contact leaves the hero holding nothing: give the powers back.
  if (!currentStone && isStonePickedUp) StoneReleased();
  if (!currentStone || !handTransform) return;
  auto body = currentStone->GetComponent<Rigidbody>();
  if (!body) return;
  // Detached before it is pushed, so the hand's movement no longer carries the stone along.
  currentStone->transform().SetParent(nullptr);
  body->SetIsKinematic(false);
  const Vector3 hand = handTransform->position();
  Vector3 impulse;
  if (currentTarget) {
    // The impulse grows with distance: a target 10 units away gets 70, one 20 away gets 140. A
    // locked target comes before a plain hit point, which is thrown at more softly with a factor
    // of 4.
    impulse = (currentTarget->transform().position() - hand) * 7;
  } else if (hitPosition == Vector3::zero) {
    auto camera = Camera::main();
    impulse = (camera ? camera->transform().forward() : transform().forward()) * 70;
  } else {
    impulse = (hitPosition - hand) * 4;
  }
  body->AddForce(impulse, ForceMode::Impulse);
  if (auto stone = currentStone->GetComponent<StonePhysics>()) stone->hasHitObject = false;
  StoneReleased();
}

Routine RQ_CharacterController::DelayedThrowStone() {
  co_await WaitForSeconds{throwDelay};
  // The stone may have been dropped during the wait, so the flag is tested again before throwing.
  if (isStonePickedUp) ThrowStone();
}

void RQ_CharacterController::DropStoneWithDrag() {
  if (!currentStone && isStonePickedUp) StoneReleased();
  if (!currentStone) return;
  currentStone->transform().SetParent(nullptr);
  if (auto body = currentStone->GetComponent<Rigidbody>()) {
    body->SetIsKinematic(false);
    const Transform& hand = handTransform ? *handTransform : transform();
    // The velocity is set directly, so unlike a throw the result does not depend on the stone's
    // mass: forward and sideways along the hand, upwards along the world axis.
    body->SetVelocity(hand.forward() * StoneForwardForce + Vector3::up * StoneupwardForce + hand.right() * dragSpeed);
  }
  if (auto stone = currentStone->GetComponent<StonePhysics>()) {
    stone->hasHitCar = false;
    stone->DestroyStone();
  }
  StoneReleased();
}

void RQ_CharacterController::PickStoneButtonEnable() {
  if (isStonePickedUp) return;
  if (_HeroPlayerSkinsHandler) Show(_HeroPlayerSkinsHandler->PickStoneButton, true);
}

void RQ_CharacterController::StopDelayStonePick() { CancelInvoke("PickStoneButtonEnable"); }

// ---- rope pull ------------------------------------------------------------------------------

void RQ_CharacterController::ThrowRopeToPullVehicle() {
  if (!currentTarget) return;
  auto vehicle = currentTarget->GetComponentInParent<kit::traffic::Vehicle>();
  if (!vehicle) return;
  GameObject& car = vehicle->gameObject();
  auto spawner = car.GetComponentInChildren<TrafficCarSpawner>(true);
  // Every check comes before the first change: a car with no DummyCar, or one already on its way
  // out, keeps its outline and its place in traffic.
  if (!spawner || !spawner->DummyCar || car.IsPendingDestroy()) return;
  isRopeAttached = true;
  Log::Info(car.name(), this);
  SetOutline(currentTarget, false);
  SetOutline(Ref<GameObject>(car), false);
  GameObject& copy = Instantiate(*spawner->DummyCar, car.transform().position(), car.transform().rotation());
  copy.SetActive(true);
  // The target moves to the copy before the original is removed, so the pull and the rope line do
  // not hold on to a car that is going away.
  currentTarget = Ref<GameObject>(copy);
  if (auto traffic = FindObjectOfType<kit::traffic::System>()) traffic->RemoveVehicle(car);
}

void RQ_CharacterController::PullObject() {
  if (!currentTarget || !player) return;
  Transform& target = currentTarget->transform();
  // Draws the target in until it is within rotationStartDistance, then lets go of the rope.
  // MoveTowards never passes its goal: a pullSpeed of 10 over 0.02 seconds moves it 0.2 units at
  // most.
  if (Vector3::Distance(player->position(), target.position()) > rotationStartDistance)
    target.SetPosition(Vector3::MoveTowards(target.position(), player->position(), pullSpeed * Time::deltaTime()));
  else
    isRopeAttached = false;
}

void RQ_CharacterController::RotateObject(float distance) {
  if (!currentTarget || !player) return;
  Transform& target = currentTarget->transform();
  const Vector3 u = (target.position() - player->position()).normalized();
  // Half of distance along the line to the target. If distance is the real gap, say 6, the pivot
  // lies 3 from each, and turning both by the same angle keeps them opposite each other.
  const Vector3 pivot = player->position() + u * (distance / 2);
  const float angle = rotationSpeed * Time::deltaTime();
  player->RotateAround(pivot, Vector3::up, angle);
  target.RotateAround(pivot, Vector3::up, angle);
}

void RQ_CharacterController::ThrowObject() {
  // Cleared before the checks, so the rope and the spin end even when there is no target to throw.
  isRopeAttached = false;
  isRotating = false;
  if (!currentTarget || !player) return;
  if (auto body = currentTarget->GetComponent<Rigidbody>()) body->SetVelocity(player->forward() * throwForce);
}

void RQ_CharacterController::UpdateRopePosition() {
  if (!ropeLineRenderer) return;
  // Set before the early return, so the line is hidden as soon as the rope is released.
  ropeLineRenderer->SetEnabled(isRopeAttached);
  if (!isRopeAttached || !currentTarget || !player) return;
  if (ropeLineRenderer->positionCount() < 2) ropeLineRenderer->SetPositionCount(2);
  ropeLineRenderer->SetPosition(0, player->position());
  ropeLineRenderer->SetPosition(1, currentTarget->transform().position());
}
