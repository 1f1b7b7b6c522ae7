/*
 * Keeps a single pointer through the static instance, a later duplicate destroying its own object,
 * and turns it to the target each frame while one is set.
 */
#include "vehicles/game/VehicleNavigation.h"

#include "engine/core/Engine.h"

using namespace engine;

Ref<VehicleNavigation> VehicleNavigation::instance;

void VehicleNavigation::Start() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = Ref<VehicleNavigation>(*this);
}

void VehicleNavigation::OnDestroy() {
  if (instance.get() == this) instance = {};
}

void VehicleNavigation::Update() {
  if (!target) return;
  transform().LookAt(target->position());
  // LookAt aims local forward at the target; this quarter turn puts a side axis on it instead.
  transform().Rotate(Vector3::up, 90, Space::Self);
  Vector3 e = transform().localEulerAngles();
  e.z = 0;
  transform().SetLocalEulerAngles(e);
}
