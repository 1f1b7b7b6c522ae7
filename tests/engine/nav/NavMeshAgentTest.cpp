/*
 * Drives agents over small baked levels in steps of 0.02 s and checks where they go, how fast, and
 * what they report on the way. A level's sources are created first and then baked into the mesh,
 * which agents need before they can accept a destination. SetDestination, Warp and Move show their
 * effect at once, while walking, turning and noticing a transform set by the game happen as the
 * engine steps. The mesh stops 0.5 m short of edges and walls, which explains expected values such
 * as 9.5 on a floor that ends at 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavLevel.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::MakeAgent;
using engine::testing::NavBox;
using engine::testing::PathLength;
using engine::testing::TestEngine;
using engine::testing::WallLevel;

namespace {

// Both points lie at x = -5 on opposite sides of a wall that reaches to x = 4, so the straight
// line between them is blocked and a path must go round the end.
const Vector3 kStart(-5, 0, -5);
const Vector3 kGoal(-5, 0, 5);

// Gives a test its own engine with the wall level already baked. The engine is a member, so it
// exists before SetUp creates objects in it, and a test that adds sources later must bake again.
struct WallAgent : ::testing::Test {
  TestEngine t;
  void SetUp() override {
    WallLevel();
    ASSERT_TRUE(NavMesh::Bake());
  }
  // True when the agent has arrived and is at rest. Distance alone would pass while it is still
  // braking, and velocity alone would pass before it sets off. With a stopping distance of 0 the
  // remaining distance has to reach 0 exactly.
  bool Settled(const NavMeshAgent& a) {
    return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance() && a.velocity().sqrMagnitude() == 0;
  }
};

TEST_F(WallAgent, WalksRoundTheWallAndStopsWithinItsStoppingDistance) {
  for (float stop : {0.0f, 1.5f}) {
    auto& agent = MakeAgent("walker", kStart);
    agent.SetStoppingDistance(stop);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(kGoal));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);

    bool crossedWall = false;
    float topSpeed = 0;
    Vector3 last = agent.transform().position();
    const bool settled = t.RunUntil(
        [&] {
          const Vector3 p = agent.transform().position();
          // Crossing z = 0 anywhere left of the wall's end means walking through it.
          if ((p.z < 0) != (last.z < 0) && p.x < 4.2f) crossedWall = true;
          topSpeed = std::max(topSpeed, agent.velocity().magnitude());
          last = p;
          return Settled(agent);
        },
        1500);
    ASSERT_TRUE(settled) << "stopping distance " << stop;
    EXPECT_FALSE(crossedWall);
    EXPECT_NEAR(topSpeed, agent.speed(), 0.1f);
    const float left = Vector3::Distance(agent.transform().position(), kGoal);
    EXPECT_LE(left, stop + 0.02f) << "stopping distance " << stop;
    if (stop > 0) {
      EXPECT_GT(left, stop - 0.25f);  // braked to the stop, not past it
    }
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.05f);
    // It stays put.
    const Vector3 rest = agent.transform().position();
    t.Step(20);
    EXPECT_EQ(agent.transform().position(), rest);
    // The step after Destroy gives the removal a frame to take effect, so that the next pass does
    // not start its walker beside the old one.
    Destroy(&agent.gameObject());
    t.Step();
  }
}

TEST_F(WallAgent, SetDestinationOffTheMeshFailsWithTheExactError) {
  auto& lost = MakeAgent("walker", {40, 0, 40});
  EXPECT_FALSE(lost.isOnNavMesh());
  // Cleared so that the size check below counts only what this one call logs.
  t.log().Clear();
  EXPECT_FALSE(lost.SetDestination(kGoal));
  ASSERT_EQ(t.log().entries().size(), 1u);
  EXPECT_EQ(t.log().entries()[0].level, LogLevel::Error);
  EXPECT_EQ(t.log().entries()[0].text, "NavAgent 'walker': not on the navigation mesh");

  // A disabled agent is not on the mesh either.
  auto& resting = MakeAgent("sleeper", kStart);
  resting.SetEnabled(false);
  t.log().Clear();
  EXPECT_FALSE(resting.SetDestination(kGoal));
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "NavAgent 'sleeper': not on the navigation mesh"));
}

TEST_F(WallAgent, RemainingDistanceFollowsThePath) {
  auto& agent = MakeAgent("walker", kStart);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);  // no destination yet
  EXPECT_FALSE(agent.hasPath());

  ASSERT_TRUE(agent.SetDestination(kGoal));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(kStart, kGoal, NavMesh::AllAreas, path));
  EXPECT_NEAR(agent.remainingDistance(), PathLength(path.corners()), 0.01f);

  // Shrinks with the distance walked along the path.
  float before = agent.remainingDistance();
  for (int i = 0; i < 100; ++i) {
    t.Step();
    const float now = agent.remainingDistance();
    EXPECT_LE(now, before + 1e-3f) << "frame " << i;
    before = now;
  }
  // 100 frames of 0.02 s at 3.5 m/s make 7 m. Speeding up at 8 m/s² costs about 3.5² / 16 = 0.77 m
  // of that, which the tolerance of 1 m covers.
  EXPECT_NEAR(before, PathLength(path.corners()) - 100 * 0.02f * agent.speed(), 1.0f);

  // An unreachable destination: no path, infinite distance.
  EXPECT_FALSE(agent.SetDestination({60, 0, 60}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Invalid);
  EXPECT_FALSE(agent.hasPath());
  // Infinity marks a destination that cannot be reached, while 0 is also what an agent without a
  // destination reports. Code that waits for a distance of 0 should therefore look at hasPath or
  // pathStatus as well.
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());

  ASSERT_TRUE(agent.SetDestination(kGoal));
  agent.ResetPath();
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(WallAgent, PartialDestinationEndsAtTheNearestReachablePoint) {
  // The island covers x = 12 to 16 and the floor ends at x = 10, so a gap of 2 m separates them.
  // The fixture's bake does not include this source, hence the second one.
  NavBox("island", {14, -0.1f, 0}, {4, 0.2f, 4});
  ASSERT_TRUE(NavMesh::Bake());
  auto& agent = MakeAgent("walker", {6, 0, 0});
  // A partial path still counts as success here, so only pathStatus tells the caller that the
  // agent will stop short.
  ASSERT_TRUE(agent.SetDestination({14, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
  ASSERT_TRUE(t.RunUntil([&] { return Settled(agent); }, 500));
  EXPECT_NEAR(agent.transform().position().x, 9.5f, 0.1f);
}

TEST_F(WallAgent, SnapsToTheMeshWithinAMetreOnEnable) {
  // The height is compared after taking off the base offset: 1.3 is too far from the ground, but
  // 1.3 with an offset of 1.0 is only 0.3 away. Sideways the distance runs to the mesh edge at
  // 9.5, so x = 10.4 is 0.9 m off and snaps, while 10.6 is 1.1 m off and does not.
  struct Case {
    Vector3 at;
    float baseOffset;
    bool onMesh;
  } cases[] = {{{2, 0.8f, -3}, 0, true}, {{2, -0.6f, -3}, 0, true}, {{2, 1.3f, -3}, 0, false},
               {{2, 1.3f, -3}, 1.0f, true}, {{10.4f, 0, -3}, 0, true}, {{10.6f, 0, -3}, 0, false}};
  for (const auto& c : cases) {
    auto& go = GameObject::Create("walker");
    go.transform().SetPosition(c.at);
    // The agent snaps when it is enabled. Adding it to an inactive object lets the base offset be
    // set first; otherwise the snap would already have run with the default.
    go.SetActive(false);
    auto& agent = go.AddComponent<NavMeshAgent>();
    agent.SetBaseOffset(c.baseOffset);
    go.SetActive(true);
    EXPECT_EQ(agent.isOnNavMesh(), c.onMesh) << c.at.x << "," << c.at.y << " offset " << c.baseOffset;
    if (c.onMesh) {
      EXPECT_NEAR(go.transform().position().y, c.baseOffset, 0.02f);
      EXPECT_NEAR(agent.nextPosition().y, c.baseOffset, 0.02f);
    } else {
      EXPECT_EQ(go.transform().position(), c.at);  // left alone
    }
    DestroyImmediate(&go);
  }
}

TEST(NavMeshAgent, FollowsTheGroundUpARamp) {
  TestEngine t;
  NavBox("street", {0, -0.1f, -5}, {6, 0.2f, 10});
  NavBox("terrace", {0, 0.6f, 7}, {6, 1.2f, 6});
  auto& ramp = GameObject::Create("ramp").AddComponent<NavMeshSource>();
  ramp.SetShape(NavMeshSourceShape::Mesh);
  // A quad of two triangles rising from y = 0 at z = 0 to y = 1.2 at z = 4. It meets the end of
  // the street and the start of the terrace, whose top is at 0.6 + 0.6 = 1.2, so the three
  // surfaces bake into one walkable way.
  ramp.SetMesh({{-3, 0, 0}, {-3, 1.2f, 4}, {3, 1.2f, 4}, {3, 0, 0}}, {0, 1, 2, 0, 2, 3});
  ASSERT_TRUE(NavMesh::Bake());
  auto& agent = MakeAgent("walker", {0, 0, -8});
  agent.SetBaseOffset(1.0f);  // a pivot at the hips
  ASSERT_TRUE(agent.SetDestination({0, 1.2f, 8}));
  // Expected ground height along z, matching the ramp's slope of 1.2 / 4 = 0.3; at z = 2 it gives
  // 0.6. The pivot rides 1.0 above this, which is why the check below subtracts 1.0 and the final
  // height is 2.2.
  auto ground = [](float z) { return z < 0 ? 0.0f : z > 4 ? 1.2f : 0.3f * z; };
  float worst = 0;
  ASSERT_TRUE(t.RunUntil(
      [&] {
        const Vector3 p = agent.transform().position();
        worst = std::max(worst, std::fabs(p.y - 1.0f - ground(p.z)));
        return agent.remainingDistance() == 0;
      },
      500));
  EXPECT_LT(worst, 0.15f);
  EXPECT_NEAR(agent.transform().position().y, 2.2f, 0.05f);
}

TEST_F(WallAgent, StoppedAgentsHoldThenGoOn) {
  auto& agent = MakeAgent("walker", kStart);
  ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
  t.Step(40);
  agent.SetIsStopped(true);
  t.Step(40);  // 8 m/s² takes a 3.5 m/s walker to rest in under half a second
  EXPECT_EQ(agent.velocity().sqrMagnitude(), 0.0f);
  const Vector3 held = agent.transform().position();
  t.Step(10);
  EXPECT_EQ(agent.transform().position(), held);
  // Stopping keeps the path, so clearing the flag is enough to go on, with no new SetDestination.
  EXPECT_TRUE(agent.hasPath());
  agent.SetIsStopped(false);
  EXPECT_TRUE(t.RunUntil([&] { return Settled(agent); }, 500));
  EXPECT_LT(Vector3::Distance(agent.transform().position(), {5, 0, -5}), 0.02f);
}

TEST_F(WallAgent, BodiesOnAgentsAreKinematicWhileTheAgentMovesThem) {
  auto& early = GameObject::Create("body first");
  early.transform().SetPosition(kStart);
  auto& earlyBody = early.AddComponent<Rigidbody>();
  auto& agent = early.AddComponent<NavMeshAgent>();
  EXPECT_TRUE(earlyBody.isKinematic());
  auto& late = MakeAgent("body later", kStart + Vector3(2, 0, 0));
  auto& lateBody = late.gameObject().AddComponent<Rigidbody>();
  auto& own = MakeAgent("kinematic already", kStart + Vector3(4, 0, 0));
  auto& ownBody = own.gameObject().AddComponent<Rigidbody>();
  // Set while the agent already holds the body, so it must be remembered as the body's own
  // setting. That is why this body stays kinematic after its agent is disabled, while the other
  // two go back to dynamic.
  ownBody.SetIsKinematic(true);

  ASSERT_TRUE(agent.SetDestination(kGoal));
  EXPECT_TRUE(t.RunUntil([&] { return Settled(agent); }, 1500));
  EXPECT_TRUE(lateBody.isKinematic());
  EXPECT_NEAR(early.transform().position().y, 0.0f, 0.1f);  // gravity did not take it
  EXPECT_LT(Vector3::Distance(early.transform().position(), kGoal), 0.05f);

  // Off again, each body goes back to what it was before the agent took it.
  agent.SetEnabled(false);
  late.SetEnabled(false);
  own.SetEnabled(false);
  EXPECT_FALSE(earlyBody.isKinematic());
  EXPECT_FALSE(lateBody.isKinematic());
  EXPECT_TRUE(ownBody.isKinematic());
  agent.SetEnabled(true);
  EXPECT_TRUE(earlyBody.isKinematic());
}

TEST_F(WallAgent, FacesWhereItWalksAtItsAngularSpeed) {
  auto& agent = MakeAgent("walker", kStart);
  agent.transform().SetRotation(Quaternion::Euler(0, 180, 0));  // facing -z
  ASSERT_TRUE(agent.SetDestination({5, 0, -5}));                // walking +x
  t.Step(10);
  const float turned = Quaternion::Angle(Quaternion::Euler(0, 180, 0), agent.transform().rotation());
  // 10 frames * 0.02 s * 120 degrees per second = 24 degrees. The full quarter turn takes 0.75 s,
  // or about 38 frames, so the 60 further steps are enough to finish it.
  EXPECT_NEAR(turned, 10 * 0.02f * 120.0f, 2.0f);
  t.Step(60);
  EXPECT_GT(Vector3::Dot(agent.transform().forward(), Vector3::right), 0.99f);

  agent.SetUpdateRotation(false);
  agent.transform().SetRotation(Quaternion::identity);
  t.Step(5);
  EXPECT_EQ(agent.transform().rotation(), Quaternion::identity);
}

TEST_F(WallAgent, WarpAndGameMovesTakeTheAgentAlong) {
  auto& agent = MakeAgent("walker", kStart);
  ASSERT_TRUE(agent.SetDestination(kGoal));
  t.Step(10);
  // Warp keeps the destination and plans from the new place: straight up past the wall end.
  ASSERT_TRUE(agent.Warp({6, 0.5f, -3}));
  EXPECT_NEAR(agent.transform().position().x, 6, 1e-4f);
  EXPECT_NEAR(agent.transform().position().y, 0, 0.02f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.Warp({40, 0, 40}));  // off the mesh: refused, nothing moves
  EXPECT_NEAR(agent.transform().position().x, 6, 1e-4f);

  // The game setting the transform is a teleport too.
  agent.transform().SetPosition({-8, 0, 8});
  // Unlike Warp, a transform set from outside is only noticed during a step, so the agent's own
  // position is checked after one. The destination survives: the agent walks on to kGoal without
  // being told again.
  t.Step();
  EXPECT_LT(Vector3::Distance(agent.nextPosition(), {-8, 0, 8}), 0.1f);
  EXPECT_TRUE(t.RunUntil([&] { return Settled(agent); }, 300));
  EXPECT_LT(Vector3::Distance(agent.transform().position(), kGoal), 0.02f);

  // Moved off the mesh by the game: off it until placed back.
  agent.transform().SetPosition({40, 0, 40});
  t.Step();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(agent.transform().position(), Vector3(40, 0, 40));
  agent.transform().SetPosition({6, 0, 6});
  t.Step();
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(WallAgent, MoveSlidesAlongTheSurfaceAndStopsAtEdges) {
  auto& agent = MakeAgent("walker", {0, 0, -3});
  agent.Move({1, 0, 0});
  // Checked without a step, since Move acts at once. The wall's near side is at z = -0.2, so the
  // next move ends about 0.5 m before it, at -0.7.
  EXPECT_NEAR(agent.transform().position().x, 1, 1e-3f);
  agent.Move({0, 0, 5});  // into the wall: stops at its side, kept off by the radius
  EXPECT_NEAR(agent.transform().position().z, -0.7f, 0.2f);
  agent.Move({20, 0, 0});  // past the floor's edge
  EXPECT_NEAR(agent.transform().position().x, 9.5f, 0.05f);

  agent.SetUpdatePosition(false);
  agent.Move({-1, 0, 0});
  // With position updates off, the agent and its transform part: the agent goes to 9.5 - 1 = 8.5
  // while the transform stays at 9.5. Turning updates back on brings the transform to the agent at
  // once, not the other way round.
  EXPECT_NEAR(agent.nextPosition().x, 8.5f, 0.05f);
  EXPECT_NEAR(agent.transform().position().x, 9.5f, 0.05f);  // the game drives the transform now
  agent.SetUpdatePosition(true);
  EXPECT_NEAR(agent.transform().position().x, 8.5f, 0.05f);
}

TEST_F(WallAgent, AgentsAvoidEachOther) {
  auto& a = MakeAgent("a", {6, 0, -8});
  auto& b = MakeAgent("b", {6, 0, 8});
  ASSERT_TRUE(a.SetDestination({6, 0, 8}));
  ASSERT_TRUE(b.SetDestination({6, 0, -8}));
  float closest = 100;
  ASSERT_TRUE(t.RunUntil(
      [&] {
        closest = std::min(closest, Vector3::Distance(a.transform().position(), b.transform().position()));
        return Settled(a) && Settled(b);
      },
      800));
  EXPECT_GT(closest, 0.9f);  // radii 0.5 each: they passed side by side, not through each other
  EXPECT_LT(Vector3::Distance(a.transform().position(), {6, 0, 8}), 0.02f);
  EXPECT_LT(Vector3::Distance(b.transform().position(), {6, 0, -8}), 0.02f);
}

TEST_F(WallAgent, OnlyTheLessImportantAgentGivesWay) {
  struct Run {
    float aSwerve = 0, bSwerve = 0;
  };
  auto cross = [&](int priorityA, int priorityB) {
    auto& a = MakeAgent("a", {6, 0, -8});
    auto& b = MakeAgent("b", {6.2f, 0, 8});
    a.SetAvoidancePriority(priorityA);
    b.SetAvoidancePriority(priorityB);
    a.SetDestination({6, 0, 8});
    b.SetDestination({6.2f, 0, -8});
    Run r;
    // A fixed 400 frames is 8 s, while the 16 m walk takes about 4.6 s at 3.5 m/s, so the whole
    // encounter is measured.
    for (int i = 0; i < 400; ++i) {
      t.Step();
      r.aSwerve = std::max(r.aSwerve, std::fabs(a.transform().position().x - 6.0f));
      r.bSwerve = std::max(r.bSwerve, std::fabs(b.transform().position().x - 6.2f));
    }
    // Removed at once, so the next call's pair meets nobody left over from this one.
    DestroyImmediate(&a.gameObject());
    DestroyImmediate(&b.gameObject());
    return r;
  };
  // The lower number is the more important agent: 10 holds its line and 90 goes round it.
  const Run ranked = cross(10, 90);
  EXPECT_LT(ranked.aSwerve, 0.05f);  // keeps its line
  EXPECT_GT(ranked.bSwerve, 0.5f);   // steps aside
  const Run equals = cross(50, 50);
  EXPECT_GT(equals.aSwerve, 0.2f);  // both share the way
  EXPECT_GT(equals.bSwerve, 0.2f);
}

// Same input, same motion, frame by frame.
TEST(NavMeshAgent, MotionIsDeterministic) {
  // Builds the engine, level and agents afresh on each call, so nothing carries over between the
  // two runs. Starts and goals are mirrored in x, which makes the routes cross near the wall's end
  // and brings avoidance into the comparison.
  auto run = [] {
    TestEngine t;
    WallLevel();
    NavMesh::Bake();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
      agents.push_back(&MakeAgent("a", Vector3(-8.0f + 2.5f * static_cast<float>(i), 0, -6)));
      agents.back()->SetDestination(Vector3(8.0f - 2.5f * static_cast<float>(i), 0, 6));
    }
    std::vector<Vector3> trace;
    for (int f = 0; f < 300; ++f) {
      t.Step();
      for (auto* a : agents) trace.push_back(a->transform().position());
    }
    return trace;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Compared exactly, because a tolerance would hide small drift. Entries are stored frame by
    // frame with six agents each, so a failure at index 13 means frame 2, agent 1, both counted
    // from 0.
    ASSERT_EQ(first[i].x, second[i].x) << i;
    ASSERT_EQ(first[i].z, second[i].z) << i;
  }
}

TEST(NavMeshAgent, LongPathsAcrossManyTilesArrive) {
  TestEngine t;
  NavBox("avenue", {300, -0.1f, 0}, {600, 0.2f, 6});
  NavMeshBuildSettings s;
  s.tileSize = 16;  // tiny tiles: the path crosses hundreds of polygons
  ASSERT_TRUE(NavMesh::Bake(s));
  ASSERT_GT(NavMesh::lastBake().polygons, 400);
  auto& agent = MakeAgent("runner", {2, 0, 0});
  agent.SetSpeed(25);
  agent.SetAcceleration(60);
  ASSERT_TRUE(agent.SetDestination({598, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
  EXPECT_NEAR(agent.remainingDistance(), 596, 0.5f);
  t.Step(100);
  // The avenue is straight, so the distance walked equals the straight distance from the start,
  // and the two must add up to 598 - 2 = 596.
  EXPECT_NEAR(agent.remainingDistance(), 596 - Vector3::Distance(agent.transform().position(), {2, 0, 0}), 0.5f);
  // 596 m at 25 m/s takes about 24 s, and 1500 frames allow 30 s.
  EXPECT_TRUE(t.RunUntil([&] { return agent.remainingDistance() == 0 && agent.velocity().sqrMagnitude() == 0; }, 1500));
  EXPECT_LT(Vector3::Distance(agent.transform().position(), {598, 0, 0}), 0.02f);
}

TEST(NavMeshAgent, SceneBuildBakesAndPlacesItsAgents) {
  TestEngine t;
  NavMeshAgent* agent = nullptr;
  // The builder creates the sources and the agent but does not bake; loading the scene does that.
  // The agent therefore exists before there is a mesh and must be placed on it afterwards,
  // dropping from 0.3 to the floor.
  SceneManager::SetBuildList({{"Level", [&] {
                                 WallLevel();
                                 agent = &MakeAgent("walker", kStart + Vector3(0, 0.3f, 0));
                               }}});
  t.engine().LoadSceneNow(0);
  EXPECT_TRUE(NavMesh::lastBake().baked);
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0, 0.02f);
  EXPECT_TRUE(agent->SetDestination(kGoal));
}

TEST(NavMeshAgent, ClonesCopySettingsNotTheWalk) {
  TestEngine t;
  WallLevel();
  NavMesh::Bake();
  auto& agent = MakeAgent("walker", kStart);
  agent.SetSpeed(5);
  agent.SetStoppingDistance(0.7f);
  agent.SetAreaMask(1);
  agent.SetAvoidancePriority(20);
  agent.SetDestination(kGoal);
  // Cloned while the original has a destination. The copy takes over the settings and joins the
  // mesh at its own position, but it starts with no path.
  auto& copy = Instantiate(agent, {6, 0, -5}, Quaternion::identity);
  EXPECT_EQ(copy.speed(), 5);
  EXPECT_EQ(copy.stoppingDistance(), 0.7f);
  EXPECT_EQ(copy.areaMask(), 1);
  EXPECT_EQ(copy.avoidancePriority(), 20);
  EXPECT_TRUE(copy.isOnNavMesh());
  EXPECT_FALSE(copy.hasPath());
  EXPECT_EQ(copy.remainingDistance(), 0.0f);
}

}  // namespace
