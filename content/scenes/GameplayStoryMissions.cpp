#include "content/scenes/GameplayStoryMissions.h"

#include <string>

#include "abilities/air/qvSoftFlying.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/levels/DummyRobots.h"
#include "missions/story/MissionManager.h"

namespace content {

using namespace engine;

void AddStoryMissions(RQ_HeroPlayerSkinsHandler& skins, GameObject& hero) {
  Ref<MissionManager> manager = FindObjectOfType<MissionManager>(true);
  if (!manager) return Log::Error("Gameplay: no MissionManager for the story missions");
  // The sky-wheel girl is carried between the hero's carry hands.
  if (!manager->PickedParent) {
    GameObject& carry = GameObject::Create("Carry Point");
    carry.transform().SetParent(&hero.transform(), false);
    carry.transform().SetLocalPosition({0, 1.15f, 0.45f});
    manager->PickedParent = Ref<Transform>(carry.transform());
  }
  if (!manager->qvSoftFlying) manager->qvSoftFlying = hero.GetComponent<com::tarvel::games::qvSoftFlying>();

  // The ship rescue rides the skins handler's boat 13 from where the mission's boat is moored.
  if (skins.Boat.size() > 13 && skins.Boat[13]) manager->originalBoatTrans = Ref<Transform>(skins.Boat[13]->transform());
  if (!manager->dummyRobots) {
    GameObject& marker = GameObject::Create("Mission Boat Marker");
    marker.SetActive(false);
    // The boat comes facing the way the moored one lies (the rescue moves the marker there).
    if (auto town = Town::Find())
      if (Ref<Transform> moored = town->Place(places::kMissions[6])) marker.transform().SetRotation(moored->rotation());
    auto& d = marker.AddComponent<DummyRobots>();
    d.BoatBool = true;
    manager->dummyRobots = Ref<DummyRobots>(d);
  }
}

}  // namespace content
