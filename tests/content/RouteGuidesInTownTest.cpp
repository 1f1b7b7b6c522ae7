// The guides and the parked-offer culling as the boy's scene builds them.
#include <gtest/gtest.h>

#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/levels/HybridPathDrawer.h"
#include "missions/levels/PathDrawerWithArrows.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/LevelsManager.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;

namespace {

using herotown_test::HeroInTown;

// The checks go from ownership to geometry: the guides must hang under the selected hero's body,
// then a target is set by hand and the points of the drawn lines are read back.
TEST_F(HeroInTown, TheRouteGuidesRideOnTheHeroAndTheGroundArrowsLeadToTheFairground) {
  Load(2);
  t->Step(5);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins && skins->SelectedPlayer);
  Transform& body = skins->SelectedPlayer->transform();
  ASSERT_TRUE(PathMaker::instance && PathMaker::instance->lineRenderer);
  EXPECT_TRUE(PathMaker::instance->transform().IsChildOf(body));
  EXPECT_FALSE(PathMaker::instance->lineRenderer->enabled()) << "off until a mission leads somewhere";
  ASSERT_TRUE(PlayerNavigation::instance);
  EXPECT_TRUE(PlayerNavigation::instance->transform().IsChildOf(body));
  ASSERT_TRUE(LevelsManager::Instance);
  EXPECT_EQ(LevelsManager::Instance->playerNavigation, PlayerNavigation::instance);

  // A mission's target: the line runs along the mesh from the hero to it.
  auto town = content::Town::Find();
  Ref<Transform> fair = town->Place("Mission SkyWheel Drop");
  // A frame runs before the line is read, so the test does not ask SetTarget to fill it at once.
  PathMaker::instance->SetTarget(fair.get(), true);
  t->Step(1);
  const LineRenderer& line = *PathMaker::instance->lineRenderer;
  // A straight line has two points, so more than two means the route bends on its way. The assert
  // also guards the index positionCount() - 1 below.
  ASSERT_GT(line.positionCount(), 2);
  EXPECT_LT(Vector3::Distance(line.GetPosition(line.positionCount() - 1), fair->position()), 1);

  ASSERT_TRUE(PathDrawerWithArrows::instance);
  const Transform& arrows = PathDrawerWithArrows::instance->transform();
  EXPECT_GT(arrows.childCount(), 15);  // the template and the arrows of a walk of some 400 m
  NavMeshHit hit;
  for (int i = 0; i < arrows.childCount(); ++i) {
    const Transform& a = arrows.GetChild(i);
    // Only arrows on show have to lie on the ground, so inactive children are passed over.
    if (!a.gameObject().activeSelf()) continue;
    // The last number but one is the search radius: an arrow passes when some walkable point lies
    // within half a unit of it. The hit itself is not used.
    EXPECT_TRUE(NavMesh::SamplePosition(a.position(), hit, 0.5f, NavMesh::AllAreas)) << i;
  }

  Ref<GameObject> guide = GameObject::Find("Fairground Guide");
  ASSERT_TRUE(guide && guide->GetComponent<HybridPathDrawer>());
  EXPECT_GE(guide->GetComponent<LineRenderer>()->positionCount(), 2);
}

// The list and the markers are matched both ways: each active marker's object must be listed, and
// each listed object must carry a marker.
TEST_F(HeroInTown, EveryParkedOfferIsOnTheCullingListWithItsMarker) {
  Load(2);
  t->Step(2);
  ASSERT_TRUE(CheckDistance::Instance);
  const auto& list = CheckDistance::Instance->vehicles;
  for (const Ref<DummyRobots>& marker : FindObjectsOfType<DummyRobots>(false)) {
    // The list holds references and the marker gives its object directly, so the two are matched
    // by address, not by name.
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const Ref<GameObject>& o) { return o.get() == &marker->gameObject(); });
    EXPECT_TRUE(listed) << marker->gameObject().name();
  }
  // The loop above passes when it finds no marker at all, so three offers are also looked up by
  // name.
  for (const char* offer : {"Parked Robot", "Parked Bull", "Helicopter Marker"}) {
    Ref<GameObject> o = GameObject::Find(offer);
    ASSERT_TRUE(o) << offer;
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& v) { return v == o; })) << offer;
  }
  // An empty entry fails here as well as an object without a marker.
  for (const Ref<GameObject>& o : list) EXPECT_TRUE(o && o->GetComponent<DummyRobots>());
}

}  // namespace
