// The drug deal's template: the intro over the quay, the deal point on the quay with the hero's
// fighting spot before it, and the soldiers guarding the deal.
#include "content/prefabs/missions/MissionParts.h"
#include "content/prefabs/missions/StoryMissions.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "kits/character/HealthController.h"
#include "missions/story/DrugDeal.h"

namespace content {

using namespace engine;

namespace {
constexpr int kSoldierHealth = 60;
}  // namespace

// World positions are handed to the children as local ones, which is right only while the root
// stays unmoved and unturned at the origin. A missing town place does not stop the build; the
// mission is then laid out round (0, 0, 0).
GameObject& BuildDrugDeal() {
  GameObject& root = GameObject::Create("DrugDeal");
  Transform& r = root.transform();
  DrugDeal& mission = root.AddComponent<DrugDeal>();
  mission.missionCompeteDelay = 3;
  mission.missionStartInstruction = "A deal is going down on the quay. Break it up!";

  const Ref<Transform> place = MissionPlace(places::kMissions[1]);
  const Vector3 at = place ? place->position() : Vector3(0, 0, 0);
  const Vector3 ahead = place ? place->forward() : Vector3::back;
  // Level direction across the deal: ahead (0, 0, 1) gives side (1, 0, 0).
  const Vector3 side = Vector3::Cross(Vector3::up, ahead);

  // The deal along the quay, either side of the point.
  const Vector3 deal = at + Vector3(0, 1, 0);
  // The shots take 3.5 and 3 seconds, so the timeline runs 6.5. The second names no end point, so
  // its `to` equals `from` and the camera stands still.
  mission.firstCutScene = Ref<PlayableDirector>(CutScene(
      r, "First CutScene",
      {{at - ahead * 25 + side * 15 + Vector3(0, 14, 0), deal, 3.5, at - ahead * 15 - side * 10 + Vector3(0, 10, 0)},
       {at - ahead * 6 + side * 2 + Vector3(0, 2, 0), deal, 3}}));

  GameObject& point = MissionPoint(r, "Mission DrugDeal Point", at);
  mission.detectionPointTrans = Ref<Transform>(point.transform());
  GameObject& spot = GameObject::Create("Player Pos Near Target");
  spot.transform().SetParent(&r, false);
  spot.transform().SetLocalPosition(at + Vector3(0, 0.1f, 0));
  mission.playerPosNeartarget = Ref<Transform>(spot.transform());

  GameObject& soldiers = GameObject::Create("Fighting Soldiers");
  soldiers.transform().SetParent(&r, false);
  const std::vector<GameObject*> made = Fighters(
      soldiers.transform(), "Wave Fighter", {at + side * 4, at - side * 4, at + side * 6 - ahead * 1.5f},
      at, kSoldierHealth);
  for (GameObject* s : made)
    if (auto body = s->GetComponent<kit::chr::HealthController>())
      body->onDead.AddListener([m = Ref<DrugDeal>(mission)](GameObject* dead) {
        if (m) m->OndeadEnemy(dead);
      });
  // Counted from the copies really made: three normally, 0 when Fighters finds no template and
  // returns an empty list.
  mission.totalEnemy = static_cast<int>(made.size());
  // Each copy's own switch is already on, so this one group hides them all, and switching it on
  // shows them all.
  soldiers.SetActive(false);
  mission.fightingSoliders = Ref<GameObject>(soldiers);
  return root;
}

}  // namespace content
