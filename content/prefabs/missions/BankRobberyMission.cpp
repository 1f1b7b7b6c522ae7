// The bank robbery's template: its own copy of the bank (the town's is hidden while it runs), the
// intro over the bank, the point in front of it, the second cut-scene on the steps and the two
// suspects who come out to fight.
#include "content/prefabs/missions/MissionParts.h"
#include "content/prefabs/missions/StoryMissions.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "kits/character/HealthController.h"
#include "missions/story/BankRobbery.h"

namespace content {

using namespace engine;

namespace {
constexpr int kSuspects = 2;
constexpr int kSuspectHealth = 60;
}  // namespace

GameObject& BuildBankRobbery() {
  GameObject& root = GameObject::Create("BankRobbery");
  Transform& r = root.transform();
  BankRobbery& mission = root.AddComponent<BankRobbery>();
  mission.suspectCount = kSuspects;
  mission.missionCompeteDelay = 5;
  mission.levelsStartInstruction = "Robbers are in the bank! Get there and stop them.";

  const Ref<Transform> place = MissionPlace(places::kMissions[0]);
  const Vector3 at = place ? place->position() : Vector3(0, 0, 0);
  const Vector3 toBank = place ? place->forward() : Vector3::right;
  const Vector3 side = Vector3::Cross(Vector3::up, toBank);
  if (const Ref<Transform> bank = MissionPlace(places::kBank)) {
    GameObject& copy = Instantiate(bank->gameObject(), &r, true);
    copy.SetName("Mission Bank");
    mission.bankTrans = Ref<Transform>(copy.transform());
  }

  // The intro: over the street onto the bank, then down to its doors.
  const Vector3 door = at + toBank * 6 + Vector3(0, 2, 0);
  mission.firstCutScene = Ref<PlayableDirector>(CutScene(
      r, "First CutScene",
      {{at - toBank * 30 + side * 12 + Vector3(0, 16, 0), door, 3.5, at - toBank * 22 - side * 6 + Vector3(0, 12, 0)},
       {at - toBank * 2 + side * 5 + Vector3(0, 2.5f, 0), door, 3}}));

  GameObject& point = MissionPoint(r, "Mission BankRobbery Point", at);
  mission.playerDetectionPointNearBank = Ref<GameObject>(point);

  // The suspects on the steps, facing the hero's spot.
  GameObject& fighters = GameObject::Create("Suspects");
  fighters.transform().SetParent(&r, false);
  const std::vector<GameObject*> suspects =
      Fighters(fighters.transform(), "Wave Fighter", {at + toBank * 5 + side * 2, at + toBank * 5 - side * 2}, at,
               kSuspectHealth);
  for (GameObject* s : suspects) {
    if (auto body = s->GetComponent<kit::chr::HealthController>())
      body->onDead.Bind(Ref<Object>(mission), "UpdateDeadSuspectCount");
  }
  fighters.SetActive(false);
  mission.realFighter = Ref<GameObject>(fighters);

  // At the bank: the suspects coming out, seen from behind the hero.
  PlayableDirector& second = CutScene(
      r, "Second CutScene",
      {{at - toBank * 6 + side * 3 + Vector3(0, 3, 0), at + toBank * 5 + Vector3(0, 1, 0), 3.5,
        at - toBank * 3 + side * 1.5f + Vector3(0, 2, 0)}});
  second.gameObject().SetActive(false);
  mission.secondCutScene = Ref<PlayableDirector>(second);
  return root;
}

}  // namespace content
