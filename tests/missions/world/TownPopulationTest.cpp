// The pedestrian pool round the player, the robot's firing and clips, the drone's approach, the
// wandering helicopter's height band and the lifeless body's removal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/ai/qvControlAI.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/character/WaypointArea.h"
#include "kits/vin/VirtualInput.h"
#include "missions/world/AIHelicopterController.h"
#include "missions/world/Deadbody.h"
#include "missions/world/PLO_FlyingEnemyAI.h"
#include "missions/world/PedestrianManager.h"
#include "missions/world/RobotController.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

class Pedestrians : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  GameObject& player = GameObject::Create("Player");
  GameObject& templ = GameObject::Create("Walker");
  kit::chr::WaypointArea* area = nullptr;
  PedestrianManager* manager = nullptr;

  // Waypoints along x at these distances from the player at the origin; a pool of `pool`.
  void Make(std::initializer_list<float> xs, int pool) {
    templ.AddComponent<com::tarvel::games::qvControlAI>().useNavMeshAgent = false;
    templ.SetActive(false);
    area = &GameObject::Create("Area").AddComponent<kit::chr::WaypointArea>();
    for (float x : xs) {
      GameObject& w = GameObject::Create("Waypoint");
      w.transform().SetPosition({x, 0, 0});
      area->waypoints.push_back({Ref<Transform>(w.transform()), 1});
    }
    manager = &GameObject::Create("Manager").AddComponent<PedestrianManager>();
    manager->pedestrianPrefabs = {Ref<GameObject>(templ)};
    manager->poolSize = pool;
    manager->waypointAreas = {Ref<kit::chr::WaypointArea>(*area)};
    manager->player = Ref<Transform>(player.transform());
  }
  int Active() const {
    int n = 0;
    for (const auto& p : manager->pooledPedestrians)
      if (p && p->activeSelf()) ++n;
    return n;
  }
};

TEST_F(Pedestrians, NoneInTheFirstMinuteThenOnePerNearbyWaypointNearestFirst) {
  Make({5, 10, 50, 60}, 3);
  t.StepSeconds(59.5);
  EXPECT_TRUE(manager->pooledPedestrians.empty());
  t.StepSeconds(1);
  ASSERT_EQ(manager->pooledPedestrians.size(), 3u);
  // The waypoint at exactly the activation distance is used; the one beyond is not.
  EXPECT_EQ(Active(), 3);
  EXPECT_EQ(manager->pooledPedestrians[0]->transform().position(), Vector3(5, 0, 0));
  EXPECT_EQ(manager->pooledPedestrians[2]->transform().position(), Vector3(50, 0, 0));
  auto control = manager->pooledPedestrians[0]->GetComponent<com::tarvel::games::qvControlAI>();
  EXPECT_EQ(control->waypointArea.get(), area);
}

TEST_F(Pedestrians, OneAtExactlyTheDistanceStaysOneBeyondIsReleased) {
  Make({0}, 2);
  t.StepSeconds(60.5);
  ASSERT_EQ(Active(), 1);
  GameObject& walker = *manager->pooledPedestrians[0];
  walker.transform().SetPosition({50, 0, 0});
  manager->Recycle();
  EXPECT_TRUE(walker.activeSelf());
  walker.transform().SetPosition({50.01f, 0, 0});
  manager->Recycle();
  // Released, and the second takes the free waypoint at the player.
  EXPECT_FALSE(walker.activeSelf());
  EXPECT_TRUE(manager->pooledPedestrians[1]->activeSelf());
}

TEST_F(Pedestrians, AnOccupiedNearestWaypointPlacesNobodyThatPass) {
  Make({1, 20, 30}, 3);
  t.StepSeconds(60.5);
  // Every walker placed; two switched off and someone standing at the nearest waypoint.
  for (int i = 1; i < 3; ++i) manager->pooledPedestrians[i]->SetActive(false);
  manager->pooledPedestrians[0]->transform().SetPosition({1.5f, 0, 0});
  manager->Recycle();
  EXPECT_EQ(Active(), 1);
}

TEST_F(Pedestrians, AfterADriveAwayThoseLeftBehindGoAndAtMostOnePerWaypointComes) {
  Make({0, 10, 500, 510}, 4);
  t.StepSeconds(60.5);
  EXPECT_EQ(Active(), 2);
  player.transform().SetPosition({505, 0, 0});
  manager->Recycle();
  EXPECT_EQ(Active(), 2);
  for (const auto& p : manager->pooledPedestrians)
    if (p->activeSelf()) {
      EXPECT_GT(p->transform().position().x, 400);
    }
  manager->Recycle();  // both near waypoints taken: nobody more
  EXPECT_EQ(Active(), 2);
}

// After a long jump a pass switches most of the pool off and on again: it does so a few a frame
// over several frames, and still places the same walkers on the same waypoints, each only once.
TEST_F(Pedestrians, APassAfterALongJumpSpreadsItsSwitchesOverFramesAndPlacesTheSame) {
  Make({0, 3, 6, 9, 12, 15, 1007, 1003, 1009, 1001, 1005}, 6);
  manager->switchesPerFrame = 3;
  t.StepSeconds(60.5);
  ASSERT_EQ(Active(), 6);
  player.transform().SetPosition({1000, 0, 0});
  std::vector<bool> was(6, true);
  std::vector<float> placedAt(6, 0);
  int frames = 0, switchingFrames = 0;
  for (; frames < 200; ++frames) {
    t.Step();
    int switched = 0;
    for (int i = 0; i < 6; ++i) {
      const GameObject& p = *manager->pooledPedestrians[i];
      if (p.activeSelf() != was[i]) {
        ++switched;
        was[i] = p.activeSelf();
        if (was[i]) placedAt[i] = p.transform().position().x;
      }
      // Once placed near the player a walker stays where he was put.
      if (was[i] && placedAt[i] > 900) {
        EXPECT_EQ(p.transform().position().x, placedAt[i]) << i;
      }
    }
    EXPECT_LE(switched, 3);
    if (switched > 0) ++switchingFrames;
    if (switchingFrames > 0 && !manager->passRunning()) break;
  }
  // Six off and five on: four frames of at most three.
  EXPECT_EQ(switchingFrames, 4);
  // Pool order onto the nearest waypoints first; the sixth walker finds none free.
  const float expected[] = {1001, 1003, 1005, 1007, 1009};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(was[i]) << i;
    EXPECT_EQ(placedAt[i], expected[i]) << i;
  }
  EXPECT_FALSE(was[5]);
  // The next pass, an interval after this one ended, has nothing to move.
  t.StepSeconds(1.5);
  EXPECT_EQ(Active(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->pooledPedestrians[i]->transform().position().x, expected[i]);
}

// Someone walking onto the next nearest waypoint between two frames of a pass takes it: that
// pass places nobody more, as a pass at once would.
TEST_F(Pedestrians, AWaypointTakenBetweenTwoFramesOfAPassEndsItsPlacing) {
  Make({0, 3, 6, 1001, 1004, 1040}, 3);
  manager->switchesPerFrame = 4;
  t.StepSeconds(60.5);
  ASSERT_EQ(Active(), 3);
  player.transform().SetPosition({1000, 0, 0});
  // Frame one: three switched off, one placed at 1001.
  while (Active() == 3) t.Step();
  ASSERT_TRUE(manager->passRunning());
  ASSERT_EQ(Active(), 1);
  GameObject& first = *manager->pooledPedestrians[0];
  ASSERT_EQ(first.transform().position().x, 1001);
  first.transform().SetPosition({1003.5f, 0, 0});  // he walks up to the next one
  t.Step();
  EXPECT_FALSE(manager->passRunning());
  EXPECT_EQ(Active(), 1);
}

TEST(PedestrianManager, WithoutAPlayerNothingIsPlaced) {
  engine::testing::TestEngine t;
  auto& m = GameObject::Create("Manager").AddComponent<PedestrianManager>();
  EXPECT_TRUE(m.GetNearbyWaypoints().empty());
  auto [w, a] = m.GetNearestWaypointAndArea({}, {});
  EXPECT_FALSE(w);
  EXPECT_FALSE(a);
}

class Robot : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  GameObject& root = GameObject::Create("Robot");
  RobotController* robot = nullptr;
  int fired[2] = {0, 0};

  static ClipPtr Clip(const char* name) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->loop = true;
    return c;
  }
  void SetUp() override {
    auto& body = root.AddComponent<Animation>();
    body.AddClip(Clip("Walk"));
    body.AddClip(Clip("Idle"));
    robot = &root.AddComponent<RobotController>();
    robot->robot = Ref<GameObject>(root);
    robot->robotAnimation = Ref<Animation>(body);
    for (int i = 0; i < 2; ++i) {
      GameObject& gun = GameObject::Create("Gun");
      gun.transform().SetParent(&root.transform(), false);
      gun.AddComponent<Animation>().AddClip(Clip("Shoot"));
      auto& w = gun.AddComponent<kit::chr::ShooterWeapon>();
      w.isInfinityAmmo = true;
      w.shootFrequency = 0;
      w.onShot.AddListener([this, i] { ++fired[i]; });
      robot->guns.emplace_back(gun);
    }
    t.Step(1);
  }
};

TEST_F(Robot, FiresEachGunTwiceInThePressFrameOnceAHeldFrameWithTheBodyClipFrozen) {
  Animation& body = *robot->robotAnimation;
  EXPECT_TRUE(body.IsPlaying("Idle"));
  kit::vin::SetButtonDown("Shoot");
  t.Step(1);  // the press shows in the next frame
  EXPECT_EQ(fired[0], 2);
  EXPECT_EQ(fired[1], 2);
  t.Step(1);
  EXPECT_EQ(fired[0], 3);
  EXPECT_TRUE(robot->isShooting);
  EXPECT_TRUE(robot->gunAnimations[0]->IsPlaying("Shoot"));
  // Walking while firing: the body keeps its clip.
  kit::vin::SetAxis("Vertical", 1);
  t.Step(2);
  EXPECT_TRUE(body.IsPlaying("Idle"));
  kit::vin::SetButtonUp("Shoot");
  t.Step(2);
  EXPECT_FALSE(robot->isShooting);
  EXPECT_FALSE(robot->gunAnimations[0]->IsPlaying("Shoot"));
  EXPECT_TRUE(body.IsPlaying("Walk"));
  kit::vin::SetAxisZero("Vertical");
}

TEST(FlyingEnemy, BrakesTenPercentAFrameWhenCloseAndGainsSpeedOnlyAtFirst) {
  engine::testing::TestEngine t;
  GameObject& player = GameObject::Create("Player");
  GameObject& drone = GameObject::Create("Drone");
  drone.transform().SetPosition({0, 0, 30});
  auto& body = drone.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  auto& ai = drone.AddComponent<PLO_FlyingEnemyAI>();
  ai.Player = Ref<Transform>(player.transform());
  t.StepSeconds(4);
  const float reached = ai.MoveSpeed;
  EXPECT_GT(reached, 8 + 2.5f);
  EXPECT_LT(reached, 8 + 3.5f);
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(ai.MoveSpeed, reached);
  // Close: each frame keeps 90% of the velocity.
  drone.transform().SetPosition({0, 0, 5});
  body.SetVelocity({0, 0, -10});
  ai.distanceToPlayer = 5;
  ai.Movement();
  EXPECT_NEAR(body.velocity().z, -9, 1e-4f);
  EXPECT_TRUE(ai.reachedTarget);
  // ActivateFlight starts the growth again.
  ai.ActivateFlight();
  t.StepSeconds(1);
  EXPECT_GT(ai.MoveSpeed, reached + 0.5f);
}

TEST(WanderingHelicopter, NeverLeavesItsHeightBand) {
  engine::testing::TestEngine t;
  GameObject& heli = GameObject::Create("Heli");
  heli.transform().SetPosition({0, 20, 0});
  auto& body = heli.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  auto& ai = heli.AddComponent<AIHelicopterController>();
  ai.minHeight = 12;
  ai.maxHeight = 18;
  for (int i = 0; i < 300; ++i) {
    if (i % 50 == 0) body.SetVelocity({0, i % 100 == 0 ? 80.0f : -80.0f, 0});
    t.Step(1);
    const float y = heli.transform().position().y;
    ASSERT_GE(y, 12 - 1e-4f) << i;
    ASSERT_LE(y, 18 + 1e-4f) << i;
  }
  EXPECT_NEAR(ai.randomDirection.magnitude(), 1, 1e-4f);
}

TEST(Deadbody, RemovedAfterItsTimeNeverWithZero) {
  engine::testing::TestEngine t;
  struct Case {
    float time;
    bool gone;
  } cases[] = {{2, true}, {0, false}};
  for (const Case& c : cases) {
    GameObject& wreck = GameObject::Create("Wreck");
    wreck.SetActive(false);
    auto& piece = wreck.AddComponent<Rigidbody>();
    auto& d = wreck.AddComponent<Deadbody>();
    d.DestroyTime = c.time;
    d.rigidbodies = {Ref<Rigidbody>(piece)};
    Ref<GameObject> ref(wreck);
    wreck.SetActive(true);
    t.StepSeconds(20);
    EXPECT_EQ(!ref, c.gone) << c.time;
  }
}

}  // namespace
