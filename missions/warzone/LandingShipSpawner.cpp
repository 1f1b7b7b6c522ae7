#include "missions/warzone/LandingShipSpawner.h"
#include "engine/core/Log.h"

using namespace engine;

Ref<LandingShipSpawner> LandingShipSpawner::instance;

void LandingShipSpawner::Awake() {
  if (instance && instance.get() != this) {
    Log::Error("LandingShipSpawner: a second instance was removed", {this});
    Destroy(this);
    return;
  }
  instance = Ref<LandingShipSpawner>(*this);
}

void LandingShipSpawner::OnDestroy() {
  if (instance.get() == this) instance = {};
}

Ref<Transform> LandingShipSpawner::GetJeepReturnPoint(const Transform& jeep) const {
  Ref<Transform> best;
  float bestDistance = 0;
  for (auto& p : jeepReturnPoints) {
    if (!p) continue;
    const float d = Vector3::Distance(p->position(), jeep.position());
    if (!best || d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}
