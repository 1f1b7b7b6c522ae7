// The route line, the navigation arrow and the stand-alone drawers on a small walled floor.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/air/qvSoftFlying.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/levels/HybridPathDrawer.h"
#include "missions/levels/PathDrawerWithArrows.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// The engine owns the object, so callers keep only a reference to its transform and never free it.
Transform& Point(const char* name, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  return go.transform();
}

// The vector is sized before GetPositions fills it, so a hidden line gives an empty one. Callers
// assert the point count before they use back() or an index.
std::vector<Vector3> Points(const LineRenderer& line) {
  std::vector<Vector3> p(static_cast<std::size_t>(line.positionCount()));
  line.GetPositions(p);
  return p;
}

// A 40 x 40 m floor (top at y = 0) with a wall along z = 0 from x = -20 to x = 4: a ground route
// from the south-west to the north-west goes round the wall's east end. The hero's managers are
// there only for what the guides read of them.
struct RouteScene {
  // Members are built in the order they are declared, so the engine has to stay first: the
  // initializers below create objects in it. It is also destroyed last.
  TestEngine t;
  // The object is already off when the managers are added to it, so the constructor sets their
  // static instances by hand.
  GameObject& managers = Inactive("Managers");
  RQ_HeroUIManager& ui = managers.AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& skins = managers.AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  GameObject& lineObject = GameObject::Create("Route Line");
  LineRenderer& line = lineObject.AddComponent<LineRenderer>();
  PathMaker& path = lineObject.AddComponent<PathMaker>();
  // Straight across the wall from the hero at (-8, 0, -8). The direct line would cross z = 0 at x
  // = -8, inside the wall's span, so a route on the mesh has to bend.
  Transform& target = Point("Target", {-8, 0, 8});

  static GameObject& Inactive(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  static void NavBox(const char* name, const Vector3& at, const Vector3& size) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<NavMeshSource>().SetSize(size);
  }

  RouteScene() {
    NavBox("Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
    // Centre -8 and width 24 put the west end at x = -20, which is also the floor's edge (40 / 2).
    // That leaves the east end as the one way round.
    NavBox("Wall", {-8, 1, 0}, {24, 2, 0.4f});
    // Baking comes after both boxes exist, so that the wall is part of the mesh. ASSERT_TRUE
    // cannot be used in a constructor, so a failed bake is reported but the test body still runs.
    EXPECT_TRUE(NavMesh::Bake());
    RQ_HeroUIManager::instance = Ref<RQ_HeroUIManager>(ui);
    RQ_HeroPlayerSkinsHandler::Instance = Ref<RQ_HeroPlayerSkinsHandler>(skins);
    skins.SelectedPlayer = Ref<GameObject>(hero);
    hero.transform().SetPosition({-8, 0, -8});
    // With false the line keeps its local place under the new parent, so it starts where the hero
    // stands.
    lineObject.transform().SetParent(&hero.transform(), false);
    path.lineRenderer = Ref<LineRenderer>(line);
    line.SetSharedMaterial(Material::Create(ShaderKind::Transparent));
  }
  // The instances are static and would outlive the scene. They are cleared here, before the
  // members and the engine go, so the next scene does not find the old managers.
  ~RouteScene() {
    RQ_HeroUIManager::instance = {};
    RQ_HeroPlayerSkinsHandler::Instance = {};
  }
  // Hero and target both stand at x = -8, so a straight line stays there. A detour has to pass the
  // wall's end at x = 4, and 3.5 leaves half a metre of slack. An empty line counts as no detour.
  bool RoundsTheWall() const {
    for (const Vector3& p : Points(line))
      if (p.x > 3.5f) return true;
    return false;
  }
};

TEST(PathMaker, AGroundRouteRunsRoundTheWallAndAFailedQueryKeepsTheLastRoute) {
  RouteScene s;
  // The second argument asks for a route over the mesh. With false the line is drawn straight, as
  // a later test shows.
  s.path.SetTarget(&s.target, true);
  EXPECT_TRUE(s.t.log().Contains("SetTarget: Target assigned safely."));
  s.t.Step(1);
  ASSERT_GT(s.line.positionCount(), 2);
  EXPECT_TRUE(s.RoundsTheWall());
  // The route ends on the mesh near the target, not exactly on it, hence the tolerance.
  EXPECT_LT(Vector3::Distance(Points(s.line).back(), s.target.position()), 0.3f);
  // The texture runs along the line towards the target.
  EXPECT_FLOAT_EQ(s.line.material()->GetTextureOffset("_MainTex").x, -0.5f * Time::time());

  // This is a copy, and the later comparison is exact: one point redrawn during the failed queries
  // would show up.
  const std::vector<Vector3> before = Points(s.line);
  s.target.SetPosition({500, 0, 500});  // nowhere near the mesh
  s.t.Step(2);
  EXPECT_EQ(Points(s.line), before);
}

// Either sign of flight straightens a ground route: the skins handler's flag, or the hero's own
// flight, which nothing mirrors into that flag.
TEST(PathMaker, WhileTheHeroFliesAGroundRouteIsStraightAndReturnsToTheMeshAfter) {
  // The scene is rebuilt for each pass, so the flag set in one cannot stand in for the other sign
  // of flight.
  for (const bool ownFlight : {false, true}) {
    SCOPED_TRACE(ownFlight ? "the hero's flight" : "the skins handler's flag");
    RouteScene s;
    auto& flight = s.hero.AddComponent<com::tarvel::games::qvSoftFlying>();
    flight.SetEnabled(false);  // only its state is read here
    // Both arms of the conditional must have the same type. The cast turns the assignment into
    // void to match the call.
    auto fly = [&](bool on) { ownFlight ? flight.SetIsOnAction(on) : void(s.skins.Flying = on); };
    s.path.SetTarget(&s.target, true);
    s.t.Step(1);
    EXPECT_TRUE(s.RoundsTheWall());
    fly(true);
    s.t.Step(1);
    ASSERT_EQ(s.line.positionCount(), 2);
    EXPECT_EQ(Points(s.line)[0], s.lineObject.transform().position());
    EXPECT_EQ(Points(s.line)[1], s.target.position());
    fly(false);
    // SetTarget is not called again: the ground mode chosen at the start has to survive the
    // flight.
    s.t.Step(1);
    EXPECT_TRUE(s.RoundsTheWall());
  }
}

TEST(PathMaker, NoTargetHidesTheLineALaterTargetShowsItAndNoRendererIsRefused) {
  RouteScene s;
  s.path.SetTarget(&s.target, false);
  s.t.Step(1);
  EXPECT_EQ(s.line.positionCount(), 2) << "straight";
  s.path.SetTarget(nullptr, false);
  // No frame has run since the call, so SetTarget itself must clear the points and switch the
  // renderer off.
  EXPECT_EQ(s.line.positionCount(), 0);
  EXPECT_FALSE(s.line.enabled());
  EXPECT_TRUE(s.t.log().Contains("SetTarget: Target is null, lineRenderer disabled."));
  // These frames check that the regular update does not draw the line again while there is no
  // target.
  s.t.Step(2);
  EXPECT_EQ(s.line.positionCount(), 0);
  s.path.SetTarget(&s.target, true);
  // The renderer comes back on within the call, but the route is checked after the next frame has
  // computed it.
  EXPECT_TRUE(s.line.enabled());
  s.t.Step(1);
  EXPECT_TRUE(s.RoundsTheWall());

  s.path.lineRenderer = {};
  s.path.SetTarget(nullptr, false);
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Warning, "SetTarget: lineRenderer is null."));
  // A null target was passed, yet the old one is still there, so without a renderer the call gives
  // up before it stores anything.
  EXPECT_EQ(s.path.target, Ref<Transform>(s.target)) << "nothing changed";
}

TEST(PathMaker, TheOriginRidesOnWhatThePlayerDrivesNeverOnALeftCar) {
  struct Case {
    const char* what;
    bool car, enterCar, boat, heroActive;
    bool onCar;  // else on the hero
  };
  // In the first three rows a current car is set, so that alone does not decide the parent. The
  // line goes to the car when EnterCarBool or BoatSpawnBool is also true. With both false it goes
  // to the hero.
  const Case cases[] = {
      {"driving", true, true, false, false, true},
      {"on the ride boat", true, false, true, false, true},
      {"out of the car, CurrentCpcCar still set", true, false, false, true, false},
      {"on foot, no car ever", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    RouteScene s;
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition({5, 0, 5});
    if (c.car) s.ui.CurrentCpcCar = Ref<GameObject>(car);
    s.ui.EnterCarBool = c.enterCar;
    s.skins.BoatSpawnBool = c.boat;
    // The line starts away from the expected parent, at the root or under the car, so a SetParent
    // that did nothing would fail.
    s.lineObject.transform().SetParent(c.onCar ? nullptr : &car.transform(), false);
    // Set after the parent, so the offset is local to the starting parent. It must come through
    // the move unchanged.
    s.lineObject.transform().SetLocalPosition({0, 0, 1});
    s.hero.SetActive(c.heroActive);
    s.path.SetParent();
    const Transform* expected = c.onCar ? &car.transform() : &s.hero.transform();
    EXPECT_EQ(s.lineObject.transform().parentRaw(), expected) << c.what;
    EXPECT_EQ(s.lineObject.transform().localPosition(), Vector3(0, 0, 1)) << c.what << ": local place kept";
  }
}

TEST(PathMaker, TheLineOutlivesTheCarTheHeroLeft) {
  RouteScene s;
  GameObject& car = GameObject::Create("Car");
  s.ui.CurrentCpcCar = Ref<GameObject>(car);
  s.ui.EnterCarBool = true;
  s.hero.SetActive(false);
  s.path.SetTarget(&s.target, true);
  s.path.SetParent();
  ASSERT_EQ(s.lineObject.transform().parentRaw(), &car.transform());
  // The exit: the hero is back, the car stays current until it is removed.
  s.ui.EnterCarBool = false;
  s.hero.SetActive(true);
  for (int frame = 0; frame < 3; ++frame) {
    s.t.Step(1);
    // CurrentCpcCar still names the car here. The line has to move to the hero during these
    // frames, because a line left under the car would be destroyed along with it.
    s.path.SetParent();
  }
  Destroy(car);
  s.t.Step(2);
  // Called once more when the car is gone, so SetParent must also cope with a reference to a
  // destroyed object.
  s.path.SetParent();
  ASSERT_TRUE(PathMaker::instance);
  EXPECT_EQ(s.lineObject.transform().parentRaw(), &s.hero.transform());
  EXPECT_TRUE(s.RoundsTheWall());
}

TEST(PlayerNavigation, TurnsItsTipToTheTargetUprightAndSwitchesOffWithout) {
  TestEngine t;
  GameObject& go = GameObject::Create("Arrow");
  go.transform().SetPosition({0, 2, 0});
  PlayerNavigation& arrow = go.AddComponent<PlayerNavigation>();
  arrow.target = Ref<Transform>(Point("Target", {10, 2, 10}));
  t.Step(1);
  // The arrow model points along its local left axis, so that axis is compared with the direction
  // to the target, not forward.
  const Vector3 tip = go.transform().rotation() * Vector3::left;
  // Both objects are at height 2, so the direction is flat. A dot product above 0.9999 allows an
  // error of about 0.8 degrees.
  EXPECT_GT(Vector3::Dot(tip, Vector3(10, 0, 10).normalized()), 0.9999f);
  EXPECT_NEAR(go.transform().localEulerAngles().z, 0, 1e-3f);
  arrow.target = {};
  t.Step(1);
  // The whole object goes off, not just the component, so a later target does not show the arrow
  // by itself.
  EXPECT_FALSE(go.activeSelf());
}

TEST(PathDrawerWithArrows, EachLegGetsAnArrowEveryFifteenMetresAndAShortLegOneAtItsStart) {
  struct Case {
    float length;
    std::vector<float> arrowsAt;  // distances from the start
  };
  // The expected places follow from the whole number of fifteens in the leg. 10 m has none and
  // gets the start alone, 20 m has one and gets both ends, and 31 m has two, so the gap stretches
  // to 31 / 2 = 15.5.
  const Case cases[] = {{10, {0}}, {20, {0, 20}}, {31, {0, 15.5f, 31}}};
  for (const Case& c : cases) {
    RouteScene s;
    GameObject& arrowTemplate = GameObject::Create("Arrow");
    arrowTemplate.SetActive(false);
    PathDrawerWithArrows& drawer = GameObject::Create("Drawer").AddComponent<PathDrawerWithArrows>();
    // The leg runs along z = -18, far from the wall, so the route is one straight leg. The longest
    // ends at x = 16, still on the floor.
    drawer.playerTransform = Ref<Transform>(Point("From", {-15, 0, -18}));
    drawer.prefabToSpawn = Ref<GameObject>(arrowTemplate);
    Transform& to = Point("To", {-15 + c.length, 0, -18});
    drawer.SpawnPrefabsAlongPath(&to);
    const Transform& placed = drawer.transform();
    ASSERT_EQ(placed.childCount(), static_cast<int>(c.arrowsAt.size())) << c.length;
    for (int i = 0; i < placed.childCount(); ++i) {
      const Transform& arrow = placed.GetChild(i);
      EXPECT_NEAR(arrow.position().x, -15 + c.arrowsAt[static_cast<std::size_t>(i)], 0.3f) << c.length;
      // The template is inactive, so the drawer has to switch its copies on.
      EXPECT_TRUE(arrow.gameObject().activeSelf());
    }
  }
}

TEST(PathDrawerWithArrows, MissingPartsOrNoMeshPointLogTheirOwnTextAndPlaceNothing) {
  RouteScene s;
  GameObject& arrowTemplate = GameObject::Create("Arrow");
  PathDrawerWithArrows& drawer = GameObject::Create("Drawer").AddComponent<PathDrawerWithArrows>();
  drawer.playerTransform = Ref<Transform>(Point("From", {-15, 0, -18}));
  Transform& far = Point("Far", {300, 0, 300});
  // The prefab is missing and the target is off the mesh as well. The error about the parts must
  // come first. Once the prefab is set, the same call gets as far as the mesh warning.
  drawer.SpawnPrefabsAlongPath(&far);
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Error, "PathDrawerWithArrows: player, target or arrow prefab is not assigned."));
  drawer.prefabToSpawn = Ref<GameObject>(arrowTemplate);
  drawer.SpawnPrefabsAlongPath(&far);
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Warning,
                                 "PathDrawerWithArrows: no valid NavMesh point found for the player or the target."));
  EXPECT_EQ(drawer.transform().childCount(), 0);
}

TEST(HybridPathDrawer, DrawsTheAgentsRouteToTheTargetItself) {
  RouteScene s;
  GameObject& guide = GameObject::Create("Guide");
  guide.transform().SetPosition({-8, 0, -8});
  LineRenderer& line = guide.AddComponent<LineRenderer>();
  guide.AddComponent<NavMeshAgent>();
  HybridPathDrawer& drawer = guide.AddComponent<HybridPathDrawer>();
  Transform& goal = Point("Goal", {-8, 1.2f, 8});  // above the floor: the line still ends on it
  drawer.targetTransform = Ref<Transform>(goal);
  s.t.Step(2);
  ASSERT_GT(line.positionCount(), 2);
  EXPECT_EQ(Points(line).back(), goal.position());
  // Point 0 is the start, so point 1 is the first corner, at the wall's east end.
  EXPECT_GT(Points(line)[1].x, 3.5f) << "round the wall";

  GameObject& bare = GameObject::Create("Bare");
  // No frame runs before the checks, so both errors are logged as the component is added. The
  // first missing part must not stop the check for the second.
  bare.AddComponent<HybridPathDrawer>();
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Error, "HybridPathDrawer: LineRenderer component is missing."));
  EXPECT_TRUE(s.t.log().Contains(LogLevel::Error, "HybridPathDrawer: NavMeshAgent component is missing."));
}

}  // namespace
