/*
 * Finds what the crosshair points at and keeps currentTarget, its outline and endPosition up to
 * date for the other powers. CrosshairTargeting casts one ray against cars, then pedestrians, then
 * surfaces that can burn, and the first layer hit decides. Target and ClearTarget change the
 * target, and with LaserBool on a hit also sets off the laser's effect.
 */
#include "hero/RQ_CharacterController.h"

#include "engine/physics/Physics.h"
#include "kits/outline/Outline.h"

using namespace engine;

void RQ_CharacterController::SetOutline(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (auto outline = object->GetComponent<kit::outline::Outline>()) outline->SetEnabled(on);
}

// ---- crosshair targeting --------------------------------------------------------------------

void RQ_CharacterController::Target(GameObject& object) {
  // Only a change of target switches the old outline off. The outline has to go before
  // currentTarget is overwritten, as the old object is not kept elsewhere here.
  if (currentTarget && currentTarget.get() != &object) SetOutline(currentTarget, false);
  currentTarget = Ref<GameObject>(object);
  SetOutline(currentTarget, true);
  TargetedCrosshair();
}

void RQ_CharacterController::TargetedCrosshair() {
  RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get();
  if (!skins) return;
  skins->RopeBool = false;
  if (skins->crosshairImage) {
    skins->crosshairImage->color = Color(1, 0, 0, 1);
    skins->crosshairImage->SetEnabled(true);
  }
  if (skins->ThrowRopeButton) skins->ThrowRopeButton->SetActive(false);
  if (skins->RopeImage) skins->RopeImage->SetActive(false);
}

// With outlineOff false the outline is left as it is. The target is dropped either way, and
// RopeBool is set back to true, undoing TargetedCrosshair.
void RQ_CharacterController::ClearTarget(bool outlineOff) {
  if (outlineOff) SetOutline(currentTarget, false);
  currentTarget.reset();
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->RopeBool = true;
}

void RQ_CharacterController::CrosshairTargeting() {
  RQ_HeroPlayerSkinsHandler* skins = _HeroPlayerSkinsHandler.get();
  if (!skins || skins->crosshairBool) return;
  if (!skins->targetCamera || !skins->crosshair) return;
  const Ray ray = skins->targetCamera->ScreenPointToRay(skins->crosshair->position());
  const Vector3 rayEnd = ray.origin + ray.direction * maxLockDistance;
  // The object a hit names: the collider's own when it carries the tag, else its body's.
  auto tagged = [](const RaycastHit& hit, const std::string& tag) -> GameObject* {
    GameObject& own = hit.collider->gameObject();
    if (own.CompareTag(tag)) return &own;
    if (hit.transform && hit.transform->gameObject().CompareTag(tag)) return &hit.transform->gameObject();
    return nullptr;
  };
  RaycastHit hit;
  if (Physics::Raycast(ray, hit, maxLockDistance, targetLayer)) {
    endPosition = hit.point;
    if (GameObject* car = tagged(hit, TrafficCarTag)) {
      Target(*car);
      // Called after Target, because it acts on currentTarget and does nothing without one.
      DestroyVehicleWithLaser();
      return;
    }
    // A hit on this layer without the tag ends the search: pedestrians and fire behind it are not
    // tried, and the beam is drawn to its full range.
    ClearTarget(true);
    endPosition = rayEnd;
    return;
  }
  if (Physics::Raycast(ray, hit, maxLockDistance, PedistianLayer)) {
    if (GameObject* enemy = tagged(hit, "Enemy")) {
      Target(*enemy);
      FireUpPedestrian(*enemy);
      return;
    }
    ClearTarget(true);
    endPosition = rayEnd;
    return;
  }
  // With the laser off a hit here counts as no hit, and the code falls through to clearing the
  // target.
  if (Physics::Raycast(ray, hit, maxLockDistance, fireEffectLayerMask) && LaserBool) {
    ApplyFireEffect(hit.point);
    endPosition = hit.point;
    GameObject& burnt = hit.collider->gameObject();
    // The burning object becomes the target without going through Target, so it gets no outline
    // and the crosshair is not turned red for it.
    if (currentTarget && currentTarget.get() != &burnt) SetOutline(currentTarget, false);
    currentTarget = Ref<GameObject>(burnt);
    return;
  }
  ClearTarget(true);
  endPosition = rayEnd;
}
