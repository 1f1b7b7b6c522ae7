#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "kits/traffic/Junction.h"
#include "kits/traffic/Lane.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Town;
using kit::traffic::Lane;

namespace {

// A scene holding nothing but the town, loaded as the gameplay scenes load it (the navmesh is
// baked when the scene is in).
class TownTest : public ::testing::Test {
 protected:
  TownTest() {
    t.engine().SetBuildList({{"Town", [] { content::BuildTown(); }}});
    t.engine().LoadSceneNow(0);
    town = Town::Find();
  }
  static bool UnderGroup(const Transform& t, std::string_view group) {
    for (const Transform* p = &t; p; p = p->parentRaw())
      if (p->gameObject().name() == group) return true;
    return false;
  }

  engine::testing::TestEngine t;
  Ref<Town> town;
};

// Positions and sizes of every drawn piece, in build order: equal when two towns are the same.
std::string Fingerprint() {
  std::string out;
  for (const Ref<MeshRenderer>& r : FindObjectsOfType<MeshRenderer>(true)) {
    const Bounds b = r->bounds();
    char line[160];
    std::snprintf(line, sizeof line, "%s %.2f %.2f %.2f %.2f %.2f %.2f\n", r->gameObject().name().c_str(), b.center.x,
                  b.center.y, b.center.z, b.size().x, b.size().y, b.size().z);
    out += line;
  }
  return out;
}

}  // namespace

TEST_F(TownTest, EveryLaneLeadsOnAndEveryLaneCanBeReachedFromEveryOther) {
  ASSERT_TRUE(town && town->lanes);
  const auto& lanes = town->lanes->lanes;
  ASSERT_GT(lanes.size(), 100u);
  std::map<const Lane*, std::size_t> index;
  for (std::size_t i = 0; i < lanes.size(); ++i) index[lanes[i].get()] = i;
  std::vector<std::vector<std::size_t>> forward(lanes.size()), backward(lanes.size());
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    const Lane& lane = *lanes[i];
    EXPECT_TRUE(!lane.next.empty() || lane.deadEnd) << lane.gameObject().name() << " ends with no way on";
    EXPECT_GT(lane.speedLimit, 0) << lane.gameObject().name();
    EXPECT_GE(lane.points().size(), 2u) << lane.gameObject().name();
    for (const Ref<Lane>& next : lane.next) {
      ASSERT_TRUE(next && index.count(next.get())) << lane.gameObject().name() << " leads to a lane not in the network";
      // A vehicle carries on from exactly where the lane ends.
      EXPECT_LT(Vector3::Distance(lane.end(), next->start()), 0.01f) << lane.gameObject().name();
      forward[i].push_back(index[next.get()]);
      backward[index[next.get()]].push_back(i);
    }
  }
  // One network: from the first lane every lane is reachable, and the first from every lane.
  for (const auto* graph : {&forward, &backward}) {
    std::vector<bool> seen(lanes.size(), false);
    std::deque<std::size_t> open{0};
    seen[0] = true;
    while (!open.empty()) {
      const std::size_t at = open.front();
      open.pop_front();
      for (std::size_t n : (*graph)[at]) {
        if (seen[n]) continue;
        seen[n] = true;
        open.push_back(n);
      }
    }
    for (std::size_t i = 0; i < lanes.size(); ++i)
      EXPECT_TRUE(seen[i]) << lanes[i]->gameObject().name() << " is cut off";
  }
}

TEST_F(TownTest, LanesAndParkingBaysLieOnTheRoad) {
  auto onRoad = [&](const Vector3& p, const std::string& what) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(p + Vector3(0, 2, 0), Vector3::down, hit, 5)) << what << " has nothing below it";
    EXPECT_TRUE(UnderGroup(hit.collider->transform(), "Roads"))
        << what << " is over " << hit.collider->gameObject().name();
    EXPECT_NEAR(hit.point.y, p.y, 0.05f) << what;
  };
  for (const Ref<Lane>& lane : town->lanes->lanes)
    for (float d = 0; d <= lane->length(); d += 2) onRoad(lane->PointAt(d), lane->gameObject().name());
  ASSERT_GT(town->parkingSpots.size(), 100u);
  for (const Ref<Transform>& spot : town->parkingSpots) onRoad(spot->position(), "parking bay");
  // Lanes through a junction stay in its box.
  for (const Ref<kit::traffic::Junction>& j : town->lanes->junctions)
    for (const Ref<Lane>& lane : j->lanes) {
      EXPECT_EQ(lane->junction.get(), j.get());
      EXPECT_TRUE(j->Contains(lane->PointAt(lane->length() / 2))) << lane->gameObject().name();
    }
}

TEST_F(TownTest, EveryNamedPlaceIsThereAndTheTeleportsComeInOrder) {
  std::vector<std::string_view> names{
      content::places::kPlayerStart, content::places::kBank,     content::places::kFerrisWheel,  content::places::kHome,
      content::places::kHomeTrigger, content::places::kTramExit, content::places::kWarzoneTarget};
  auto add = [&](const auto& list) { names.insert(names.end(), list.begin(), list.end()); };
  add(content::places::kTeleports);
  add(content::places::kTeleportDrops);
  add(content::places::kMissions);
  add(content::places::kMiniGames);
  add(content::places::kRides);
  add(content::places::kTramWaypoints);
  add(content::places::kSpots);
  add(content::places::kWarzoneShipSpawns);
  add(content::places::kWarzoneShipLandings);
  add(content::places::kWarzoneBoatSpawns);
  add(content::places::kWarzoneBoatLandings);
  add(content::places::kWarzoneHelicopterSpawns);
  add(content::places::kWarzoneHelicopterLandings);
  add(content::places::kWarzoneJeepDestinations);
  add(content::places::kWarzoneJeepReturns);
  add(content::places::kViewpoints);
  std::set<std::string_view> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a place name is listed twice";
  for (std::string_view name : names) {
    EXPECT_TRUE(town->Place(name)) << name;
    Ref<GameObject> found = GameObject::Find(name);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(&found->transform(), town->Place(name).get()) << name << " is not unique";
  }
  EXPECT_FALSE(town->Place("Nowhere"));

  ASSERT_EQ(town->teleportLocations.size(), 11u);
  for (std::size_t i = 0; i < content::places::kTeleports.size(); ++i)
    EXPECT_EQ(town->teleportLocations[i]->gameObject().name(), content::places::kTeleports[i]);
  ASSERT_EQ(town->viewpoints.size(), content::places::kViewpoints.size());
  // Each ride offers itself at a trigger and lets the hero off at its exit.
  for (std::string_view ride : content::places::kRides) {
    Ref<Transform> trigger = town->Place(ride)->Find("Trigger"), exit = town->Place(ride)->Find("Exit");
    ASSERT_TRUE(trigger && exit) << ride;
    EXPECT_TRUE(trigger->gameObject().GetComponent<Collider>()->isTrigger()) << ride;
  }
  // The ferris wheel is inside its ride, so hiding the wheel leaves the ride's trigger alone.
  EXPECT_TRUE(town->Place(content::places::kFerrisWheel)->IsChildOf(*town->Place("Ride FerrisWheel")));
  // Structures shown and hidden as a whole stand where they are drawn, for code that aims at them.
  for (std::string_view name : {content::places::kBank, content::places::kHome, content::places::kFerrisWheel}) {
    const Transform& structure = *town->Place(name);
    Bounds drawn;
    bool first = true;
    for (const Ref<MeshRenderer>& r : structure.gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
      if (first) drawn = r->bounds();
      else drawn.Encapsulate(r->bounds());
      first = false;
    }
    ASSERT_FALSE(first) << name;
    const Vector3 at = structure.position();
    EXPECT_TRUE(at.x >= drawn.min().x && at.x <= drawn.max().x && at.z >= drawn.min().z && at.z <= drawn.max().z)
        << name << " stands at " << at.x << " " << at.z;
  }
}

TEST_F(TownTest, WaterHasASurfaceOverTheHarbourShoreAndPondButNotOverLandQuayOrDrySand) {
  struct Case {
    Vector3 at;
    bool water;
    float height;
  };
  const Case cases[] = {
      {{80, -3, -170}, true, Town::kSeaLevel},            // the harbour basin between two piers, from under water
      {{80, 20, -170}, true, Town::kSeaLevel},            // and from above it
      {{0, 0, -900}, true, Town::kSeaLevel},              // open sea
      {{-300, 0, 10}, true, Town::kStreetHeight + 0.5f},  // the duck pond stands on the ground
      {{45, 5, -170}, true, Town::kSeaLevel},             // on a pier the sea is still below the deck
      {{-200, 5, -175}, true, Town::kSeaLevel},           // the beach where the sand has gone under
      {{-200, 5, -108}, false, 0},                        // the dry sand up the beach
      {{300, 5, -112}, false, 0},                         // the top of the warzone shore
      {{-15, 5, -104}, false, 0},                         // the quay, solid down to the sea floor
      {{0, 5, 40}, false, 0},                             // downtown
      {{-300, 5, 40}, false, 0},                          // beside the pond
  };
  for (const Case& c : cases) {
    float h = -99;
    const bool water = Town::WaterSurface(c.at, h);
    EXPECT_EQ(water, c.water) << c.at.x << " " << c.at.z;
    if (c.water) {
      EXPECT_NEAR(h, c.height, 1e-3f) << c.at.x << " " << c.at.z;
    }
  }
  // Water volumes are triggers on the water layer, tagged as water.
  for (const char* name : {"Sea", "Duck Pond"}) {
    Ref<GameObject> water = GameObject::Find(name);
    ASSERT_TRUE(water) << name;
    EXPECT_EQ(water->layer(), content::Layers::Water);
    EXPECT_TRUE(water->CompareTag("Water"));
    EXPECT_TRUE(water->GetComponent<Collider>()->isTrigger());
  }
}

TEST_F(TownTest, PedestriansCanWalkFromASidewalkToTheBeachButNotOntoRoofs) {
  ASSERT_TRUE(NavMesh::lastBake().baked);
  NavMeshHit start, beach;
  ASSERT_TRUE(NavMesh::SamplePosition({-88, Town::kStreetHeight + 0.15f, 40}, start, 1, NavMesh::AllAreas));
  ASSERT_TRUE(NavMesh::SamplePosition(town->Place("Teleport Beach")->position(), beach, 1, NavMesh::AllAreas));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(start.position, beach.position, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  // The soldiers' run from a landing point up the shore to their target.
  NavMeshHit landing, target;
  ASSERT_TRUE(
      NavMesh::SamplePosition(town->Place("Warzone Boat Landing 2")->position(), landing, 1, NavMesh::AllAreas));
  ASSERT_TRUE(NavMesh::SamplePosition(town->Place("Warzone Target")->position(), target, 1, NavMesh::AllAreas));
  ASSERT_TRUE(NavMesh::CalculatePath(landing.position, target.position, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  // Nobody walks on a roof or through a building.
  int roofs = 0;
  for (const Ref<GameObject>& building : GameObject::FindGameObjectsWithTag("Buildings")) {
    const Bounds b = building->GetComponent<Collider>()->bounds();
    NavMeshHit onRoof;
    EXPECT_FALSE(NavMesh::SamplePosition(b.center + Vector3(0, b.extents.y, 0), onRoof, 1, NavMesh::AllAreas))
        << building->name();
    ++roofs;
  }
  EXPECT_GT(roofs, 40);
}

TEST_F(TownTest, TaggedWallsAnchorsAndTheHomeAreWhereTheAbilitiesLookForThem) {
  const auto walls = GameObject::FindGameObjectsWithTag("WallRun");
  const auto anchors = GameObject::FindGameObjectsWithTag("GrapplingTarget");
  EXPECT_GE(walls.size(), 4u);
  EXPECT_GE(anchors.size(), 10u);
  for (const Ref<GameObject>& wall : walls) {
    // Wall runs cast against the default layer for a solid wall.
    EXPECT_EQ(wall->layer(), content::Layers::Default);
    ASSERT_TRUE(wall->GetComponent<Collider>());
    EXPECT_FALSE(wall->GetComponent<Collider>()->isTrigger());
    EXPECT_GT(wall->GetComponent<Collider>()->bounds().size().y, 10);
  }
  for (const Ref<GameObject>& anchor : anchors) {
    // Seen by a ray aimed at it (the hook's line of sight must end on the anchor).
    RaycastHit hit;
    const Vector3 eye = anchor->transform().position() + Vector3(0, 40, 0);
    ASSERT_TRUE(Physics::Raycast(eye, anchor->transform().position() - eye, hit));
    EXPECT_EQ(&hit.transform->gameObject(), anchor.get());
    // On a roof: a building right below it.
    ASSERT_TRUE(Physics::Raycast(anchor->transform().position() + Vector3(0, -2.6f, 0), Vector3::down, hit, 1));
    EXPECT_TRUE(hit.collider->CompareTag("Buildings")) << hit.collider->gameObject().name();
  }
  Ref<GameObject> home = GameObject::FindWithTag("Home");
  ASSERT_TRUE(home);
  EXPECT_EQ(home.get(), &town->Place(content::places::kHomeTrigger)->gameObject());
  EXPECT_TRUE(home->GetComponent<Collider>()->isTrigger());
  // Zones are not ground: a cast for the ground (the default layer) goes through them.
  EXPECT_EQ(home->layer(), content::Layers::Triggers);
  RaycastHit ground;
  ASSERT_TRUE(Physics::Raycast(home->transform().position() + Vector3(0, 5, 0), Vector3::down, ground, 10,
                               1 << content::Layers::Default));
  EXPECT_NE(&ground.collider->gameObject(), home.get());
  EXPECT_GT(GameObject::FindGameObjectsWithTag("Buildings").size(), 40u);
}

TEST_F(TownTest, EveryDrawnPieceIsSolidOnlyWhereItIsDrawn) {
  // A collider poking out of its piece is an invisible wall: it stops the hero and pulls the
  // camera in over nothing (a squat post's capsule once domed over the park fountain).
  int checked = 0;
  for (const Ref<Collider>& c : FindObjectsOfType<Collider>(true)) {
    auto drawn = c->GetComponent<MeshRenderer>();
    if (!drawn) continue;
    const Bounds solid = c->bounds(), seen = drawn->bounds();
    // Slabs may reach down under the ground (and the ground under the jungle floor beside it);
    // nothing stands above or beside what is drawn.
    EXPECT_LE(solid.max().y, seen.max().y + 0.05f) << c->gameObject().name();
    if (solid.max().y < Town::kStreetHeight + 0.1f) continue;
    for (int axis : {0, 2}) {
      EXPECT_LE(solid.max()[axis], seen.max()[axis] + 0.05f) << c->gameObject().name() << " axis " << axis;
      EXPECT_GE(solid.min()[axis], seen.min()[axis] - 0.05f) << c->gameObject().name() << " axis " << axis;
    }
    ++checked;
  }
  EXPECT_GT(checked, 500);
}

TEST_F(TownTest, StaticGeometryIsCheapToDrawAndSimulate) {
  // No bodies: every collider is static and costs physics nothing per step.
  EXPECT_TRUE(FindObjectsOfType<Rigidbody>(true).empty());
  // Shared materials and meshes, so thousands of pieces draw in a few batches.
  std::set<const Material*> materials;
  std::set<const Mesh*> meshes;
  std::size_t renderers = 0;
  for (const Ref<MeshRenderer>& r : FindObjectsOfType<MeshRenderer>(true)) {
    ++renderers;
    for (const auto& m : r->sharedMaterials()) materials.insert(m.get());
    meshes.insert(r->GetComponent<MeshFilter>()->sharedMesh().get());
  }
  EXPECT_GT(renderers, 1500u);
  EXPECT_LE(materials.size(), 64u);
  EXPECT_LE(meshes.size(), 200u);
}

TEST(TownBuild, TheSameSeedBuildsTheSameTownAndAnotherSeedAnother) {
  auto build = [](std::uint32_t seed) {
    engine::testing::TestEngine t;
    t.engine().SetBuildList({{"Town", [seed] { content::BuildTown(seed); }}});
    t.engine().LoadSceneNow(0);
    EXPECT_EQ(Town::Find()->seed, seed);
    return Fingerprint();
  };
  const std::string a = build(Town::kDefaultSeed), b = build(Town::kDefaultSeed), c = build(Town::kDefaultSeed + 1);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}
