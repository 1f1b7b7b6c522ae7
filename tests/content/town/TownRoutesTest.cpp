// The ground routes the missions draw: the town's navigation mesh reaches every place a player
// walks to from the start, along pavements, and not the carriageways or the jungle.
#include <gtest/gtest.h>

#include <string>

#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "support/TestEngine.h"

using namespace engine;
using content::Town;
using engine::testing::TestEngine;

namespace {

class TownRoutesTest : public ::testing::Test {
 protected:
  TownRoutesTest() {
    t.engine().SetBuildList({{"Town", [] { content::BuildTown(); }}});
    t.engine().LoadSceneNow(0);
    town = Town::Find();
  }
  bool OnMesh(const Vector3& p, float within, NavMeshHit& hit) const {
    return NavMesh::SamplePosition(p, hit, within, NavMesh::AllAreas);
  }
  TestEngine t;
  Ref<Town> town;
};

TEST_F(TownRoutesTest, EveryWalkedPlaceIsReachedOnFootFromTheStart) {
  ASSERT_TRUE(town);
  ASSERT_TRUE(NavMesh::lastBake().baked);
  NavMeshHit start;
  ASSERT_TRUE(OnMesh(town->Place(content::places::kPlayerStart)->position(), 1, start));
  struct Goal {
    std::string name;
    Vector3 at;  // used when name is empty
  };
  const Vector3 kerb(0, Town::kStreetHeight + Town::kKerbHeight, 0);
  const Goal goals[] = {
      {"Mission BankRobbery", {}},  {"Mission DrugDeal", {}},     {"Mission Sniper Victim", {}},
      {"Mission SkyWheel Drop", {}}, {"Teleport Beach", {}},      {"Teleport Home", {}},
      {"Warzone Target", {}},       {"Harbour Steps Top", {}},   {"", kerb + Vector3(45, 0, -205)},  // a pier's end
      {"", kerb + Vector3(315, 0, 80)},                                                               // fairground
  };
  NavMeshPath path;
  for (const Goal& g : goals) {
    const Vector3 at = g.name.empty() ? g.at : town->Place(g.name)->position();
    const std::string label = g.name.empty() ? "point" : g.name;
    NavMeshHit end;
    ASSERT_TRUE(OnMesh(at, 1.5f, end)) << label;
    ASSERT_TRUE(NavMesh::CalculatePath(start.position, end.position, NavMesh::AllAreas, path)) << label;
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete)
        << label << " ends at " << path.corners().back().x << ", " << path.corners().back().z;
  }
}

TEST_F(TownRoutesTest, CarriagewaysAndTheJungleAreOffTheMesh) {
  NavMeshHit hit;
  // The middle of the coast road, a block's street and a lane of the carriageway to the fairground.
  for (const Vector3& road : {Vector3(-90, Town::kStreetHeight, -81.75f), Vector3(-120, Town::kStreetHeight, -81.75f)})
    EXPECT_FALSE(OnMesh(road, 0.5f, hit)) << road.x << ", " << road.z;
  EXPECT_FALSE(OnMesh({-400, Town::kStreetHeight, 300}, 1, hit));  // deep in the jungle
}

}  // namespace
