#include "content/scenes/GameplayCulling.h"

#include <algorithm>

#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"

namespace content {

using namespace engine;

namespace {

CheckDistance& Culling() {
  if (auto check = FindObjectOfType<CheckDistance>(true)) return *check;
  return GameObject::Create("CheckDistance").AddComponent<CheckDistance>();
}

}  // namespace

void AddToCulling(GameObject& object) {
  if (!object.GetComponent<DummyRobots>()) object.AddComponent<DummyRobots>();
  std::vector<Ref<GameObject>>& list = Culling().vehicles;
  if (std::none_of(list.begin(), list.end(), [&](const Ref<GameObject>& o) { return o.get() == &object; }))
    list.emplace_back(object);
}

void AddVehicleCulling() {
  // Hidden ones are templates or the rides' own copies, which the skins handler shows and hides.
  for (const Ref<DummyRobots>& marker : FindObjectsOfType<DummyRobots>(false))
    if (marker && marker->gameObject().activeInHierarchy()) AddToCulling(marker->gameObject());
}

}  // namespace content
