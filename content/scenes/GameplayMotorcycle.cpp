#include "content/scenes/GameplayMotorcycle.h"

#include <algorithm>
#include <vector>

#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/prefabs/vehicles/ToolkitMotorcycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/weapons/qvVWGunLauncher.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"

namespace content {

using namespace engine;

namespace {

// Small enough to sit on a bike: the pickup's turret and pod at half size, on the leaning body.
void ArmMotorcycle(const ToolkitMotorcycle& moto, GameObject& explosion) {
  Ref<Transform> body = moto.root->transform().Find("Body");
  if (!body || !moto.bike) return;
  GameObject& blast = BuildWeaponBlast("Bike Rocket Blast", &explosion, 80);
  GameObject& gun = BuildGunTurret(*body, {0, 1.02f, 0.5f}, false);
  gun.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  GameObject& pod = BuildRocketPod(*body, {0, 0.98f, -0.72f}, blast);
  pod.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  moto.bike->gunLauncher = Ref<com::tarvel::games::qvVWLauncher>(*gun.GetComponent<com::tarvel::games::qvVWGunLauncher>());
  moto.bike->rocketLauncher = pod.GetComponent<com::tarvel::games::qvVWRocketLauncher>();
}

}  // namespace

GameObject* ParkToolkitMotorcycle(Town& town, const Vector3& start, RQ_HeroPlayerSkinsHandler& skins, GameObject* explosion) {
  std::vector<Ref<Transform>> bays;
  for (const Ref<Transform>& bay : town.parkingSpots)
    if (bay) bays.push_back(bay);
  std::sort(bays.begin(), bays.end(), [&](const Ref<Transform>& a, const Ref<Transform>& b) {
    return (a->position() - start).sqrMagnitude() < (b->position() - start).sqrMagnitude();
  });
  // The four nearest bays hold the parked cars; the seated car and the bus stand in others.
  std::vector<Vector3> taken;
  for (std::size_t i = 0; i < 4 && i < bays.size(); ++i) taken.push_back(bays[i]->position());
  for (const auto& a : FindObjectsOfType<com::tarvel::games::qvCarAssistant>(true)) taken.push_back(a->transform().position());
  // And the kerb lane ahead of it clear for a ride out of the bay.
  auto blocked = [&](const Transform& bay) {
    for (const Vector3& p : taken) {
      const Vector3 d = bay.InverseTransformPoint(p);
      if (Vector3::Distance(p, bay.position()) < 8 || (d.z > 0 && d.z < 80 && Mathf::Abs(d.x) < 2.5f)) return true;
    }
    return false;
  };
  for (std::size_t i = 4; i < bays.size(); ++i) {
    const Vector3 at = bays[i]->position();
    if (blocked(*bays[i])) continue;
    // Its dust and smoke draw their seeds from the run's generator; the town's traffic, seeded
    // from it at its start, must come out as it did without the bike.
    const Random::State before = Random::GetState();
    ToolkitMotorcycle moto = BuildToolkitMotorcycle("Toolkit Motorcycle", at, bays[i]->rotation(), {0.75f, 0.08f, 0.1f, 1});
    if (explosion) ArmMotorcycle(moto, *explosion);
    Random::SetState(before);
    skins.MotorbikePrefab = Ref<GameObject>(*moto.root);
    return moto.root;
  }
  Log::Warning("Gameplay: no free bay for the motorcycle; the scene has none");
  return nullptr;
}

void AddMotorcycleCameraState(com::tarvel::games::qvThirdPersonCamera& rig) {
  // Riding: further back and higher than on foot, so the road ahead shows over the bars.
  kit::chr::CameraState riding("MotorcycleRiding");
  riding.defaultDistance = 4.2f;
  riding.minDistance = 2;
  riding.maxDistance = 7;
  riding.height = 1.7f;
  riding.right = 0;
  riding.yMinLimit = -30;
  riding.yMaxLimit = 60;
  rig.states.push_back(riding);
}

}  // namespace content
