#include "content/prefabs/missions/StoryMissions.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/missions/StoryMissionPieces.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/render/MeshRenderer.h"
#include "missions/story/RescueShipGirl.h"

namespace content {

using namespace engine;
using namespace pieces;

GameObject& BuildRescueShipGirl() {
  const std::string_view kName = "RescueShipGirl";
  Town& town = NeedTown(kName);
  Transform* boatPlace = &NeedPlace(town, places::kMissions[6], kName);
  Transform* girlPlace = &NeedPlace(town, places::kMissions[7], kName);
  Transform* finish = &NeedPlace(town, places::kMissions[8], kName);
  GameObject& root = Root(kName);
  Transform& r = root.transform();
  auto& mission = root.AddComponent<RescueShipGirl>();
  mission.missionStartInstruction =
      "A girl's jet ski broke down beyond the breakwater. Take the boat at the pier, bring her aboard and sail her "
      "back into the harbour.";
  const Vector3 boat = boatPlace->position(), girl = girlPlace->position(), end = finish->position();

  // The pier's east side: the hero starts on the pier behind the moored boat.
  mission.playerStartingPos = Ref<Transform>(Node("Player Start", r, {45, 1.75f, boat.z + 18}).transform());
  GameObject& dummy = Node("Dummy Boat", r, boat, boatPlace->eulerAngles().y);
  PrimitivePart(PrimitiveType::Cube, "Hull", dummy.transform(), {0, 0.3f, 0}, {2.2f, 0.8f, 5.5f},
                Paint({0.95f, 0.95f, 0.95f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Console", dummy.transform(), {0, 1, -0.5f}, {1.2f, 0.7f, 0.8f},
                Paint({0.2f, 0.35f, 0.6f, 1}));
  mission.dummyBoat = Ref<GameObject>(dummy);
  mission.enterBoatTrigger = Ref<GameObject>(Point("Boat Point", r, {50, 2, boat.z}, {12, 5, 10}));
  mission.detectionPointNearGirl = Ref<GameObject>(Point("Girl Point", r, girl + Vector3(0, 1, 0), {24, 8, 24}));
  mission.finalDetectionPoint = Ref<GameObject>(Point("Final Point", r, end + Vector3(0, 1, 0), {14, 8, 14}));

  // The boat rides on a floor only its wheels meet, and the town's covers the harbour round the
  // boat spot alone: out at the girl and at the west pier the boat sank to the sea bed and passed
  // under both points. The mission lays one under its whole route, gone with the mission.
  GameObject& floor = BuildBoatFloor({100, Town::kSeaLevel - 0.85f, -335}, {440, 0.5f, 450});
  floor.transform().SetParent(&r, true);

  // The girl waves from her broken jet ski; the intro shows it break down.
  GameObject& waving = Person("Girl Waving", r, girl + Vector3(0, 0.5f, 0), 180, {0.95f, 0.4f, 0.6f, 1});
  mission.girlForWaving = Ref<GameObject>(waving);
  GameObject& jet = Node("Jet Ski", r, girl + Vector3(1.8f, 0.3f, 0), 90);
  GameObject& jetBody =
      PrimitivePart(PrimitiveType::Cube, "Jet Body", jet.transform(), {}, {0.9f, 0.5f, 2.4f}, nullptr);
  mission.originalMaterial = Paint({0.95f, 0.8f, 0.1f, 1});
  mission.afterDestroyMaterial = Paint({0.2f, 0.18f, 0.16f, 1});
  mission.jetMeshRenderer = jetBody.GetComponent<MeshRenderer>();
  GameObject& seated = Person("Girl On Boat", r, girl, 0, {0.95f, 0.4f, 0.6f, 1}, true);
  mission.girlForSitOnBike = Ref<GameObject>(seated);
  mission.girlPosOnBike = Ref<Transform>(Node("Girl Pose On Boat", r, {0, 0.7f, -1.4f}).transform());
  mission.boatPosNearGirl = Ref<Transform>(Node("Boat Near Girl", r, girl + Vector3(-6, 1.2f, 0), 0).transform());
  mission.boatPosAtFinalSpot = Ref<Transform>(Node("Boat At Final Spot", r, end + Vector3(0, 1.2f, 0)).transform());

  auto signal = [&](double at, const char* op) {
    SignalMarker m;
    m.time = at;
    m.receiver = Ref<Object>(mission);
    m.operation = op;
    return m;
  };
  mission.firstCutScene = Ref<PlayableDirector>(
      StoryCutScene("Intro", r,
               {{girl + Vector3(10, 4, 10), girl + Vector3(0, 1, 0), 3}, {boat + Vector3(8, 6, 12), boat, 2.5}}, {},
               {signal(0.1, "SetOriginalMaterial"), signal(1.2, "PlayDotweenAnimation"),
                signal(1.6, "SetDestroyMaterial"), signal(3, "ShowFadeEffect")}));
  PlayableDirector& last = StoryCutScene("Outro", r, {{end + Vector3(10, 5, -10), end + Vector3(0, 1, 0), 3}});
  last.gameObject().SetActive(false);
  mission.secondCutScene = Ref<PlayableDirector>(last);
  return root;
}

}  // namespace content
