/*
 * Turns the arrow to its target every frame. An inactive object gets no Update, so once the arrow
 * has hidden itself, setting a target is not enough: the object must be switched on as well.
 */
#include "missions/levels/PlayerNavigation.h"

using namespace engine;

void PlayerNavigation::Reflect(TypeBuilder<PlayerNavigation>& t) { t.Op("SetArrowPos", &PlayerNavigation::SetArrowPos); }

void PlayerNavigation::Awake() { instance = Ref<PlayerNavigation>(*this); }

void PlayerNavigation::OnDestroy() {
  if (instance.get() == this) instance = {};
}

void PlayerNavigation::Update() {
  if (!target) {
    gameObject().SetActive(false);
    return;
  }
  Transform& t = transform();
  t.LookAt(target->position());
  // The model's tip lies along its local x.
  t.Rotate(Vector3(0, 90, 0), Space::Self);
  Vector3 e = t.localEulerAngles();
  e.z = 0;
  t.SetLocalEulerAngles(e);
}

void PlayerNavigation::SetArrowPos(bool IsFlying) { transform().SetLocalPosition(IsFlying ? posInAir : posOnGround); }

void PlayerNavigation::SetParent(bool IsInCar, Transform* parent) {
  // Parent first: the local place set next is then measured from the new parent.
  transform().SetParent(parent, true);
  transform().SetLocalPosition(IsInCar ? posOnVehicle : posOnGround);
}
