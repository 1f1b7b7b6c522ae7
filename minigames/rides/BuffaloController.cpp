#include "minigames/rides/BuffaloController.h"

#include "engine/physics/BoxCollider.h"

using namespace engine;

void BuffaloController::Reflect(TypeBuilder<BuffaloController>& t) {
  t.Op("DisableFootCollider", &BuffaloController::DisableFootCollider);
}

void BuffaloController::DisableFootCollider() {
  const Ref<GameObject>& collider = randomIndex == 3 ? RightFootCollider : RightHandCollider;
  if (!collider) return;
  if (auto box = collider->GetComponent<BoxCollider>()) box->SetEnabled(false);
}
